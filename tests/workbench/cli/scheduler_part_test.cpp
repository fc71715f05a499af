// --part auto: the part of a Slurm array task or a Kubernetes indexed job,
// from the variables each scheduler gives its tasks.
#include "workbench/cli/scheduler_part.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace velmor::testing {
namespace {

// One row of the table. The value is the text given to --part, and the environment holds what the
// lookup will find and nothing else. A part of 0 marks a refusal: then the problem is compared and
// parts is not, while an accepted row has its two numbers compared and its problem left alone.
struct SchedulerCase {
  const char* name;
  std::string value;
  std::map<std::string, std::string> environment;
  int part;  // 0: refused
  int parts;
  std::string problem;
};

// The values are text, as an environment holds them, so a row can also pass one that must be
// refused, such as "-1". The step is "1" unless a row names another.
std::map<std::string, std::string> Slurm(const char* id, const char* low, const char* high,
                                         const char* count, const char* step = "1") {
  // The job id differs from task to task and must not count.
  return {{"SLURM_ARRAY_TASK_ID", id},     {"SLURM_ARRAY_TASK_MIN", low},
          {"SLURM_ARRAY_TASK_MAX", high},  {"SLURM_ARRAY_TASK_COUNT", count},
          {"SLURM_ARRAY_TASK_STEP", step}, {"SLURM_JOB_ID", "4711"},
          {"SLURM_ARRAY_JOB_ID", "4703"}};
}

TEST(SchedulerPart, TasksOfSlurmArraysAndKubernetesIndexedJobs) {
  // The map is taken by value, so a row adds or overwrites one variable in its own copy.
  auto with = [](std::map<std::string, std::string> env, const char* name, const char* value) {
    env[name] = value;
    return env;
  };
  // A Slurm part is (id - low) / step + 1: id 103 from 100 is part 4, and id 5 from 1 with step 2
  // is part 3. The range must also agree with the count: 1 to 15 by 2 makes 8 tasks, but 1 to 9 by
  // 1 would make 9, not 3, so that row is refused. Id 4 is refused with step 2 because 4 - 1 is no
  // multiple of 2. A Kubernetes index counts from 0, so index 3 of 4 is part 4 and index 4 is
  // beyond the end.
  const SchedulerCase cases[] = {
      {"Slurm from 1", "auto", Slurm("1", "1", "8", "8"), 1, 8, ""},
      {"Slurm last of 1-8", "auto", Slurm("8", "1", "8", "8"), 8, 8, ""},
      {"Slurm from 0", "auto", Slurm("0", "0", "7", "8"), 1, 8, ""},
      {"Slurm from 0, last", "auto", Slurm("7", "0", "7", "8"), 8, 8, ""},
      {"Slurm from 100", "auto", Slurm("103", "100", "104", "5"), 4, 5, ""},
      {"Slurm with a step", "auto", Slurm("5", "1", "15", "8", "2"), 3, 8, ""},
      {"Slurm without a step", "auto",
       [] {
         // With the step variable erased the range must be read as step 1: id 3 of 1 to 4 is part
         // 3.
         auto env = Slurm("3", "1", "4", "4");
         env.erase("SLURM_ARRAY_TASK_STEP");
         return env;
       }(),
       3, 4, ""},
      {"Slurm, count given and matching", "auto/8", Slurm("2", "1", "8", "8"), 2, 8, ""},
      {"Slurm, VELMOR_PARTS matching", "auto", with(Slurm("2", "1", "8", "8"), "VELMOR_PARTS", "8"),
       2, 8, ""},
      {"Slurm before Kubernetes", "auto",
       with(Slurm("2", "1", "8", "8"), "JOB_COMPLETION_INDEX", "6"), 2, 8, ""},
      {"Kubernetes with auto/N", "auto/4", {{"JOB_COMPLETION_INDEX", "0"}}, 1, 4, ""},
      {"Kubernetes, last index", "auto/4", {{"JOB_COMPLETION_INDEX", "3"}}, 4, 4, ""},
      {"Kubernetes with VELMOR_PARTS",
       "auto",
       {{"JOB_COMPLETION_INDEX", "2"}, {"VELMOR_PARTS", "3"}},
       3,
       3,
       ""},
      {"auto/N before VELMOR_PARTS",
       "auto/5",
       {{"JOB_COMPLETION_INDEX", "4"}, {"VELMOR_PARTS", "3"}},
       5,
       5,
       ""},

      {"no array job",
       "auto",
       {{"SLURM_JOB_ID", "12"}},
       0,
       0,
       "--part auto needs an array job: neither SLURM_ARRAY_TASK_ID (a Slurm array task) nor "
       "JOB_COMPLETION_INDEX (a Kubernetes indexed job) is set"},
      {"Kubernetes without a count",
       "auto",
       {{"JOB_COMPLETION_INDEX", "0"}},
       0,
       0,
       "a Kubernetes indexed job does not say how many parts there are: give --part auto/N or "
       "VELMOR_PARTS=N (the job's completions)"},
      {"Kubernetes index beyond the count",
       "auto/4",
       {{"JOB_COMPLETION_INDEX", "4"}},
       0,
       0,
       "JOB_COMPLETION_INDEX 4 is beyond the 4 parts of --part auto/4 (indexes run from 0 to 3)"},
      {"Kubernetes index not a number",
       "auto/4",
       {{"JOB_COMPLETION_INDEX", "x"}},
       0,
       0,
       "JOB_COMPLETION_INDEX is \"x\", not a whole number"},
      {"Slurm list of ids", "auto", Slurm("4", "1", "9", "3"), 0, 0,
       "the Slurm array is not an even range of task ids (--array=A-B or A-B:S): task 4 of 3 "
       "from 1 to 9 step 1"},
      {"Slurm id off the step", "auto", Slurm("4", "1", "15", "8", "2"), 0, 0,
       "the Slurm array is not an even range of task ids (--array=A-B or A-B:S): task 4 of 8 "
       "from 1 to 15 step 2"},
      {"Slurm without its range",
       "auto",
       {{"SLURM_ARRAY_TASK_ID", "3"}},
       0,
       0,
       "the Slurm array task does not say its array's range (SLURM_ARRAY_TASK_MIN, _MAX and "
       "_COUNT)"},
      {"Slurm count not matching", "auto/4", Slurm("2", "1", "8", "8"), 0, 0,
       "--part auto/4 says 4 parts, the Slurm array has 8 tasks"},
      {"Slurm count not matching VELMOR_PARTS", "auto",
       with(Slurm("2", "1", "8", "8"), "VELMOR_PARTS", "6"), 0, 0,
       "VELMOR_PARTS=6 says 6 parts, the Slurm array has 8 tasks"},
      {"bad VELMOR_PARTS",
       "auto",
       {{"JOB_COMPLETION_INDEX", "0"}, {"VELMOR_PARTS", "0"}},
       0,
       0,
       "VELMOR_PARTS is \"0\", not a whole number from 1"},
      {"bad auto/N",
       "auto/0",
       {{"JOB_COMPLETION_INDEX", "0"}},
       0,
       0,
       "--part is K/N, auto or auto/N with N from 1, not \"auto/0\""},
      {"negative id", "auto", Slurm("-1", "1", "8", "8"), 0, 0,
       "SLURM_ARRAY_TASK_ID is \"-1\", not a whole number"},
  };
  for (const SchedulerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Stands in for getenv, null for a variable that is not set, so the scheduler variables of the
    // machine running the test play no role. The pointer stays good during the call because it
    // points into the row's own map.
    const auto lookup = [&c](const char* name) -> const char* {
      const auto it = c.environment.find(name);
      return it == c.environment.end() ? nullptr : it->second.c_str();
    };
    // No row expects -1, so an accepted row that leaves either number unset fails.
    int part = -1, parts = -1;
    std::string problem;
    const bool ok = cli::PartFromScheduler(c.value, lookup, part, parts, problem);
    EXPECT_EQ(ok, c.part != 0) << problem;
    if (c.part != 0) {
      EXPECT_EQ(part, c.part);
      EXPECT_EQ(parts, c.parts);
    } else {
      // The message is compared whole, so a change of its wording must be made in the table too.
      EXPECT_EQ(problem, c.problem);
    }
  }
}

}  // namespace
}  // namespace velmor::testing
