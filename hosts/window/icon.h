// The window's icon: the installed icon (data/ajuste.svg) as pixels.
#pragma once

struct SDL_Window;

void setWindowIcon(SDL_Window* window);
