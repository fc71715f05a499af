#pragma once
// The monitor on the emulated adapter: while a graphics mode is set, the
// adapter's screen is shown on the display, refreshed a few times a second
// while it is painted and whenever asked; a text mode gives the terminal's
// text screen back. At the end of the run the picture can be saved.

#include <chrono>
#include <string>

#include "fractal/video_adapter.h"
#include "platform/graphics/display.h"

namespace nodra {

class PictureMonitor {
 public:
  // picture_path: where to save the picture at the end ("" for nowhere).
  // While a graphics mode is shown, the terminal restore (see
  // platform/text/terminal_restore.h) knows how to give the text screen
  // back and take it again.
  PictureMonitor(platform::Display& display, std::string picture_path);

  // After every mode set.
  void Follow(const VideoAdapter& adapter);
  // Before each column: shows the picture if a refresh is due.
  void Tick(const VideoAdapter& adapter);
  void ShowNow(const VideoAdapter& adapter);
  // While a key is awaited: draws the picture again if the program was
  // stopped and continued or the terminal changed size.
  void Idle(const VideoAdapter& adapter);

  // Saves the adapter's picture where asked, if anything was painted in the
  // graphics mode it is in. Returns "" or what went wrong.
  std::string SavePicture(const VideoAdapter& adapter) const;
  const std::string& PicturePath() const { return picture_path_; }

 private:
  using Clock = std::chrono::steady_clock;

  platform::Display& display_;
  std::string picture_path_;
  bool showing_ = false;
  Clock::time_point next_show_{};
};

}  // namespace nodra
