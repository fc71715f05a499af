/*
 * Ties each key name of a data file to two functions, one that turns a workbench setting into text
 * and one that stores a value read back into it. SettingKeys hands out the plot, format and
 * transpose entries in table order, FitCriteriaKey the one kept apart, and FindDataFileKey
 * searches both by upper-case name. The read functions return no failure: a value they don't
 * recognize falls back to a fixed choice. The two transposes differ, as their text goes through
 * the formula compiler, whose messages are collected for the caller.
 */
#include "workbench/files/data_file_keys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/text/upper_case.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/files/data_number_format.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

std::string YesNo(bool value) {
  return value ? "yes" : "no";
}

// The clamp comes before the rounding so that the result fits the int: 1e9 gives 32767. Halves
// round away from zero, 2.5 to 3 and -2.5 to -3, and infinity or NaN gives 0.
int WholeNumber(double x) {
  if (!std::isfinite(x)) return 0;
  return static_cast<int>(std::lround(std::clamp(x, -32768.0, 32767.0)));
}

int DecimalsRead(const KeyValue& v) {
  return v.number_ok ? WholeNumber(v.number) : 0;
}

// The keywords the reader looks for; any other value gives the other side.
bool Yes(const KeyValue& v) {
  // Yes and No are not opposites for other text. A key read with Yes stays off unless the value is
  // YES, one read with !No stays on unless it is NO: "maybe" turns UserSizedXrange off but
  // GridPattern on.
  return v.upper == "YES";
}
bool No(const KeyValue& v) {
  return v.upper == "NO";
}

// A transpose as read: compiled, and the compiler's messages kept for the
// screen.
void CompileAsRead(Workbench& wb, FormulaMode mode, const std::string& text,
                   ReadMessages& messages) {
  CompileOutcome outcome;
  CompileStoredFormula(wb, mode, text, &outcome);
  // An outcome with neither text nor beep is dropped, so the list holds only what there is to
  // show. The outcome is moved from, so the test must come first.
  if (!outcome.Messages.empty() || outcome.Beep) messages.push_back(std::move(outcome));
}

// A label or subtitle: its text, or "none" when it is not shown.
std::string Optional(bool given, const std::string& text) {
  return given ? text : "none";
}

// The order here is the order SettingKeys gives out. The array size must equal the number of
// entries: a larger one would leave entries with null names, which FindDataFileKey passes to
// UpperCase. The lambdas capture nothing, which lets them convert to plain function pointers.
const std::array<DataFileKey, 23> kSettingKeys = {{
    {"PlotTitle", [](const Workbench& wb) { return wb.Plot.PlotTitle; },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) { wb.Plot.PlotTitle = v.as_read; }},
    {"SubTitle",
     [](const Workbench& wb) { return Optional(wb.Plot.SubTitleGiven, wb.Plot.SubTitle); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) {
       wb.Plot.SubTitle = v.as_read;
       // The word is matched in any case, since upper is compared. The text is stored even then,
       // so only the flag tells whether the subtitle is shown.
       wb.Plot.SubTitleGiven = v.upper != "NONE";
     }},
    {"XaxisLabel",
     [](const Workbench& wb) { return Optional(wb.Plot.XaxisLabelGiven, wb.Plot.XaxisLabel); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) {
       wb.Plot.XaxisLabel = v.as_read;
       wb.Plot.XaxisLabelGiven = v.upper != "NONE";
     }},
    {"YaxisLabel",
     [](const Workbench& wb) { return Optional(wb.Plot.YaxisLabelGiven, wb.Plot.YaxisLabel); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) {
       wb.Plot.YaxisLabel = v.as_read;
       wb.Plot.YaxisLabelGiven = v.upper != "NONE";
     }},
    {"Xaxis", [](const Workbench& wb) { return std::string(wb.Plot.XaxisLog ? "log" : "linear"); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) { wb.Plot.XaxisLog = v.upper == "LOG"; }},
    {"Yaxis", [](const Workbench& wb) { return std::string(wb.Plot.YaxisLog ? "log" : "linear"); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) { wb.Plot.YaxisLog = v.upper == "LOG"; }},
    {"GridPattern", [](const Workbench& wb) { return YesNo(wb.Plot.GridPattern); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) { wb.Plot.GridPattern = !No(v); }},
    {"IndependentVar",
     [](const Workbench& wb) { return std::string(wb.IndependentVar == 1 ? "X" : "Y"); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) {
       const bool y = v.upper == "Y";
       // Both variables are set together so that they always name different columns: "Y" gives 2
       // and 1, anything else 1 and 2.
       wb.IndependentVar = y ? 2 : 1;
       wb.DependentVar = y ? 1 : 2;
     }},
    {"UserSizedXrange", [](const Workbench& wb) { return YesNo(wb.Plot.UserSizedXrange); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) { wb.Plot.UserSizedXrange = Yes(v); }},
    {"UserXmin", [](const Workbench& wb) { return FormatDataNumber(wb.Plot.UserXmin); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) {
       // An unreadable number does not keep the former bound: the lower one becomes 0 and the
       // upper one 10, each on its own. The Y bounds follow the same rule.
       wb.Plot.UserXmin = v.number_ok ? v.number : 0.0;
     }},
    {"UserXmax", [](const Workbench& wb) { return FormatDataNumber(wb.Plot.UserXmax); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) {
       wb.Plot.UserXmax = v.number_ok ? v.number : 10.0;
     }},
    {"PlotFullXrange", [](const Workbench& wb) { return YesNo(wb.Plot.PlotFullXrange); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) { wb.Plot.PlotFullXrange = Yes(v); }},
    {"ProgCalcsYrange", [](const Workbench& wb) { return YesNo(wb.Plot.ProgCalcsYrange); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) { wb.Plot.ProgCalcsYrange = !No(v); }},
    {"UserYmin", [](const Workbench& wb) { return FormatDataNumber(wb.Plot.UserYmin); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) {
       wb.Plot.UserYmin = v.number_ok ? v.number : 0.0;
     }},
    {"UserYmax", [](const Workbench& wb) { return FormatDataNumber(wb.Plot.UserYmax); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) {
       wb.Plot.UserYmax = v.number_ok ? v.number : 10.0;
     }},
    {"LimitYrange", [](const Workbench& wb) { return YesNo(wb.Plot.LimitYrange); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) { wb.Plot.LimitYrange = !No(v); }},
    {"SetDecimalPoints", [](const Workbench& wb) { return YesNo(wb.Formats.SetDecimalPoints); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) { wb.Formats.SetDecimalPoints = Yes(v); }},
    {"XdataDecimalP", [](const Workbench& wb) { return std::to_string(wb.Formats.XdataDecimalP); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) {
       // Stored whether or not SetDecimalPoints is on; an unreadable count becomes 0.
       wb.Formats.XdataDecimalP = DecimalsRead(v);
     }},
    {"XtranDecimalP", [](const Workbench& wb) { return std::to_string(wb.Formats.XtranDecimalP); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) {
       wb.Formats.XtranDecimalP = DecimalsRead(v);
     }},
    {"YdataDecimalP", [](const Workbench& wb) { return std::to_string(wb.Formats.YdataDecimalP); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) {
       wb.Formats.YdataDecimalP = DecimalsRead(v);
     }},
    {"YtranDecimalP", [](const Workbench& wb) { return std::to_string(wb.Formats.YtranDecimalP); },
     [](Workbench& wb, const KeyValue& v, ReadMessages&) {
       wb.Formats.YtranDecimalP = DecimalsRead(v);
     }},
    // The transposes are compiled as read; the stored text is then the
    // tokenizer's (upper case).
    {"XdataTranspose", [](const Workbench& wb) { return wb.XdataTranspose; },
     [](Workbench& wb, const KeyValue& v, ReadMessages& messages) {
       // The transpose is not assigned here; CompileStoredFormula gets the workbench, and the mode
       // tells it which of the two formulas the text is for.
       CompileAsRead(wb, FormulaMode::kXTranspose, v.as_read, messages);
     }},
    {"YdataTranspose", [](const Workbench& wb) { return wb.YdataTranspose; },
     [](Workbench& wb, const KeyValue& v, ReadMessages& messages) {
       CompileAsRead(wb, FormulaMode::kYTranspose, v.as_read, messages);
     }},
}};

// Kept out of the settings array because its line belongs to the equation section; a loop over
// SettingKeys does not meet it.
const DataFileKey kFitCriteriaKey = {
    "FitCriteria",
    [](const Workbench& wb) { return std::string(wb.FitCriteria ? "PercentError" : "TotalError"); },
    [](Workbench& wb, const KeyValue& v, ReadMessages&) {
      // True stands for percent error. Any value but PERCENTERROR, even a misspelt one, selects
      // total error.
      wb.FitCriteria = v.upper == "PERCENTERROR";
    }};

}  // namespace

// The span views a static array, so it stays valid and the caller owns nothing.
std::span<const DataFileKey> SettingKeys() {
  return kSettingKeys;
}

const DataFileKey& FitCriteriaKey() {
  return kFitCriteriaKey;
}

// The caller must upper-case the key first: only the table's names are converted here, so
// "PlotTitle" finds nothing and "PLOTTITLE" does. The pointer refers to a static entry and must
// not be freed.
const DataFileKey* FindDataFileKey(const std::string& upper_key) {
  for (const DataFileKey& key : kSettingKeys)
    if (platform::UpperCase(key.name) == upper_key) return &key;
  if (platform::UpperCase(kFitCriteriaKey.name) == upper_key) return &kFitCriteriaKey;
  // KindEqn ends up here too, as it has no entry in either place; a caller has to handle it
  // separately and test for null before using the result.
  return nullptr;
}

}  // namespace velmor
