// A thread-count setting (NODRA_THREADS, VELMOR_THREADS) comes from outside: any text gives a count
// from 1 to the most, and a warning exactly when the text was not taken as it stands.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system/thread_setting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view setting(reinterpret_cast<const char*>(data), size);
  std::string warning;
  const int threads = platform::ThreadsFromSetting("NODRA_THREADS", setting, 3, warning);
  if (threads < 1 || threads > platform::kMostThreads) __builtin_trap();
  if (warning.empty() && !setting.empty()) {
    // Taken as it stands: digits only, naming that count.
    for (char c : setting)
      if (c < '0' || c > '9') __builtin_trap();
    if (std::stoi(std::string(setting)) != threads) __builtin_trap();
  }
  if (!warning.empty() && threads != 3) __builtin_trap();
  return 0;
}
