#pragma once
// The speaker setting: VELMOR_SOUND=off (or 0, no, false, in any case)
// silences the terminal bell that stands for the PC speaker.

#include <string_view>

namespace platform {

bool SoundSettingOn(std::string_view value);
// VELMOR_SOUND as set now; unset means on.
bool SoundEnabledFromEnvironment();

}  // namespace platform
