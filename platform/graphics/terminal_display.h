#pragma once
// A display on a terminal: the picture drawn on the alternate screen with
// sixel graphics, the kitty graphics protocol or characters (coloured block
// symbols, or braille dots for line drawings).

#include <string>

#include "platform/graphics/display.h"
#include "platform/graphics/display_kind.h"
#include "platform/graphics/terminal_geometry.h"

namespace platform {

struct TerminalDisplayOptions {
  DisplayKind kind = DisplayKind::kSymbols;
  int fd = 1;  // where the terminal's output goes
  // Width / height of the picture as it should be seen.
  double aspect = 4.0 / 3.0;
  int colour_registers = 256;  // sixel only
  // The sixel colour registers were raised for this run and go back to the
  // terminal's default at the end.
  bool reset_registers = false;
  // The window's pixel size if the terminal answered it (used when the
  // terminal size call does not say).
  int window_pixel_width = 0;
  int window_pixel_height = 0;
  // Character mode in braille dots (2 x 4 per cell, no line lost) instead
  // of block symbols (2 pixels per cell, in colour).
  bool braille = false;
  // The display switches to the alternate screen and back. A program that
  // runs on the alternate screen already (a full-screen text program)
  // keeps it: the display then only clears it, and the program draws its
  // text screen again after End.
  bool own_screen = true;
};

class TerminalDisplay : public Display {
 public:
  explicit TerminalDisplay(const TerminalDisplayOptions& options) : options_(options) {}
  ~TerminalDisplay() override { End(); }
  TerminalDisplay(const TerminalDisplay&) = delete;
  TerminalDisplay& operator=(const TerminalDisplay&) = delete;

  bool Shows() const override { return !broken_; }
  void Begin() override;
  void Show(const Framebuffer& picture) override;
  void ShowWithText(const Framebuffer& picture, const std::vector<TextRun>& texts) override;
  void Clear() override;
  void End() override;
  std::string RestoreSequence() const override;
  std::string ResumeSequence() const override;
  bool SizeChanged() const override;

  // The bytes Show would send for this picture on a terminal of this size
  // (without clearing the screen first); with texts, what ShowWithText
  // would send.
  std::string Frame(const Framebuffer& picture, const TerminalGeometry& geometry,
                    const std::vector<TextRun>& texts = {}) const;

 private:
  void Send(const std::string& bytes);
  std::string Beginning() const;
  std::string Ending() const;

  TerminalDisplayOptions options_;
  bool begun_ = false;
  bool broken_ = false;  // the terminal stopped taking output
  TerminalGeometry Geometry() const;

  TerminalGeometry shown_{0, 0, 0, 0};
};

}  // namespace platform
