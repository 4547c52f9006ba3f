// The clipboard's text read straight from the X server, for what SDL cannot
// read: SDL 2 waits one second for a selection and takes none sent in parts
// (the X protocol's INCR transfers), which is how every large copy comes, so a
// paste of a few megabytes would otherwise be nothing at all.
#pragma once
#include <string>

// The CLIPBOARD selection (or PRIMARY) as UTF-8 text; false when there is no X
// display, no owner or no text, or the owner stops answering.
bool readX11Selection(bool primary, std::string& text);
