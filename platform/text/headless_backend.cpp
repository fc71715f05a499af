/*
 * Plays a queue of scripted keys and resizes to the program under test, and counts the screens and
 * covers it asks for.
 */
#include "platform/text/headless_backend.h"

namespace platform {

void HeadlessBackend::Type(std::string_view text) {
  for (char ch : text) script_.push_back({static_cast<unsigned char>(ch), false});
}

void HeadlessBackend::TypeAhead(std::string_view text) {
  for (char ch : text) script_.push_back({static_cast<unsigned char>(ch), true});
}

void HeadlessBackend::Press(int code) {
  script_.push_back({code, false});
}

void HeadlessBackend::PressExtended(int scan_code) {
  script_.push_back({0, false});
  script_.push_back({scan_code, false});
}

void HeadlessBackend::Resize() {
  script_.push_back({kResize, false});
}

void HeadlessBackend::Present(const TextScreen&) {
  ++presents_;
  if (cover_) ++covered_presents_;
}

void HeadlessBackend::Cover(std::function<void()> redraw) {
  // An empty redraw becomes a do-nothing function, because a non-empty cover_ is what marks the
  // screen as covered.
  cover_ = redraw ? std::move(redraw) : [] {};
  ++covers_;
}

int HeadlessBackend::NextKeyCode() {
  for (;;) {
    if (script_.empty()) throw ScriptEnded();
    const int code = script_.front().code;
    script_.pop_front();
    // A resize is consumed without being returned, so the loop goes on to the next real key.
    if (code != kResize) return code;
    if (cover_) cover_();
  }
}

}  // namespace platform
