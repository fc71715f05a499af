#include "workbench/files/data_file_reader.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/system/text_lines.h"
#include "platform/text/number_reader.h"
#include "platform/text/upper_case.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/equation/tokenizer.h"
#include "workbench/equation/work_data.h"
#include "workbench/files/data_file_keys.h"
#include "workbench/files/data_number_format.h"
#include "workbench/fitting/quality_figures.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

// The lines of the open file, one after the other.
class LineSource {
 public:
  explicit LineSource(const std::vector<std::string>& lines) : lines_(lines) {}
  bool Next(std::string& line) {
    if (next_ >= lines_.size()) return false;
    line = lines_[next_++];
    return true;
  }
  // Notes text as the first thing the reader could not take as written,
  // on the line Next gave last, unless something was noted before.
  void Note(const std::string& text, bool formula) {
    if (problem_.line != 0) return;
    problem_.line = static_cast<int>(next_);
    problem_.text = text;
    problem_.formula = formula;
  }
  const ReadProblem& Problem() const { return problem_; }
  // The compiler's messages of the lines read so far, in order.
  ReadMessages& Messages() { return messages_; }

 private:
  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;
  ReadProblem problem_;
  ReadMessages messages_;
};

void Tokenize(Workbench& wb, const std::string& line) {
  wb.Parser.LineBuffer = line;
  TokenizeExpression(wb.Parser);
}

int NumberCount(const ParserState& p) {
  int n = 0;
  for (int k = 1; k <= p.TokenCount; ++k)
    if (p.TokenTable[static_cast<std::size_t>(k)].TokenClass == kTokenNumber) ++n;
  return n;
}

// The value of number token k; a text that does not read gets its message,
// counts as 0 and is kept in unread when that is still empty.
double TokenValue(Workbench& wb, int k, std::string& unread, ReadMessages& messages) {
  const std::string text = TokenText(wb.Parser, k);
  double value = 0.0;
  bool ok = false;
  platform::ParseReal(text, value, ok);
  if (!ok) {
    messages.push_back({{{kErrorInNumber, text}}, false});
    if (unread.empty()) unread = text;
    value = 0.0;
  }
  return value;
}

// A row of the line source; the first number that did not read is noted.
void AddRow(Workbench& wb, LineSource& source) {
  const std::string text = AddDataRow(wb, source.Messages());
  if (!text.empty()) source.Note(text, false);
}

// The number a line of the equation section carries: its last token.
double LineNumber(Workbench& wb, const std::string& line) {
  Tokenize(wb, line);
  if (wb.Parser.TokenCount < 1) return 0.0;
  double value = 0.0;
  bool ok = false;
  platform::ParseReal(TokenText(wb.Parser, wb.Parser.TokenCount), value, ok);
  return ok ? value : 0.0;
}

// The working data and the quality figures of the equation just read.
void EquationStatistics(Workbench& wb, int row) {
  if (wb.NoData || wb.PointCount < 1) {
    wb.Trial.TrialCorrCoeff = wb.Trial.TrialStdDev = wb.Trial.TrialPctCorr = 0.0;
    return;
  }
  PrepareWorkData(wb, wb, wb, wb);
  SortWorkData(wb);
  ActiveEquationStatistics(wb, ActiveEquationOf(wb), wb.Trial, wb, row);
}

// Ytran, Nterms and three lines per term. An equation cut short by the end
// of the file is not taken: the previous one stays.
void ReadLinearCombination(Workbench& wb, LineSource& source) {
  std::string line;
  CandidateRow row;
  if (!source.Next(line)) return;  // the equation written out as text
  if (!source.Next(line)) return;
  row.Ytran = CodeInRange(1, 9, LineNumber(wb, line));
  if (!source.Next(line)) return;
  row.Nterms = CodeInRange(1, kMaxTerms, LineNumber(wb, line));
  for (std::size_t s = 1; s <= static_cast<std::size_t>(row.Nterms); ++s) {
    if (!source.Next(line)) return;
    row.Function[s] = CodeInRange(1, 12, LineNumber(wb, line));
    if (!source.Next(line)) return;
    row.Xtran[s] = CodeInRange(1, 9, LineNumber(wb, line));
    if (!source.Next(line)) return;
    row.Coef[s] = LineNumber(wb, line);
  }
  wb.Candidates[1] = row;
  wb.CandidateCount = 1;
  wb.EquationPointer[1] = 1;
  wb.DisplayCurveCount = 1;
  wb.NoEquation = false;
  wb.EquationKind = kLinearCombination;
  EquationStatistics(wb, 1);
  wb.Candidates[1].CorrCoeff = wb.Trial.TrialCorrCoeff;
  wb.Candidates[1].StdDev = wb.Trial.TrialStdDev;
  wb.Candidates[1].PctCorr = wb.Trial.TrialPctCorr;
}

// "Y=" and the equation, then one line per constant it uses. An equation
// that does not compile leaves the previous one; the lines after it are
// then read as ordinary lines.
void ReadUserEquation(Workbench& wb, LineSource& source) {
  std::string line;
  if (!source.Next(line)) return;
  const std::size_t equals = line.find('=');
  const std::string text = equals == std::string::npos ? "" : line.substr(equals + 1);
  CompileOutcome outcome;
  const bool compiled = CompileStoredFormula(wb, FormulaMode::kUserEquation, text, &outcome);
  if (!outcome.Messages.empty() || outcome.Beep) source.Messages().push_back(std::move(outcome));
  if (!compiled) {
    source.Note(text, true);
  } else {
    wb.NoEquation = false;
    wb.EquationKind = kUserDefined;
    for (std::size_t k = 0; k < kConstants; ++k) {
      if (!wb.ConstantUsed[k]) continue;
      if (!source.Next(line)) break;
      wb.UserConstant[k] = LineNumber(wb, line);
    }
  }
  EquationStatistics(wb, wb.EquationPointer[1]);
}

// The tokenized LineBuffer as "Key=value"; raw is the line as read.
void ParseKeyLine(Workbench& wb, const std::string& raw, LineSource& source) {
  const ParserState& p = wb.Parser;
  if (p.TokenCount < 1) return;
  const std::string key = TokenText(p, 1);
  KeyValue value;
  if (p.TokenCount >= 3) {
    const std::size_t start = static_cast<std::size_t>(p.TokenTable[3].TokenStart - 1);
    value.upper = p.LineBuffer.substr(start);
    value.as_read = raw.substr(start);
  }
  platform::ParseReal(value.upper, value.number, value.number_ok);
  if (const DataFileKey* known = FindDataFileKey(key)) {
    wb.CompileError = false;
    known->read(wb, value, source.Messages());
    // Only the transposes compile: one that fails keeps the one before.
    if (wb.CompileError) source.Note(value.as_read, true);
  } else if (key == platform::UpperCase(kKindEqnKey)) {
    if (value.upper == platform::UpperCase(kLinearComboKind)) ReadLinearCombination(wb, source);
    if (value.upper == platform::UpperCase(kUserDefinedKind)) ReadUserEquation(wb, source);
  }
}

// A row line while the table is full: the file is too large.
bool RowFits(const Workbench& wb) {
  return wb.PointCount < kMaxPoints;
}

bool ReadReplacing(Workbench& wb, LineSource& source) {
  wb.VariableCount = 2;
  wb.PointCount = 0;
  wb.DataChanged = false;
  std::string line;
  for (std::size_t i = 1; i <= 2 && source.Next(line); ++i) {
    wb.VariableName[i] = "No Name";
    Tokenize(wb, line);
    if (NumberCount(wb.Parser) >= 2) {
      AddRow(wb, source);
    } else {
      wb.VariableName[i] = line;
    }
  }
  wb.Plot.XaxisLabelGiven = false;
  wb.Plot.YaxisLabelGiven = false;
  while (source.Next(line)) {
    Tokenize(wb, line);
    if (line.find('=') != std::string::npos) {
      ParseKeyLine(wb, line, source);
    } else if (NumberCount(wb.Parser) >= 2) {
      if (!RowFits(wb)) return false;
      AddRow(wb, source);
    }
  }
  return true;
}

bool ReadAppending(Workbench& wb, LineSource& source) {
  wb.VariableCount = 2;
  std::string line;
  for (std::size_t i = 1; i <= 2 && source.Next(line); ++i) wb.VariableName[i] = line;
  wb.DataChanged = true;
  while (source.Next(line)) {
    Tokenize(wb, line);
    if (NumberCount(wb.Parser) < 2) continue;
    if (!RowFits(wb)) return false;
    AddRow(wb, source);
  }
  return true;
}

}  // namespace

bool SplitDataFile(const std::string& bytes, std::vector<std::string>& lines) {
  platform::TextLineSplitter splitter({static_cast<std::size_t>(kMaxText), true});
  lines.clear();
  splitter.Feed(bytes, lines);
  splitter.Finish(lines);
  return !splitter.HeldNul();
}

bool ReadDataLines(Workbench& wb, const std::vector<std::string>& lines, bool append,
                   bool cut_short, ReadProblem* problem, ReadMessages* messages) {
  LineSource source(lines);
  const bool whole = append ? ReadAppending(wb, source) : ReadReplacing(wb, source);
  if (problem != nullptr) *problem = source.Problem();
  if (messages != nullptr) *messages = std::move(source.Messages());
  wb.NoData = false;
  // Lines the scan did not take follow: they hold rows beyond the table.
  return whole && !cut_short;
}

std::string AddDataRow(Workbench& wb, ReadMessages& messages) {
  std::string unread;
  if (wb.PointCount >= kMaxPoints) return unread;
  wb.NoData = false;
  const int row = ++wb.PointCount;
  const ParserState& p = wb.Parser;
  int found = 0;
  for (int k = 1; k <= p.TokenCount && found < 3; ++k) {
    if (p.TokenTable[static_cast<std::size_t>(k)].TokenClass != kTokenNumber) continue;
    double value = TokenValue(wb, k, unread, messages);
    if (k > 1) {
      const Token& before = p.TokenTable[static_cast<std::size_t>(k - 1)];
      if (before.TokenClass == kTokenOperator && p.LineBuffer[before.TokenStart - 1] == '-')
        value = -value;
    }
    ++found;
    wb.DataSet[static_cast<std::size_t>(found)][static_cast<std::size_t>(row)] = value;
  }
  if (found < 3) wb.DataSet[kColumnWeight][static_cast<std::size_t>(row)] = 1.0;
  return unread;
}

}  // namespace velmor
