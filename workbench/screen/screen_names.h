#pragma once
// Names on disk are UTF-8 bytes; the screen and the keyboard speak code page
// 437. These turn one into the other and fit a name into a menu line.

#include <string>

namespace velmor {

// The widest text a menu line or title holds.
constexpr int kMenuLineWidth = 76;

// A name on disk as screen glyphs; what the code page cannot show (control
// characters, broken UTF-8, characters outside it) shows as '?'.
std::string ScreenGlyphs(const std::string& disk_name);

// A text typed at the keyboard (code-page-437 codes) as the UTF-8 bytes of
// the name it spells; the ASCII part stays byte for byte.
std::string DiskName(const std::string& typed);

// A typed answer to "Input name of save file" as a file name: the control
// characters the field takes (a Tab, say) dropped and the blanks at either
// end removed, since no file should be named with them unseen.
std::string TypedFileName(const std::string& typed);

// The text cut to width characters; a cut text ends in '~' so the cut shows.
std::string CutVisibly(const std::string& text, int width);

// label + value within width characters; a value too long keeps its end,
// after "...", since the end of a path is what tells directories apart.
std::string KeepEnd(const std::string& label, const std::string& value, int width);

}  // namespace velmor
