/*
 * Formats the current date as month/day/two-digit year and builds the title line that can carry
 * it.
 */
#include <cstdio>

#include "workbench/screen/toolkit.h"

namespace velmor {

std::string Toolkit::DateText() {
  const platform::CalendarDate today = console_.Today();
  int year = today.year - 1900;
  // 1999 gives 99 and 2024 gives 124, then 24; 2150 is still 150 here, so the modulo brings it to
  // 50.
  if (year >= 100) year -= 100;
  if (year >= 100) year %= 100;
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d/%02d", today.month, today.day, year);
  return text;
}

std::string Toolkit::TitleLine(bool with_date) {
  std::string line = "Velmor Curve Fitting   Version " + VersionText;
  if (with_date) line += "   " + DateText();
  return line;
}

}  // namespace velmor
