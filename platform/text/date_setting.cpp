/*
 * Parses and checks a fixed date from the environment, and reads the system's local date and time
 * into the console's own structs. A setting passes through a shape check, digit parsing and a
 * calendar check in that order, because each step relies on the one before it.
 */
#include "platform/text/date_setting.h"

#include <cstdlib>
#include <ctime>

namespace platform {
namespace {

// Does no bounds check of its own: the caller must have made sure that at + count stays inside
// text.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

int DaysInMonth(int year, int month) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<CalendarDate> ParseDateSetting(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  CalendarDate date;
  if (!ReadDigits(text, 0, 4, date.year) || !ReadDigits(text, 5, 2, date.month) ||
      !ReadDigits(text, 8, 2, date.day))
    return std::nullopt;
  // The month range is tested before DaysInMonth, which indexes a twelve-entry table with month -
  // 1. 1900-02-29 fails here, 2000-02-29 passes.
  if (date.year < 1900 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > DaysInMonth(date.year, date.month))
    return std::nullopt;
  return date;
}

std::optional<CalendarDate> DateSettingFromEnvironment() {
  const char* value = std::getenv("VELMOR_DATE");
  if (value == nullptr) return std::nullopt;
  return ParseDateSetting(value);
}

CalendarDate SystemDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

TimeOfDay SystemTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // Nanoseconds are cut down, not rounded: 987,654,321 gives 98 hundredths.
  return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec,
                   static_cast<int>(now.tv_nsec / 10'000'000)};
}

}  // namespace platform
