#pragma once
// The text of the plot's subtitle after a command of the Math Operation
// menu: what was computed, the fitted equation after a curve fit, the net
// area after an integration; a blank after any other command.

#include <string>

namespace velmor {

struct Workbench;

// The subtitle for the last command (MenuGroup and MenuChoice), cut to
// kMaxText characters. It does not look at a subtitle the user typed.
std::string ResultSubtitleText(const Workbench& wb);

}  // namespace velmor
