// Short notices of the window's own (where a print went, a paste that was
// cut): shown in the title bar for a few seconds and told on standard error,
// so that the 80 x 25 screen stays exactly the program's.
#pragma once
#include <string>

struct SDL_Window;

void setNoticeWindow(SDL_Window* window);

// `title` goes after "AJUSTE - " in the title bar; `log` (English, like the
// window's other messages) goes to standard error after "ajuste: ".
void notify(const std::string& title, const std::string& log);

// Puts the plain title back once a notice has been shown long enough; gives
// the milliseconds until it is due (-1 when no notice is shown).
int expireNotice();
