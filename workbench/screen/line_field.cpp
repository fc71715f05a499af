/*
 * Edits a caller's string in place: the caller draws, reads a key into the toolkit, then calls
 * Apply, which changes only the text and index until the next Draw.
 */
#include "workbench/screen/line_field.h"

#include <cstdint>

#include "platform/text/pc_keys.h"

namespace velmor {

LineField::LineField(Toolkit& ui, std::string& text, int maximum)
    : ui_(ui),
      text_(text),
      limit_(maximum > 0 ? static_cast<std::size_t>(maximum) : 0),
      column_(ui.Screen().WhereX()),
      row_(ui.Screen().WhereY()) {}

void LineField::Draw() {
  auto& s = ui_.Screen();
  for (std::size_t i = 0; i <= text_.size(); ++i) {
    const auto glyph = i < text_.size() ? static_cast<std::uint8_t>(text_[i]) : std::uint8_t{' '};
    s.Poke(column_ + static_cast<int>(i), row_, glyph);
  }
  // The index counts from 1, so index 1 puts the cursor on the field's first column.
  s.GotoXY(column_ + static_cast<int>(k_) - 1, row_);
}

void LineField::Apply(bool type_controls) {
  namespace key = platform::key;
  const int code = ui_.LastKey;
  if (ui_.ExtendedKey) {
    switch (code) {
      case key::kLeft:
        if (k_ > 1) --k_;
        break;
      case key::kRight:
        // The index may reach one past the last character, where typing appends and Del finds
        // nothing to erase.
        if (k_ <= text_.size()) ++k_;
        break;
      case key::kHome:
        k_ = 1;
        break;
      case key::kEnd:
        k_ = text_.size() + 1;
        break;
      case key::kDel:
        if (k_ <= text_.size()) text_.erase(k_ - 1, 1);
        break;
      default:
        break;
    }
    return;
  }
  if (code == key::kBackspace) {
    if (k_ > 1) {
      --k_;
      text_.erase(k_ - 1, 1);
    }
    return;
  }
  if (!type_controls && (code < 32 || code == 127)) return;
  if (text_.size() < limit_) {
    // With "abc" and index 2, typing X gives "aXbc" and index 3, so the next character follows it.
    text_.insert(k_ - 1, 1, static_cast<char>(code));
    ++k_;
  } else {
    ui_.Beep();
  }
}

}  // namespace velmor
