#include "platform/graphics/terminal_display.h"

#include <unistd.h>

#include <cerrno>

#include "platform/graphics/braille_encoder.h"
#include "platform/graphics/kitty_encoder.h"
#include "platform/graphics/picture_fit.h"
#include "platform/graphics/scale.h"
#include "platform/graphics/sixel_encoder.h"
#include "platform/graphics/symbol_encoder.h"
#include "platform/graphics/text_cells.h"

namespace platform {

namespace {

// Alternate screen, cursor hidden, no line wrap, screen cleared.
constexpr char kEnterPictures[] = "\x1b[?1049h\x1b[?25l\x1b[?7l\x1b[0m\x1b[2J";
// Closes any graphics string cut short, then colours, wrap and cursor back
// and the main screen with the text as it was.
constexpr char kLeavePictures[] = "\x1b\\\x1b[0m\x1b[2J\x1b[?7h\x1b[?25h\x1b[?1049l";
// The same without the change of screen, for programs that keep the
// alternate screen themselves (the cursor and line wrap stay theirs).
constexpr char kTakeScreen[] = "\x1b[?25l\x1b[0m\x1b[2J";
constexpr char kGiveScreenBack[] = "\x1b\\\x1b[0m\x1b[2J";
constexpr char kResetRegisters[] = "\x1b[?1;2S";
constexpr int kImageId = 1;

std::string CursorTo(int row, int column) {
  return "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(column + 1) + 'H';
}

}  // namespace

void TerminalDisplay::Begin() {
  if (begun_) return;
  begun_ = true;
  shown_ = TerminalGeometry{0, 0, 0, 0};
  Send(Beginning());
}

std::string TerminalDisplay::Beginning() const {
  return options_.own_screen ? kEnterPictures : kTakeScreen;
}

std::string TerminalDisplay::Frame(const Framebuffer& picture, const TerminalGeometry& geometry,
                                   const std::vector<TextRun>& texts) const {
  if (picture.Width() <= 0 || picture.Height() <= 0) return "";
  if (options_.kind == DisplayKind::kSymbols && options_.braille) {
    // 2 x 4 dots per cell; a cell is about twice as tall as wide when the
    // terminal does not say, which makes the dots square.
    const double unit_width = geometry.cell_width > 0 ? geometry.cell_width / 2.0 : 1.0;
    const double unit_height = geometry.cell_height > 0 ? geometry.cell_height / 4.0 : 1.0;
    const PictureBox box = FitPicture(options_.aspect, geometry.columns * 2, geometry.rows * 4,
                                      unit_width, unit_height, geometry.columns, 2.0);
    if (texts.empty()) return EncodeBraille(picture, box.width, box.height, box.left_column, 0);
    // The texts in characters, the rest in dots.
    const CellText cells = PlaceTextRuns(texts, picture.Width(), picture.Height(),
                                         (box.width + 1) / 2, (box.height + 3) / 4);
    return EncodeBraille(WithoutText(picture, texts), box.width, box.height, box.left_column, 0,
                         &cells);
  }
  if (options_.kind == DisplayKind::kSymbols) {
    // Two pixels per cell, one above the other; a cell is about twice as
    // tall as wide when the terminal does not say.
    const double unit_width = geometry.cell_width > 0 ? geometry.cell_width : 1.0;
    const double unit_height = geometry.cell_height > 0 ? geometry.cell_height / 2.0 : 1.0;
    const PictureBox box = FitPicture(options_.aspect, geometry.columns, geometry.rows * 2,
                                      unit_width, unit_height, geometry.columns, 1.0);
    if (texts.empty())
      return EncodeSymbols(ScaleNearest(picture, box.width, box.height), box.left_column, 0);
    const CellText cells =
        PlaceTextRuns(texts, picture.Width(), picture.Height(), box.width, (box.height + 1) / 2);
    return EncodeSymbols(ScaleNearest(WithoutText(picture, texts), box.width, box.height),
                         box.left_column, 0, &cells);
  }
  // Pixel pictures keep the last row free, so that the terminal never
  // scrolls when the cursor moves below the picture.
  const int cell_width = geometry.cell_width > 0 ? geometry.cell_width : 8;
  const int cell_height = geometry.cell_height > 0 ? geometry.cell_height : 16;
  const int rows = geometry.rows > 1 ? geometry.rows - 1 : 1;
  const PictureBox box = FitPicture(options_.aspect, geometry.columns * cell_width,
                                    rows * cell_height, 1.0, 1.0, geometry.columns, cell_width);
  const Framebuffer scaled = ScaleNearest(picture, box.width, box.height);
  std::string out = CursorTo(box.top_row, box.left_column);
  if (options_.kind == DisplayKind::kSixel) {
    out += EncodeSixel(scaled, options_.colour_registers);
  } else {
    out += EncodeKitty(scaled, kImageId);
  }
  return out;
}

void TerminalDisplay::Show(const Framebuffer& picture) {
  ShowWithText(picture, {});
}

void TerminalDisplay::ShowWithText(const Framebuffer& picture, const std::vector<TextRun>& texts) {
  if (broken_) return;
  Begin();
  const TerminalGeometry geometry = Geometry();
  std::string out;
  if (!(geometry == shown_)) {
    // The terminal changed size: what was drawn for the old size goes.
    if (options_.kind == DisplayKind::kKitty) out += KittyDeleteAll();
    out += "\x1b[0m\x1b[2J";
    shown_ = geometry;
  }
  out += Frame(picture, geometry, texts);
  Send(out);
}

void TerminalDisplay::Clear() {
  if (!begun_) return;
  std::string out;
  if (options_.kind == DisplayKind::kKitty) out += KittyDeleteAll();
  out += "\x1b[0m\x1b[2J";
  Send(out);
}

std::string TerminalDisplay::Ending() const {
  std::string out;
  if (options_.kind == DisplayKind::kKitty) out += "\x1b\\" + KittyDeleteAll();
  if (options_.reset_registers) out += kResetRegisters;
  out += options_.own_screen ? kLeavePictures : kGiveScreenBack;
  return out;
}

void TerminalDisplay::End() {
  if (!begun_) return;
  begun_ = false;
  Send(Ending());
}

std::string TerminalDisplay::RestoreSequence() const {
  return begun_ ? Ending() : "";
}

std::string TerminalDisplay::ResumeSequence() const {
  return begun_ ? Beginning() : "";
}

TerminalGeometry TerminalDisplay::Geometry() const {
  return QueryTerminalGeometry(options_.fd, options_.window_pixel_width,
                               options_.window_pixel_height);
}

bool TerminalDisplay::SizeChanged() const {
  return begun_ && !(Geometry() == shown_);
}

void TerminalDisplay::Send(const std::string& bytes) {
  std::size_t sent = 0;
  while (!broken_ && sent < bytes.size()) {
    const ssize_t n = write(options_.fd, bytes.data() + sent, bytes.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      broken_ = true;  // the terminal went away; nothing more to show
      break;
    }
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace platform
