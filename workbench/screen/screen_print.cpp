/*
 * Prints the text screen character by character, or the graphics screen as bands of eight dot
 * rows. Every byte goes through Send, which on failure ends the job and shows the notice itself,
 * so callers simply return. A job that gets through is closed by EndJob, once.
 */
#include "workbench/screen/screen_print.h"

#include <string>

namespace velmor {
namespace {

constexpr char kLineEnd[] = "\r\n";

// Ends the print job; false (after the printer error notice) when the
// printer failed it.
bool EndJob(Toolkit& ui) {
  if (ui.Printer->EndJob() == 0) return true;
  ui.PrinterErrorNotice();
  return false;
}

// Sends bytes; false (after the job is ended and the notice shown) when a
// write failed.
bool Send(Toolkit& ui, std::string_view bytes) {
  if (ui.Printer->Write(bytes) == 0) return true;
  ui.Printer->EndJob();
  ui.PrinterErrorNotice();
  return false;
}

bool SendByte(Toolkit& ui, int byte) {
  const char ch = static_cast<char>(byte);
  // The explicit length lets a zero byte through, which the graphics data needs.
  return Send(ui, std::string_view(&ch, 1));
}

}  // namespace

int PrintableChar(int code) {
  // Anything else becomes one blank, so the columns stay aligned.
  return (code >= 32 && code <= 126) || code == 255 ? code : 32;
}

bool PrinterReady(Toolkit& ui) {
  return ui.Printer != nullptr && ui.Printer->Ready();
}

void PrintTextScreen(Toolkit& ui) {
  if (!PrinterReady(ui)) {
    ui.PrinterErrorNotice();
    return;
  }
  // A monochrome adapter keeps its text screen elsewhere; here there is one.
  const platform::TextScreen& screen = ui.Screen();
  for (int row = 1; row <= platform::TextScreen::kRows; ++row) {
    for (int column = 1; column <= platform::TextScreen::kColumns; ++column)
      if (!SendByte(ui, PrintableChar(screen.At(column, row).ch))) return;
    if (!Send(ui, kLineEnd)) return;
  }
  EndJob(ui);
}

void PrintGraphicsScreen(Toolkit& ui) {
  if (ui.GraphicsScreen == nullptr) {
    PrintTextScreen(ui);
    return;
  }
  const platform::Framebuffer& picture = *ui.GraphicsScreen;
  int width = picture.Width() - 1;  // the largest x coordinate
  const int height = picture.Height() - 1;
  const bool double_density = width > 479;
  const int print_width = double_density ? 959 : 479;
  const char command = double_density ? 'L' : 'K';
  if (width > print_width) width = print_width;
  const int margin = (print_width - width) / 2;
  // n must equal the bytes sent as margin and picture: margin - 1 zeros and width + 1 columns. A
  // picture 320 across has width 319 and margin 80, so n is 399, sent as 143 and 1.
  const int n = margin == 0 ? width + 1 : width + margin;
  if (!PrinterReady(ui)) {
    ui.PrinterErrorNotice();
    return;
  }
  const std::string esc(1, static_cast<char>(ui.EscapeKey));
  for (int band = 0; band <= height / 8 + 1; ++band) {
    // The line end here also closes the image line of the band before.
    if (!Send(ui, esc + "A" + '\x08' + kLineEnd)) return;
    if (!Send(ui, esc + "2")) return;
    std::string image = esc + command;
    image += static_cast<char>(n % 256);
    image += static_cast<char>(n / 256);
    if (!Send(ui, image)) return;
    for (int i = 0; i < margin - 1; ++i)
      if (!SendByte(ui, 0)) return;
    for (int x = 0; x <= width; ++x) {
      int byte = 0;
      for (int bit = 0; bit < 8; ++bit) {
        const int y = 8 * band + 1 + bit;
        // The topmost dot goes into the highest bit. The last bands reach past the picture, and
        // the test on y leaves those dots white.
        if (y <= height && picture.Get(x, y) != 0) byte |= 0x80 >> bit;
      }
      if (!SendByte(ui, byte)) return;
    }
    for (int i = 0; i < margin / 2; ++i)
      if (!SendByte(ui, 0)) return;
  }
  // Replaces the bands' line spacing of 8 with 12, so that later text is not printed at the band
  // pitch.
  if (!Send(ui, esc + "A" + '\x0C' + kLineEnd)) return;
  if (!Send(ui, esc + "2" + kLineEnd)) return;
  if (!Send(ui, kLineEnd)) return;
  EndJob(ui);
}

void FormFeed(Toolkit& ui) {
  if (!PrinterReady(ui)) {
    ui.PrinterErrorNotice();
    return;
  }
  // A failed send has already ended the job, so it is not ended again.
  if (SendByte(ui, 12)) EndJob(ui);
}

}  // namespace velmor
