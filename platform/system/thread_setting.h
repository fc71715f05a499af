#pragma once
// The number of threads a long computation may use: VELMOR_THREADS, a whole
// number from 1 up; unset, empty or anything else means every core.

#include <string_view>

namespace platform {

// The thread count a setting's text asks for, `cores` when it asks for none
// that is valid. At most 1024.
int ThreadSetting(std::string_view value, int cores);
// VELMOR_THREADS as set now, for this machine's cores.
int ThreadsFromEnvironment();

}  // namespace platform
