#include "workbench/analysis/print_data.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "workbench/equation/work_data.h"
#include "workbench/numeric/number_format.h"
#include "workbench/numeric/number_menu.h"
#include "workbench/screen/screen_print.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr int kNameColumns = 15;

// The heading text of a column: the first 15 characters, for all but the
// last column three blanks of gap, then blanks added in front and behind in
// turn, in front first, until it fills `width`.
std::string CentredHeading(const std::string& text, int width, bool gap) {
  std::string out = text.substr(0, kNameColumns);
  if (gap) out += "   ";
  bool front = true;
  while (static_cast<int>(out.size()) < width) {
    if (front)
      out.insert(out.begin(), ' ');
    else
      out.push_back(' ');
    front = !front;
  }
  return out;
}

// A weighting factor: fixed notation, 4 decimals, right-aligned in 10
// columns (wider when the number needs it).
std::string WeightText(double w) {
  char text[400];  // room for the widest double in fixed notation
  std::snprintf(text, sizeof text, "%10.4f", w);
  return text;
}

// Writes the printout through the printer channel and remembers the first
// failure; once a write has failed nothing more is sent.
class Printout {
 public:
  explicit Printout(Toolkit& ui) : ui_(ui) {}

  bool Ok() const { return status_ == 0; }
  void Text(std::string_view text) {
    if (Ok()) status_ = ui_.Printer->Write(text);
  }
  void Number(double x) {
    if (Ok()) status_ = PrintNumber(ui_, x);
  }
  // Ends the job (also after a failed write, so the channel is closed);
  // false after the printer error notice when anything failed.
  bool Finish() {
    const int end = ui_.Printer->EndJob();
    if (Ok()) status_ = end;
    if (Ok()) return true;
    ui_.PrinterErrorNotice();
    return false;
  }

 private:
  Toolkit& ui_;
  int status_ = 0;
};

void ShowPrinting(Toolkit& ui) {
  ui.FullScreen();
  ui.DrawBox(kFrameDouble, false);
  ui.FillMenu("", {"", "Printing Data...", ""});
  ui.ShowNotice(kFrameSolid, false);
  ui.FullScreen();
}

}  // namespace

void PrintData(Workbench& wb) {
  if (wb.NoData) return;
  auto& ui = wb.ui;
  ShowPrinting(ui);

  PrepareWorkData(wb, wb, wb, wb);
  const int count = std::clamp(wb.PointCount, 0, PointCapacity(wb));
  bool weights_vary = false;
  for (int i = 1; i <= count; ++i)
    if (wb.DataSet[kColumnWeight][i] != 1.0) weights_vary = true;
  // Compiled transposes are stored upper-cased, so the start values read
  // "X" and "Y" here.
  const bool transposed = wb.XdataTranspose != "X" || wb.YdataTranspose != "Y";
  const std::string margin(transposed ? (weights_vary ? 0 : 6) : 15, ' ');

  if (!PrinterReady(ui)) {
    ui.PrinterErrorNotice();
    return;
  }

  Printout out(ui);
  std::string heading = margin + CentredHeading(wb.VariableName[1], 18, true) +
                        CentredHeading(wb.VariableName[2], 18, true);
  if (weights_vary) heading += "    Wt     ";
  if (transposed)
    heading +=
        CentredHeading(wb.XdataTranspose, 18, true) + CentredHeading(wb.YdataTranspose, 15, false);
  else
    heading += " ";
  out.Text(heading + kLineEnd);

  for (int i = 1; i <= count && out.Ok(); ++i) {
    out.Text(margin);
    out.Number(wb.DataSet[kColumnX][i]);
    out.Text("   ");
    out.Number(wb.DataSet[kColumnY][i]);
    if (weights_vary) out.Text("  " + WeightText(wb.DataSet[kColumnWeight][i]) + "  ");
    if (transposed) {
      out.Number(wb.WorkX[i]);
      out.Text("   ");
      out.Number(wb.WorkY[i]);
    }
    out.Text(kLineEnd);
  }
  out.Text(kLineEnd);
  out.Finish();
}

}  // namespace velmor
