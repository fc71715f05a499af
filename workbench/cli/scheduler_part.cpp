#include "workbench/cli/scheduler_part.h"

#include <cstdint>

namespace velmor::cli {
namespace {

// The most parts a search is split into: far more than any array job.
constexpr std::int64_t kMostParts = 100000000;

// A whole number of up to nine digits (a sign only where negative is
// allowed), or false.
bool WholeNumber(const std::string& text, bool may_be_negative, std::int64_t& value) {
  std::size_t k = 0;
  const bool negative = may_be_negative && !text.empty() && text[0] == '-';
  if (negative) k = 1;
  if (text.size() == k || text.size() - k > 9) return false;
  value = 0;
  for (; k < text.size(); ++k) {
    if (text[k] < '0' || text[k] > '9') return false;
    value = value * 10 + (text[k] - '0');
  }
  if (negative) value = -value;
  return true;
}

// The variable as a whole number; false, with problem said, when it is not
// set (and required) or not a whole number.
bool Variable(const EnvironmentLookup& environment, const char* name, bool may_be_negative,
              std::int64_t& value, bool& present, std::string& problem) {
  const char* text = environment(name);
  present = text != nullptr;
  if (!present) return true;
  if (WholeNumber(text, may_be_negative, value)) return true;
  problem = std::string(name) + " is \"" + text + "\", not a whole number";
  return false;
}

bool SlurmPart(const EnvironmentLookup& environment, std::int64_t& part, std::int64_t& parts,
               std::string& problem) {
  std::int64_t id = 0, low = 0, high = 0, count = 0, step = 1;
  bool has_id = false, has_low = false, has_high = false, has_count = false, has_step = false;
  if (!Variable(environment, "SLURM_ARRAY_TASK_ID", false, id, has_id, problem) ||
      !Variable(environment, "SLURM_ARRAY_TASK_MIN", false, low, has_low, problem) ||
      !Variable(environment, "SLURM_ARRAY_TASK_MAX", false, high, has_high, problem) ||
      !Variable(environment, "SLURM_ARRAY_TASK_COUNT", false, count, has_count, problem) ||
      !Variable(environment, "SLURM_ARRAY_TASK_STEP", false, step, has_step, problem))
    return false;
  if (!has_low || !has_high || !has_count) {
    problem =
        "the Slurm array task does not say its array's range (SLURM_ARRAY_TASK_MIN, _MAX and "
        "_COUNT)";
    return false;
  }
  if (!has_step) step = 1;
  // Only an even range A-B or A-B:S numbers its tasks 1..COUNT without
  // gaps; a list such as 1,4,9 leaves no way to tell its parts.
  if (step < 1 || count < 1 || high < low || low + (count - 1) * step != high || id < low ||
      id > high || (id - low) % step != 0) {
    problem = "the Slurm array is not an even range of task ids (--array=A-B or A-B:S): task " +
              std::to_string(id) + " of " + std::to_string(count) + " from " + std::to_string(low) +
              " to " + std::to_string(high) + " step " + std::to_string(step);
    return false;
  }
  part = (id - low) / step + 1;
  parts = count;
  return true;
}

}  // namespace

bool IsAutoPart(const std::string& value) {
  return value == "auto" || value.rfind("auto/", 0) == 0;
}

bool PartFromScheduler(const std::string& value, const EnvironmentLookup& environment, int& part,
                       int& parts, std::string& problem) {
  // A count given with the option or the setting.
  std::int64_t given = 0;
  std::string given_by;
  if (value != "auto") {
    if (value.rfind("auto/", 0) != 0 || !WholeNumber(value.substr(5), false, given) || given < 1 ||
        given > kMostParts) {
      problem = "--part is K/N, auto or auto/N with N from 1, not \"" + value + "\"";
      return false;
    }
    given_by = "--part " + value;
  } else if (const char* text = environment("VELMOR_PARTS")) {
    if (!WholeNumber(text, false, given) || given < 1 || given > kMostParts) {
      problem = std::string("VELMOR_PARTS is \"") + text + "\", not a whole number from 1";
      return false;
    }
    given_by = "VELMOR_PARTS=" + std::string(text);
  }

  std::int64_t k = 0, n = 0;
  bool present = false;
  std::int64_t index = 0;
  if (environment("SLURM_ARRAY_TASK_ID")) {
    if (!SlurmPart(environment, k, n, problem)) return false;
    if (given != 0 && given != n) {
      problem = given_by + " says " + std::to_string(given) + " parts, the Slurm array has " +
                std::to_string(n) + " tasks";
      return false;
    }
  } else if (!Variable(environment, "JOB_COMPLETION_INDEX", false, index, present, problem)) {
    return false;
  } else if (present) {
    // An indexed job says nothing of how many completions it has.
    if (given == 0) {
      problem =
          "a Kubernetes indexed job does not say how many parts there are: give --part auto/N "
          "or VELMOR_PARTS=N (the job's completions)";
      return false;
    }
    k = index + 1;
    n = given;
    if (k > n) {
      problem = "JOB_COMPLETION_INDEX " + std::to_string(index) + " is beyond the " +
                std::to_string(n) + " parts of " + given_by + " (indexes run from 0 to " +
                std::to_string(n - 1) + ")";
      return false;
    }
  } else {
    problem =
        "--part auto needs an array job: neither SLURM_ARRAY_TASK_ID (a Slurm array task) nor "
        "JOB_COMPLETION_INDEX (a Kubernetes indexed job) is set";
    return false;
  }
  if (n > kMostParts) {
    problem = "more than " + std::to_string(kMostParts) + " parts";
    return false;
  }
  part = static_cast<int>(k);
  parts = static_cast<int>(n);
  return true;
}

}  // namespace velmor::cli
