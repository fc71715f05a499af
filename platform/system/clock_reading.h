#pragma once
// A reading of the calendar and of the clock, as the machine gives them: the
// console's backend reads them, and the workbench keeps them (a fit's start
// time) without needing the console.

namespace platform {

struct CalendarDate {
  int year = 2000;
  int month = 1;
  int day = 1;
};

struct TimeOfDay {
  int hours = 0, minutes = 0, seconds = 0, hundredths = 0;
};

}  // namespace platform
