#pragma once
// Showing a framebuffer to the user in the terminal the program runs in.
// While a display has begun it owns the terminal screen (the text that was
// there comes back when it ends); Show draws the whole picture, scaled to
// fit the terminal as it is at that moment.

#include <string>
#include <vector>

#include "platform/graphics/framebuffer.h"
#include "platform/graphics/text_cells.h"

namespace platform {

class Display {
 public:
  virtual ~Display() = default;

  // False for the display that shows nothing, so callers can skip work.
  virtual bool Shows() const = 0;
  // Takes the terminal screen over for pictures.
  virtual void Begin() = 0;
  virtual void Show(const Framebuffer& picture) = 0;
  // The same for a picture with texts drawn on it (texts says where): a
  // display of character cells writes them as characters, the others show
  // the picture as it is.
  virtual void ShowWithText(const Framebuffer& picture, const std::vector<TextRun>& /*texts*/) {
    Show(picture);
  }
  // Blanks the picture area.
  virtual void Clear() = 0;
  // Gives the text screen back as it was before Begin.
  virtual void End() = 0;
  // What End would send, for a signal handler that must put the terminal
  // right without calling back into the program. Empty when not begun.
  virtual std::string RestoreSequence() const = 0;
  // What Begin sent, to take the screen again after the program was
  // stopped and continued (the next Show draws the picture anew).
  virtual std::string ResumeSequence() const = 0;
  // The terminal changed size since the last Show.
  virtual bool SizeChanged() const = 0;
};

}  // namespace platform
