#pragma once
// Choosing among ranked linear combinations on the command line:
// --rank stddev|aicc|bic|adjr2|press (the order of the table), --distinct
// (a row whose fitted values are those of a better row, another spelling
// of one equation, is dropped), --top N (the rows reported) and --pick N
// (the row --plot and --save use).

#include <string>

#include "workbench/cli/arguments.h"
#include "workbench/fitting/rank_criterion.h"

namespace velmor {

class StudentTTable;
class TermColumns;
struct Workbench;

namespace cli {

struct FitReport;

struct SelectionChoices {
  RankCriterion rank = RankCriterion::kStdDev;
  bool rank_given = false;
  bool distinct = false;
  int top = 0;   // 0: every row
  int pick = 1;  // the row of the table (after --distinct) that --plot and --save use
};

// The option rules, for a command's table.
extern const std::vector<OptionRule> kSelectionOptionRules;

// The choices from the arguments. False, with problem said, for a value
// that does not read, or (ranked_table false) for any of them given to a
// fit that has no ranked table.
bool ParseSelection(const Arguments& args, bool ranked_table, SelectionChoices& choices,
                    std::string& problem);

// Drops each candidate row whose fitted values at every working point equal
// a better row's to 1e-12 relative (of the larger |y|, or absolute near 0).
// Returns how many went.
int DropSpellings(Workbench& wb);

// Makes row `pick` of the candidate table its first (the others keep their
// order after it), the row --plot and --save use. False, with problem
// said, when the table has fewer rows.
bool PickRow(Workbench& wb, int pick, std::string& problem);

// The report keeps its first `top` fits (all when 0).
void KeepTop(FitReport& report, int top);

// The candidate table as the choices ask (ranked by the criterion unless
// the search engine ranked it already, spellings dropped) into the report,
// its first `top` rows; the header says by what it is ranked. The t
// quantiles come from `t_table` where one is given, the terms' values from
// `columns` where they are of the working data set.
void SelectedRows(Workbench& wb, const SelectionChoices& choices, bool ranked_already,
                  FitReport& report, StudentTTable* t_table = nullptr,
                  TermColumns* columns = nullptr);

}  // namespace cli
}  // namespace velmor
