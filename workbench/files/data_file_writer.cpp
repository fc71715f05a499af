/*
 * Builds the text of a data file in memory and then puts it on disk in one replacement. Name lines
 * come first, then rows, a divider, the settings and the equation, each passed through one line
 * builder that keeps a value from spilling onto a second line. The order matters because the
 * reader takes the names and the equation section by position.
 */
#include "workbench/files/data_file_writer.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "platform/system/file_services.h"
#include "platform/system/system_reason.h"
#include "workbench/files/data_file_keys.h"
#include "workbench/files/data_number_format.h"
#include "workbench/fitting/equation_text.h"
#include "workbench/screen/confirm_overwrite.h"
#include "workbench/screen/file_notices.h"
#include "workbench/screen/screen_names.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr char kLineEnd[] = "\r\n";

// A text written as one line: a line end or the end-of-file mark inside it
// would break the file, so they become blanks.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n' || c == '\x1a') c = ' ';
  return text;
}

class FileText {
 public:
  void Line(const std::string& text) { out_ += OneLine(text) + kLineEnd; }
  void Key(const char* key, const std::string& value) { Line(std::string(key) + "=" + value); }
  std::string& Text() { return out_; }

 private:
  std::string out_;
};

void WriteRows(const Workbench& wb, FileText& f) {
  // After "Data Clear" the rows are still in the table, but they are no
  // longer data: a file saved then holds none of them.
  const int count = wb.NoData ? 0 : std::clamp(wb.PointCount, 0, kMaxPoints);
  for (int i = 1; i <= count; ++i) {
    std::string row = FormatDataNumber(wb.DataSet[kColumnX][i]) + " " +
                      FormatDataNumber(wb.DataSet[kColumnY][i]) + " ";
    const double weight = wb.DataSet[kColumnWeight][i];
    // A weight of 1.0 is left out, since AddDataRow puts 1.0 back when a row has two numbers; a
    // weight of 2 is written as the third.
    if (weight != 1.0) row += FormatDataNumber(weight);
    row += " ";
    f.Line(row);
  }
}

void WriteSettings(const Workbench& wb, FileText& f) {
  for (const DataFileKey& key : SettingKeys()) f.Key(key.name, key.write(wb));
}

void WriteEquation(const Workbench& wb, FileText& f) {
  if (wb.NoEquation) return;
  f.Key(FitCriteriaKey().name, FitCriteriaKey().write(wb));
  if (wb.EquationKind == kUserDefined) {
    f.Key(kKindEqnKey, kUserDefinedKind);
    // The reader compiles what follows the first "=", then takes one line for each constant the
    // equation uses, in rising index order, so the loop below must keep that order.
    f.Line("Y=" + wb.UserEquation);
    // The flags kept with the compiled equation, not those of the last
    // (perhaps failed) compile.
    for (int k = 0; k < kConstants; ++k)
      if (wb.ConstantUsedSaved[static_cast<std::size_t>(k)])
        f.Line("c" + std::to_string(k) + "=" +
               CoefficientText(wb.UserConstant[static_cast<std::size_t>(k)]));
    return;
  }
  if (wb.EquationKind != kLinearCombination) return;
  const int c = wb.EquationPointer[1];
  // A pointer outside the candidate table ends the section here, with only the fit criteria line
  // written.
  if (c < 1 || c > std::min(wb.CandidateCount, kCandidateRows)) return;
  const CandidateRow& row = wb.Candidates[static_cast<std::size_t>(c)];
  const int n = std::clamp(row.Nterms, 0, kMaxTerms);
  f.Key(kKindEqnKey, kLinearComboKind);
  // The reader skips this line unread, but it must be there: without it Ytran would be skipped
  // instead.
  f.Line(EquationText(wb, c));
  f.Key("Ytran", std::to_string(row.Ytran));
  f.Key("Nterms", std::to_string(n));
  // Three lines per term in this fixed order, so Nterms=2 is followed by six; the count written is
  // the clamped n, which keeps both in step.
  for (std::size_t s = 1; s <= static_cast<std::size_t>(n); ++s) {
    f.Key("Function", std::to_string(row.Function[s]));
    f.Key("Xtran", std::to_string(row.Xtran[s]));
    f.Line("c" + std::to_string(s) + "=" + CoefficientText(row.Coef[s]));
  }
}

}  // namespace

std::string DataFileText(const Workbench& wb) {
  FileText f;
  f.Line(wb.VariableName[1]);
  f.Line(wb.VariableName[2]);
  WriteRows(wb, f);
  if (wb.DataOnlyExport) return f.Text();
  // Holds no "=" and no numbers, so the reader passes over it.
  f.Line("End Of Data");
  WriteSettings(wb, f);
  WriteEquation(wb, f);
  return f.Text();
}

bool WriteDataFile(Workbench& wb) {
  struct stat existing {};
  if (::stat(wb.SaveFileName.c_str(), &existing) == 0 && !ConfirmOverwrite(wb.ui, wb.SaveFileName))
    return true;
  const platform::FileSaveResult saved =
      platform::ReplaceFileContents(wb.SaveFileName, DataFileText(wb));
  if (!saved.Saved()) {
    FileWriteNotice(wb.ui, " --> ERROR WRITING TO FILE ... ", "(Data NOT Saved)",
                    platform::SystemReasonText(saved.error), NoticeSound::kWarble);
    return true;
  }
  // On false SaveDataFile clears DataChanged.
  return false;
}

}  // namespace velmor
