/*
 * Sound stays on unless the setting is exactly one of four off words, letter case aside.
 */
#include "platform/system/sound_setting.h"

#include <cstdlib>
#include <string>

namespace platform {

bool SoundSettingOn(std::string_view value) {
  std::string lowered(value);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // Nothing is trimmed: "OFF" silences, "off " does not.
  return !(lowered == "off" || lowered == "0" || lowered == "no" || lowered == "false");
}

bool SoundEnabledFromEnvironment() {
  const char* value = std::getenv("VELMOR_SOUND");
  return value == nullptr || SoundSettingOn(value);
}

}  // namespace platform
