/*
 * Turns the command line's ranking options into choices and applies them to the workbench's
 * candidate table and the report. ParseSelection only fills SelectionChoices; SelectedRows then
 * ranks, drops spellings, adds the rows to the report and cuts it, in that order. The 1-based
 * table is edited in place and CandidateCount marks its end, so PickRow counts whatever rows
 * earlier steps left.
 */
#include "workbench/cli/selection_options.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "workbench/cli/fit_report.h"
#include "workbench/fitting/linear_combination.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {
namespace {

// A whole number from 1 to 1,000,000, or false.
bool Count(const std::string& text, int& value) {
  // At most seven characters keep std::stoi within int: 9999999 converts and then fails the range
  // test.
  if (text.empty() || text.size() > 7) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  value = std::stoi(text);
  return value >= 1 && value <= 1000000;
}

// Two fitted values are the same to 1e-12 relative; near 0 the rounding
// of values of the data's size (`size`, the largest |y|) counts as 0.
bool Same(double a, double b, double size) {
  // With size 100 the absolute part is 1e-13, so 0 and 5e-14 are the same. A NaN makes the
  // comparison false and so matches nothing.
  return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b)) + 1e-15 * size;
}

}  // namespace

const std::vector<OptionRule> kSelectionOptionRules = {
    {"rank", true}, {"top", true}, {"pick", true}, {"distinct", false}};

bool ParseSelection(const Arguments& args, bool ranked_table, SelectionChoices& choices,
                    std::string& problem) {
  choices = SelectionChoices{};
  if (!ranked_table) {
    for (const OptionRule& rule : kSelectionOptionRules)
      if (args.Has(rule.name)) {
        problem = std::string("--") + rule.name + " belongs to --forms and --search";
        return false;
      }
    return true;
  }
  if (args.Has("rank")) {
    choices.rank_given = true;
    if (!ParseRankCriterion(args.Value("rank"), choices.rank)) {
      problem = "--rank is stddev, aicc, bic, adjr2 or press, not \"" + args.Value("rank") + "\"";
      return false;
    }
  }
  // Count runs only when the option is given, so an absent --top stays 0 and an absent --pick
  // stays 1.
  if (args.Has("top") && !Count(args.Value("top"), choices.top)) {
    problem = "--top is a whole number from 1, not \"" + args.Value("top") + "\"";
    return false;
  }
  if (args.Has("pick") && !Count(args.Value("pick"), choices.pick)) {
    problem = "--pick is a whole number from 1, not \"" + args.Value("pick") + "\"";
    return false;
  }
  choices.distinct = args.Has("distinct");
  return true;
}

int DropSpellings(Workbench& wb) {
  const int count = std::clamp(wb.CandidateCount, 0, kCandidateRows);
  const int points = std::clamp(wb.WorkCount, 0, kMaxPoints);
  std::vector<std::vector<double>> fitted(static_cast<std::size_t>(count) + 1);
  for (int r = 1; r <= count; ++r) {
    const CandidateRow& row = wb.Candidates[static_cast<std::size_t>(r)];
    for (int k = 1; k <= points; ++k) {
      bool flag = false;
      fitted[static_cast<std::size_t>(r)].push_back(
          CombinationValue(row.Ytran, row.Nterms, row.Function, row.Xtran, row.Coef,
                           wb.WorkX[static_cast<std::size_t>(k)], flag));
    }
  }
  std::vector<int> kept;
  for (int r = 1; r <= count; ++r) {
    const auto& mine = fitted[static_cast<std::size_t>(r)];
    // Only kept rows are compared: if row 2 equals row 1 and goes, row 3 is measured against row 1
    // alone.
    const bool spelling = std::any_of(kept.begin(), kept.end(), [&](int better) {
      const auto& theirs = fitted[static_cast<std::size_t>(better)];
      for (std::size_t k = 0; k < mine.size(); ++k)
        if (!Same(mine[k], theirs[k], std::fabs(wb.WorkYAbsMax))) return false;
      return true;
    });
    if (!spelling) kept.push_back(r);
  }
  // The kept row numbers ascend, so the rank order survives: with 1, 3 and 4 kept, row 3 moves to
  // 2 and row 4 to 3.
  const CandidateTable before = wb.Candidates;
  for (std::size_t k = 0; k < kept.size(); ++k)
    wb.Candidates[k + 1] = before[static_cast<std::size_t>(kept[k])];
  wb.CandidateCount = static_cast<int>(kept.size());
  return count - wb.CandidateCount;
}

bool PickRow(Workbench& wb, int pick, std::string& problem) {
  if (pick > wb.CandidateCount) {
    problem = "--pick " + std::to_string(pick) + ": the table has " +
              std::to_string(wb.CandidateCount) + (wb.CandidateCount == 1 ? " row" : " rows");
    return false;
  }
  // The shift overwrites row `pick` first, hence the copy. Picking 3 of four rows gives the order
  // 3, 1, 2, 4.
  const CandidateRow picked = wb.Candidates[static_cast<std::size_t>(pick)];
  for (int r = pick; r > 1; --r)
    wb.Candidates[static_cast<std::size_t>(r)] = wb.Candidates[static_cast<std::size_t>(r - 1)];
  wb.Candidates[1] = picked;
  return true;
}

void KeepTop(FitReport& report, int top) {
  // The earlier count is recorded only when something is cut: 12 fits with top 5 leave 5 and
  // record 12.
  if (top > 0 && report.fits.size() > static_cast<std::size_t>(top)) {
    report.fits_before_top = static_cast<int>(report.fits.size());
    report.fits.resize(static_cast<std::size_t>(top));
  }
}

void SelectedRows(Workbench& wb, const SelectionChoices& choices, bool ranked_already,
                  FitReport& report, StudentTTable* t_table, TermColumns* columns) {
  // Ranking must precede DropSpellings, which keeps the earliest of equal rows as the better one.
  if (!ranked_already) RankCandidates(wb, wb, wb, choices.rank);
  if (choices.rank != RankCriterion::kStdDev)
    report.ranked_by = RankCriterionText(choices.rank, wb.FitCriteria);
  if (choices.distinct) report.spellings_dropped = DropSpellings(wb);
  AddCandidateRows(wb, report, t_table, columns);
  KeepTop(report, choices.top);
}

}  // namespace velmor::cli
