#pragma once
// How many threads a long computation may use, for both programs alike
// (VELMOR_THREADS for the workbench, NODRA_THREADS for the fractal
// renderer): unset or empty means every core this process may run on; a
// whole number from 1 to kMostThreads asks for that many; anything else is
// named in a warning and the default used.

#include <string>
#include <string_view>

namespace platform {

constexpr int kMostThreads = 256;

// The cores this process may run on (its CPU affinity), from 1 to
// kMostThreads.
int AvailableCores();

// The thread count the setting `name`=`value` asks for; `default_threads`
// with `warning` set when the value is no such count.
int ThreadsFromSetting(std::string_view name, std::string_view value, int default_threads,
                       std::string& warning);

// The setting `name` as the environment holds it now, defaulting to
// AvailableCores().
int ThreadsFromEnvironment(const char* name, std::string& warning);

}  // namespace platform
