// Data files come from disk and may be anything: whatever the bytes, reading
// them must stay within the data table, the candidate table and the text
// limits, in replace and in append mode.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/console.h"
#include "platform/text/headless_backend.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/files/data_file_reader.h"
#include "workbench/files/data_file_scan.h"
#include "workbench/files/data_file_writer.h"
#include "workbench/session/session.h"
#include "workbench/state/workbench.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 20000) return 0;
  const bool append = (data[0] & 1) != 0;
  const int held = data[0] >> 1;  // rows already in the table when appending

  platform::HeadlessBackend backend;
  platform::Console console(backend);
  velmor::Session wb(console);
  velmor::CompileDefaultTransposes(wb);
  if (append) {
    wb.PointCount = held;
    wb.NoData = held == 0;
  }

  std::vector<std::string> lines;
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const bool is_text = velmor::SplitDataFile(bytes, lines);

  // The scan, fed in pieces as a file is read, takes the same lines, or
  // the first of them when it has rows enough.
  const std::size_t piece = 1 + (size % 97);
  velmor::DataFileScan scan(append);
  bool more = true;
  for (std::size_t at = 0; more && at < bytes.size(); at += piece)
    more = scan.Feed(std::string_view(bytes).substr(at, piece));
  if (more) scan.Finish();
  Check(scan.NotADataFile() == !is_text);
  if (!is_text) return 0;
  Check(scan.Lines().size() <= lines.size());
  for (std::size_t k = 0; k < scan.Lines().size(); ++k) Check(scan.Lines()[k] == lines[k]);
  Check(scan.CutShort() || scan.Lines().size() == lines.size());
  for (const auto& line : lines) Check(line.size() <= velmor::kMaxText);
  velmor::ReadDataLines(wb, scan.Lines(), append, scan.CutShort());

  Check(wb.PointCount >= 0 && wb.PointCount <= velmor::kMaxPoints);
  Check(wb.CandidateCount >= 0 && wb.CandidateCount <= velmor::kCandidateRows);
  Check(wb.VariableName[1].size() <= velmor::kMaxText);
  Check(wb.VariableName[2].size() <= velmor::kMaxText);
  Check(wb.Plot.PlotTitle.size() <= velmor::kMaxText);
  Check(wb.XdataTranspose.size() <= velmor::kMaxText);
  Check(wb.UserEquation.size() <= velmor::kMaxText);
  Check(wb.IndependentVar == 1 || wb.IndependentVar == 2);
  if (wb.CandidateCount > 0) {
    const auto& row = wb.Candidates[1];
    Check(row.Nterms >= 1 && row.Nterms <= velmor::kMaxTerms);
    Check(row.Ytran >= 1 && row.Ytran <= 9);
    for (int s = 1; s <= row.Nterms; ++s) {
      Check(row.Function[static_cast<std::size_t>(s)] >= 1 &&
            row.Function[static_cast<std::size_t>(s)] <= 12);
      Check(row.Xtran[static_cast<std::size_t>(s)] >= 1 &&
            row.Xtran[static_cast<std::size_t>(s)] <= 9);
    }
  }
  // What was read can be written again.
  const std::string text = velmor::DataFileText(wb);
  Check(text.find('\0') == std::string::npos);
  return 0;
}
