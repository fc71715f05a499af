/*
 * Puts the emulated screen on a display while a graphics mode is set, and paces the redraws.
 * Follow, run after a mode set, begins or ends the display and keeps showing_ in step; the other
 * drawing methods do nothing until it is true. Tick and Idle both draw through ShowNow, which also
 * sets the time Tick waits for.
 */
#include "fractal/picture_monitor.h"

#include <algorithm>

#include "platform/graphics/png_writer.h"
#include "platform/text/terminal_restore.h"

namespace nodra {

namespace {

// A few refreshes a second, and never more than a quarter of the time
// spent on showing: a slow terminal gets fewer.
constexpr auto kRefreshEvery = std::chrono::milliseconds(250);
constexpr int kPaintingPerShowing = 3;

}  // namespace

PictureMonitor::PictureMonitor(platform::Display& display, std::string picture_path)
    : display_(display), picture_path_(std::move(picture_path)) {}

void PictureMonitor::Follow(const VideoAdapter& adapter) {
  if (adapter.InGraphicsMode()) {
    // A change from one graphics mode to another leaves the display begun and only draws again.
    if (!showing_) {
      display_.Begin();
      showing_ = true;
      platform::SetTerminalScreen(display_.ResumeSequence(), display_.RestoreSequence());
    }
    ShowNow(adapter);
  } else if (showing_) {
    display_.End();
    showing_ = false;
    platform::SetTerminalScreen("", "");
  }
}

void PictureMonitor::ShowNow(const VideoAdapter& adapter) {
  if (!showing_ || !display_.Shows()) return;
  const Clock::time_point start = Clock::now();
  display_.Show(adapter.Screen());
  const Clock::time_point end = Clock::now();
  // Counted from the end of the drawing: one of 200 ms puts the next 600 ms later, one of 10 ms
  // gets the 250 ms floor.
  next_show_ = end + std::max<Clock::duration>(kRefreshEvery, (end - start) * kPaintingPerShowing);
}

void PictureMonitor::Tick(const VideoAdapter& adapter) {
  if (!showing_ || !display_.Shows()) return;
  if (platform::TakeResumed()) {
    ShowNow(adapter);
    return;
  }
  if (Clock::now() >= next_show_) ShowNow(adapter);
}

void PictureMonitor::Idle(const VideoAdapter& adapter) {
  if (!showing_ || !display_.Shows()) return;
  const bool resumed = platform::TakeResumed();
  if (resumed || display_.SizeChanged()) ShowNow(adapter);
}

std::string PictureMonitor::SavePicture(const VideoAdapter& adapter) const {
  // These cases give "" as well, so an empty result does not prove that a file was written.
  if (picture_path_.empty() || !adapter.InGraphicsMode() || !adapter.Painted()) return "";
  return platform::WritePngFile(adapter.Screen(), picture_path_);
}

}  // namespace nodra
