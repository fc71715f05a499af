/*
 * Carries a user-defined fit from equation text to the message saying why it stopped.
 * CompileUserEquation comes first; SetStartValues follows, since it refuses constants the equation
 * does not use; RunUserFit then drives the pattern search held in wb.Pattern from check to check,
 * testing the stop conditions between them. StopText puts the outcome into words.
 */
#include "workbench/cli/batch_user_fit.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/text/upper_case.h"
#include "workbench/cli/equation_text_rules.h"
#include "workbench/equation/pattern_search.h"
#include "workbench/equation/program_check.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/equation/work_data.h"
#include "workbench/files/csv_reader.h"
#include "workbench/fitting/user_fit_run.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {
namespace {

// Strips spaces and tabs only; a text made of nothing else becomes empty.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Every constant still over the cycle that began at `before`: its base
// moved by at most the relative bound, and the step it was explored with
// is no larger either.
bool CycleStill(const Workbench& wb, const std::array<double, kFitParams + 1>& before) {
  const PatternSearch& p = wb.Pattern;
  for (int k = 1; k <= p.FitParamCount; ++k) {
    // The larger of the old and new sizes sets the scale, so a constant near 2 may move by about
    // 2e-12. A constant that stays at 0 has scale 0 and move 0, which passes because the
    // comparison is strict.
    const double scale = std::max(std::fabs(before[k]), std::fabs(p.FitBase[k]));
    if (std::fabs(p.FitBase[k] - before[k]) > kStillConstant * scale) return false;
    // Taking off kStepFloor lets a constant at 0 count as still: its bound is 0, so a step at or
    // below the floor passes, where a plain relative test would refuse any positive step.
    if (p.FitStep[k] - kStepFloor > kStillConstant * std::fabs(p.FitBase[k])) return false;
  }
  return true;
}

}  // namespace

bool CompileUserEquation(Workbench& wb, const std::string& text, std::string& problem) {
  std::string right = Trimmed(text);
  // Only a left side that reads Y, in either case, is dropped. Any other text before an '=' stays
  // in and goes to the equation rules as it is.
  const std::size_t equals = right.find('=');
  if (equals != std::string::npos && platform::UpperCase(Trimmed(right.substr(0, equals))) == "Y")
    right = Trimmed(right.substr(equals + 1));
  // Where the right-hand side begins in the text as given, for positions.
  const std::size_t offset = right.empty() ? 0 : text.rfind(right);
  // The command line's rules (signs before names, malformed texts, the
  // length the workbench keeps) come first.
  std::string stored;
  // The offset lets positions refer to the text as given: for "Y = C0*X" the right side begins at
  // index 4.
  if (!CommandLineEquation(right, stored, problem, offset == std::string::npos ? 0 : offset)) {
    problem = "the equation \"" + right + "\" is refused: " + problem;
    return false;
  }
  // From here on the form returned by the rules is the one compiled and quoted in messages.
  right = stored;
  CompileOutcome outcome;
  if (!CompileStoredFormula(wb, FormulaMode::kUserEquation, right, &outcome)) {
    const std::string messages = CompileMessagesText(outcome);
    problem = "the equation \"" + Trimmed(right) + "\" does not compile" +
              (messages.empty() ? "" : ": " + messages);
    return false;
  }
  // A safety net behind the rules above: a program that does not make one
  // value would be fitted through the evaluator's replacement values.
  if (!MakesOneValue(wb.UserEquationCode)) {
    problem = "the equation \"" + Trimmed(right) + "\" does not make one value";
    return false;
  }
  if (std::none_of(wb.ConstantUsed.begin(), wb.ConstantUsed.end(), [](bool b) { return b; })) {
    problem = "the equation uses no constant C0..C9 to fit";
    return false;
  }
  return true;
}

bool SetStartValues(Workbench& wb, const std::string& text, std::string& problem) {
  std::array<bool, kConstants> given{};
  std::size_t start = 0;
  // Running while start equals the size gives a trailing comma one more, empty item, so "C0=1," is
  // refused, as is an empty text. After the last real item start is size + 1, which ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string item = Trimmed(text.substr(start, end - start));
    const std::size_t equals = item.find('=');
    // Without an '=' the whole item becomes the name, and the test below refuses it. For "c1=-0.5"
    // the name is "C1" and k is 1.
    const std::string name = platform::UpperCase(Trimmed(item.substr(0, equals)));
    double value = 0.0;
    if (equals == std::string::npos || name.size() != 2 || name[0] != 'C' || name[1] < '0' ||
        name[1] > '9' || !ParseCsvNumber(item.substr(equals + 1), value)) {
      problem = "--start is C0=value,C1=value,..., not \"" + text + "\"";
      return false;
    }
    const auto k = static_cast<std::size_t>(name[1] - '0');
    if (!wb.ConstantUsedSaved[k]) {
      problem = "--start gives " + name + ", which the equation does not use";
      return false;
    }
    // Two values for one constant: which one was meant cannot be told.
    if (given[k]) {
      problem = "--start gives " + name + " twice";
      return false;
    }
    given[k] = true;
    // Each value is written as soon as its item passes, so when a later item is refused the
    // earlier constants have already changed.
    wb.UserConstant[k] = value;
    start = end + 1;
  }
  return true;
}

UserFitOutcome RunUserFit(Workbench& wb, const UserFitLimits& limits) {
  using Clock = std::chrono::steady_clock;
  // The clock starts before the working data are built, so preparation counts towards the time
  // limit and the reported seconds. A steady clock is not moved by changes to the system time.
  const Clock::time_point began = Clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - began).count(); };
  PrepareWorkData(wb, wb, wb, wb);
  SortWorkData(wb);
  UserFitOutcome outcome;
  if (!StartUserFit(wb, wb, wb.Pattern).started) return outcome;
  ScoreStartingPoint(wb, wb, wb.Pattern, wb);

  PatternSearch& p = wb.Pattern;
  std::array<double, kFitParams + 1> before{};
  while (true) {
    const bool cycle_starts = p.FitPhase == SearchPhase::kCycleStart;
    // Taken before the search moves FitBase, and kept through checks that fall inside a cycle, so
    // CycleStill compares across the whole cycle and not just the last stretch.
    if (cycle_starts) before = p.FitBase;
    // The steps a cycle explores with are set as it starts.
    RunToNextCheck(wb, wb, wb.Pattern, wb);
    // The order of the tests decides the reported reason: a run that converges at the same check
    // where a limit is reached is reported as converged.
    if (p.FitDone) {
      outcome.end = UserFitEnd::kSweepLimit;
      break;
    }
    if (p.FitPhase == SearchPhase::kCycleStart && CycleStill(wb, before)) {
      outcome.end = UserFitEnd::kConverged;
      break;
    }
    // Both limits are looked at only between checks, so a run can go past them by as much as one
    // call of RunToNextCheck does.
    if (limits.max_sweeps > 0 && p.FitIteration >= limits.max_sweeps) {
      outcome.end = UserFitEnd::kSweeps;
      break;
    }
    if (limits.seconds > 0.0 && elapsed() >= limits.seconds) {
      outcome.end = UserFitEnd::kSeconds;
      break;
    }
  }
  // Done for each way out of the loop, so a run cut short by a limit also leaves its best
  // constants.
  UseBestConstants(wb.Pattern, wb);
  wb.MathErrorFlag = false;
  outcome.sweeps = p.FitIteration;
  outcome.seconds = elapsed();
  return outcome;
}

std::string StopText(const UserFitOutcome& outcome) {
  std::string why;
  switch (outcome.end) {
    case UserFitEnd::kConverged:
      // The figure is fixed text and does not follow kStillConstant, so the two must be changed
      // together.
      why = "no constant moved by more than a relative 1e-12 over a whole cycle";
      break;
    case UserFitEnd::kSweeps:
      why = "--max-sweeps reached";
      break;
    case UserFitEnd::kSeconds:
      why = "--seconds reached";
      break;
    case UserFitEnd::kSweepLimit:
      why = "the search's limit of 2000000000 sweeps reached";
      break;
  }
  char figures[80];
  // The cast matches %lld on platforms where int64_t is long, and snprintf cuts the text off at
  // the buffer's size instead of writing past it.
  std::snprintf(figures, sizeof figures, " (after %lld sweeps, %.3g s)",
                static_cast<long long>(outcome.sweeps), outcome.seconds);
  return why + figures;
}

}  // namespace velmor::cli
