// --part auto reads what the scheduler put in the environment, and a user
// may set any of it: whatever the values, the part is refused with a
// reason or lies in 1..N.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "workbench/cli/scheduler_part.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

constexpr std::array<const char*, 8> kNames = {"SLURM_ARRAY_TASK_ID",   "SLURM_ARRAY_TASK_MIN",
                                               "SLURM_ARRAY_TASK_MAX",  "SLURM_ARRAY_TASK_COUNT",
                                               "SLURM_ARRAY_TASK_STEP", "JOB_COMPLETION_INDEX",
                                               "VELMOR_PARTS",          "--part"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1000) return 0;
  // One value a line, in the order of kNames; a line "-" leaves the
  // variable unset.
  std::array<std::string, kNames.size()> values;
  std::array<bool, kNames.size()> set{};
  std::size_t k = 0;
  std::string line;
  for (std::size_t i = 0; i <= size && k < kNames.size(); ++i) {
    if (i == size || data[i] == '\n') {
      set[k] = line != "-";
      values[k++] = line;
      line.clear();
    } else {
      line += static_cast<char>(data[i]);
    }
  }
  const auto lookup = [&](const char* name) -> const char* {
    for (std::size_t n = 0; n + 1 < kNames.size(); ++n)
      if (std::string(kNames[n]) == name) return set[n] ? values[n].c_str() : nullptr;
    return nullptr;
  };
  const std::string option = set[7] ? values[7] : "auto";
  int part = 0, parts = 0;
  std::string problem;
  if (velmor::cli::PartFromScheduler(option, lookup, part, parts, problem)) {
    Check(part >= 1 && part <= parts);
  } else {
    Check(!problem.empty());
  }
  return 0;
}
