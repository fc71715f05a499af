/*
 * Settles a thread count: the usable cores give a default, which a setting passed as text may
 * override. The core count is cut to kMostThreads, while a setting above it is refused with a
 * warning.
 */
#include "fractal/thread_setting.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <thread>

namespace nodra {

int AvailableCores() {
  // The cores this process may use; failing that, every core there is.
  unsigned count = 0;
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) == 0)
    count = static_cast<unsigned>(CPU_COUNT(&cores));
  if (count == 0) count = std::thread::hardware_concurrency();
  // hardware_concurrency may itself return 0 when it cannot tell.
  if (count == 0) return 1;
  return static_cast<int>(std::min(count, static_cast<unsigned>(kMostThreads)));
}

int ThreadsFromSetting(std::string_view setting, int default_threads, std::string& warning) {
  if (setting.empty()) return default_threads;
  int value = 0;
  const char* end = setting.data() + setting.size();
  const auto [stop, error] = std::from_chars(setting.data(), end, value);
  // The whole text must be the number: "8x" converts to 8 but stops before end, and "+8" does not
  // convert.
  if (error == std::errc() && stop == end && value >= 1 && value <= kMostThreads) return value;
  warning = "NODRA_THREADS=" + std::string(setting) + " is not a thread count from 1 to " +
            std::to_string(kMostThreads) + "; using " + std::to_string(default_threads);
  return default_threads;
}

}  // namespace nodra
