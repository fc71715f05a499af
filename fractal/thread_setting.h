#pragma once
// NODRA_THREADS: how many threads count the picture. Unset or empty means
// every core the program may run on; otherwise a whole number from 1 to
// kMostThreads. Any other value is named in a warning and the default used.

#include <string>
#include <string_view>

namespace nodra {

constexpr int kMostThreads = 256;

// The cores the program may run on (at least 1).
int AvailableCores();

// The thread count a setting asks for; warning is set (and the default
// returned) when the setting is no such count.
int ThreadsFromSetting(std::string_view setting, int default_threads, std::string& warning);

}  // namespace nodra
