#pragma once
// Today's date as the programs see it: the system date, unless the
// VELMOR_DATE setting fixes it (YYYY-MM-DD, for tests and screenshots).
// Shared by the terminal backend and whoever sets up a headless one.

#include <optional>
#include <string_view>

#include "platform/text/console_backend.h"

namespace platform {

// A valid calendar date written YYYY-MM-DD (years 1900 to 9999), or nothing.
std::optional<CalendarDate> ParseDateSetting(std::string_view text);
// VELMOR_DATE when it is set to a valid date; an unset, empty or malformed
// value gives nothing (the system date is used).
std::optional<CalendarDate> DateSettingFromEnvironment();
CalendarDate SystemDate();
TimeOfDay SystemTime();

}  // namespace platform
