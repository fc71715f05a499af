#pragma once
// "--part auto": which part of how many a search is, taken from the array
// job it runs in. A Slurm array task has its id, the lowest and highest id,
// the step and the count (the ids may start at 0 or 1, or anywhere, and
// the job id differs from task to task, so only the array's own numbers
// say which part a task is). A Kubernetes indexed job gives only the
// index, from 0; the count comes from "auto/N" or VELMOR_PARTS.

#include <functional>
#include <string>

namespace velmor::cli {

// The value of an environment variable, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// value is "auto" or "auto/N". Part (1..parts) and parts from the array
// job the environment describes; false, with problem said, when it
// describes none, an array whose ids are no even range, or a count that
// differs from N (or VELMOR_PARTS).
bool PartFromScheduler(const std::string& value, const EnvironmentLookup& environment, int& part,
                       int& parts, std::string& problem);

// "auto" or "auto/..." (anything else is a K/N).
bool IsAutoPart(const std::string& value);

}  // namespace velmor::cli
