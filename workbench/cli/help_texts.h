#pragma once
// What "--help" prints for the program and for each command.

namespace velmor::cli {

extern const char* const kProgramHelp;
extern const char* const kFitHelp;
extern const char* const kConvertHelp;
extern const char* const kSearchHelp;
extern const char* const kMergeHelp;

}  // namespace velmor::cli
