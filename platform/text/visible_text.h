#pragma once
// Text from outside the program (a file's column names, a file name, a
// rejected field) made safe to write to a terminal: every control
// character is shown as the visible symbol the workbench's text screen
// shows for it (ESC as "←", a line end as "◙"), so that no byte of the
// input can move the cursor, change colours or send the terminal a
// command. Valid UTF-8 other than controls passes unchanged; a byte that
// is no part of valid UTF-8 is shown as the screen shows that byte (its
// code-page-437 symbol). The result is always valid UTF-8.

#include <string>
#include <string_view>

namespace platform {

std::string VisibleText(std::string_view bytes);

}  // namespace platform
