#pragma once
// File name patterns as the PC matches them: '*' stands for any run of
// characters, '?' for exactly one, letters match without regard to case, and
// a pattern ending in ".*" also matches a name without a dot, so "*.*"
// matches every name ("." and ".." included).

#include <string_view>

namespace platform {

bool MatchesWildcard(std::string_view pattern, std::string_view name);

}  // namespace platform
