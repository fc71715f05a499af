#pragma once
// The key lines of a data file ("PlotTitle=Velmor Results"): each key's
// name as it is written, the value the writer puts after the "=" and what
// the reader makes of a value. The writer and the reader both work from
// this one table, so a key cannot be written one way and read another.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/equation/compile_messages.h"

namespace velmor {

struct Workbench;

// The value of a key line as the reader has it: the text after the "="
// (from the first token after it to the end of the line) upper-cased for
// keywords and numbers and as read for texts, and that text as a number.
struct KeyValue {
  std::string upper;
  std::string as_read;
  double number = 0.0;
  bool number_ok = false;
};

// The compiler's messages of what a read compiled, in order, for the
// screen to show.
using ReadMessages = std::vector<CompileOutcome>;

struct DataFileKey {
  const char* name;                           // as written, e.g. "PlotTitle"
  std::string (*write)(const Workbench& wb);  // the value written
  // Takes a value read; a transpose adds its compiler's messages.
  void (*read)(Workbench& wb, const KeyValue& v, ReadMessages& messages);
};

// The plot settings, display formats and transposes, in the order the
// writer puts them after "End Of Data".
std::span<const DataFileKey> SettingKeys();

// The first line of the equation section: total or percent error.
const DataFileKey& FitCriteriaKey();

// The key that opens the equation section ("KindEqn=LinearCombo") and its
// two values; the lines after it are read by position.
inline constexpr char kKindEqnKey[] = "KindEqn";
inline constexpr char kLinearComboKind[] = "LinearCombo";
inline constexpr char kUserDefinedKind[] = "UserDefined";

// The setting key, or FitCriteria, whose name is key in upper case; null
// for any other key.
const DataFileKey* FindDataFileKey(const std::string& upper_key);

}  // namespace velmor
