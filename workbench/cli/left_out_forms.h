#pragma once
// Why a common form is missing from the ranked table: the first point where
// its Y transform or an X transform of its terms cannot be computed, or,
// when every value can be, a system that cannot be solved.

#include <string>
#include <vector>

namespace velmor {

struct Workbench;

namespace cli {

// One line per form of the 18 that no row of the candidate table is, each
// "NAME: why"; the working data set must be the one the forms were fitted
// to.
std::vector<std::string> LeftOutForms(const Workbench& wb);

}  // namespace cli
}  // namespace velmor
