#pragma once
// A one-line text being edited in place on the screen: the text, a cursor
// index from 1 to length + 1 and the longest the text may grow. The field
// editor (EditLine) and the spreadsheet's cell editor both edit through it;
// each decides which keys end its edit.

#include <cstddef>
#include <string>

#include "workbench/screen/toolkit.h"

namespace velmor {

class LineField {
 public:
  // The field starts at the cursor's place; the cursor index at 1. A
  // negative maximum takes no characters.
  LineField(Toolkit& ui, std::string& text, int maximum);

  // Writes the text and one blank behind it (which clears the cell a
  // deletion has freed), cell by cell so that a typed control character
  // shows as its glyph, and puts the cursor at the index.
  void Draw();
  // Acts on the key just read into ui.LastKey / ui.ExtendedKey: Backspace, Left, Right, Home, End
  // and Del edit and move; any other ordinary key is typed at the index (control characters only
  // when type_controls is set), and a full field refuses it with the error beep. Other extended
  // keys change nothing.
  void Apply(bool type_controls);

  void CursorToEnd() { k_ = text_.size() + 1; }

 private:
  Toolkit& ui_;
  std::string& text_;
  std::size_t limit_;
  int column_;
  int row_;
  std::size_t k_ = 1;
};

}  // namespace velmor
