#pragma once
// The user-defined fit from the command line: the equation compiled from
// its text, the starting constants from "C0=1,C2=0.5", and the workbench's
// pattern search run without its screen until one of three things ends it:
// a whole cycle in which no constant moves by more than a relative 1e-12
// (and none is explored with a larger step), a number of sweeps, or a time.

#include <cstdint>
#include <string>

namespace velmor {

struct Workbench;

namespace cli {

// Compiles "Y = ..." (the "Y =" may be left out) as the user equation. False,
// with problem holding the compiler's message, when it does not compile or
// uses no constant C0..C9.
bool CompileUserEquation(Workbench& wb, const std::string& text, std::string& problem);

// Sets the constants of "C0=1,C1=-0.5" (any case); the others keep their
// start value 1. False, with problem said, for a malformed list, a number
// that does not read or a constant the equation does not use.
bool SetStartValues(Workbench& wb, const std::string& text, std::string& problem);

struct UserFitLimits {
  std::int64_t max_sweeps = 0;  // 0: no limit
  double seconds = 0.0;         // 0: no limit
};

enum class UserFitEnd {
  kConverged,   // a whole cycle moved no constant by more than a relative 1e-12
  kSweeps,      // --max-sweeps
  kSeconds,     // --seconds
  kSweepLimit,  // the search's own limit of 2,000,000,000 sweeps
};

struct UserFitOutcome {
  UserFitEnd end = UserFitEnd::kConverged;
  std::int64_t sweeps = 0;
  double seconds = 0.0;
};

// The relative move below which a constant counts as still.
constexpr double kStillConstant = 1e-12;

// Runs the fit over the data (the working data set is built and sorted
// first) and leaves the best constants in UserConstant, the user equation
// active.
UserFitOutcome RunUserFit(Workbench& wb, const UserFitLimits& limits);

// "no constant moved by more than a relative 1e-12 over a whole cycle
// (after 1234 sweeps, 0.02 s)" and the like.
std::string StopText(const UserFitOutcome& outcome);

}  // namespace cli
}  // namespace velmor
