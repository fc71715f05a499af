#pragma once
// The file chooser: the names in CurrentDirectory that match a pattern, in a
// cascade of pop-up menus of up to fifteen names each, picked by letter.

#include <string>

namespace velmor {

struct Workbench;

// Lists CurrentDirectory + pattern ("*.X_Y", "*.ESD") and lets the user pick
// one. result is the chosen entry's name without its last four characters
// (the dot and the extension), or empty when nothing was chosen. page_title
// heads the fresh page on which the cascade starts again once it has run
// off the screen. After a choice SearchError holds the code of a search for
// every entry of CurrentDirectory, for the reader's open-error notice.
void ChooseFile(Workbench& wb, const std::string& pattern, const std::string& page_title,
                std::string& result);

}  // namespace velmor
