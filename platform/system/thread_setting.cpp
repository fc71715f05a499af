/*
 * Works out a thread count in one pass: the environment lookup hands its text and the measured
 * core count to the parser, which picks one of them. Nothing is cached, so each call looks again.
 */
#include "platform/system/thread_setting.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <thread>

namespace platform {

int AvailableCores() {
  // The cores this process may use; failing that, every core there is.
  unsigned count = 0;
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) == 0)
    count = static_cast<unsigned>(CPU_COUNT(&cores));
  // Still 0 if the affinity call failed; hardware_concurrency may also return 0 when it cannot
  // tell, hence the 1 below.
  if (count == 0) count = std::thread::hardware_concurrency();
  if (count == 0) return 1;
  return static_cast<int>(std::min(count, static_cast<unsigned>(kMostThreads)));
}

int ThreadsFromSetting(std::string_view name, std::string_view value, int default_threads,
                       std::string& warning) {
  if (value.empty()) return default_threads;
  int threads = 0;
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, threads);
  // The whole value must be digits: "8x" stops at the x, " 8" and "+8" fail at once, and 300
  // parses but is out of range.
  if (error == std::errc() && stop == end && threads >= 1 && threads <= kMostThreads)
    return threads;
  // Written only on refusal; otherwise warning keeps what the caller had in it.
  warning = std::string(name) + "=" + std::string(value) + " is not a thread count from 1 to " +
            std::to_string(kMostThreads) + "; using " + std::to_string(default_threads);
  return default_threads;
}

int ThreadsFromEnvironment(const char* name, std::string& warning) {
  const char* value = std::getenv(name);
  // A string_view must not be built from a null pointer, so an unset variable becomes an empty
  // value.
  return ThreadsFromSetting(name, value == nullptr ? std::string_view() : std::string_view(value),
                            AvailableCores(), warning);
}

}  // namespace platform
