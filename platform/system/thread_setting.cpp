/*
 * Takes a thread count from text, or the core count when the text holds no valid one; the result
 * lies in 1 to 1024.
 */
#include "platform/system/thread_setting.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <thread>

namespace platform {
namespace {

constexpr int kMostThreads = 1024;

}  // namespace

int ThreadSetting(std::string_view value, int cores) {
  // hardware_concurrency may give 0, which becomes 1 here.
  const int fallback = std::clamp(cores, 1, kMostThreads);
  int threads = 0;
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, threads);
  // "8x" stops short of the end and falls back; "5000" is valid but capped.
  if (value.empty() || error != std::errc() || stop != end || threads < 1) return fallback;
  return std::min(threads, kMostThreads);
}

int ThreadsFromEnvironment() {
  const char* value = std::getenv("VELMOR_THREADS");
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return ThreadSetting(value == nullptr ? std::string_view() : std::string_view(value), cores);
}

}  // namespace platform
