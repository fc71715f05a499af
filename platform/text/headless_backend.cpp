#include "platform/text/headless_backend.h"

namespace platform {

void HeadlessBackend::Type(std::string_view text) {
  for (char ch : text) script_.push_back({static_cast<unsigned char>(ch), false});
}

void HeadlessBackend::TypeAhead(std::string_view text) {
  for (char ch : text) script_.push_back({static_cast<unsigned char>(ch), true});
}

void HeadlessBackend::Press(int code) { script_.push_back({code, false}); }

void HeadlessBackend::PressExtended(int scan_code) {
  script_.push_back({0, false});
  script_.push_back({scan_code, false});
}

void HeadlessBackend::Present(const TextScreen&) { ++presents_; }

int HeadlessBackend::NextKeyCode() {
  if (script_.empty()) throw ScriptEnded();
  const int code = script_.front().code;
  script_.pop_front();
  return code;
}

}  // namespace platform
