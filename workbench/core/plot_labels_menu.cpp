/*
 * Lets the user edit the plot's titles, axis labels and date note in wb.Plot from a menu that
 * stays open. Each pass builds the items afresh from the settings, so the last change is on show,
 * then switches on the letter of the chosen item. Leaving goes back to the caller, and Display
 * Graph does so after asking for a plot.
 */
#include <string>
#include <vector>

#include "workbench/core/plot_setup_menus.h"
#include "workbench/core/settings_items.h"
#include "workbench/screen/field_input.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr int kTitleLength = 30;
constexpr int kLabelLength = 50;

// The first letters M, S, X, Y, A and D are the case labels in ModifyPlotLabels, so a reworded
// item may need its case changed too.
std::vector<SettingsItem> LabelItems(const PlotSettings& p) {
  return {
      {"Main Plot Title", p.PlotTitle},
      {"Subtitle", p.SubTitle},
      {"X Axis Label", p.XaxisLabelGiven ? p.XaxisLabel : "<use X data label>"},
      {"Y Axis Label", p.YaxisLabelGiven ? p.YaxisLabel : "<use Y data label>"},
      {"Anotate Graph", p.AnnotateGraph ? "Date" : "none"},
      {"Display Graph", " "},
      {"<esc> Exit", " "},
  };
}

// A label given by the user switches back to the data label without a
// question (the typed text is kept); otherwise it is asked for.
void AxisLabel(Workbench& wb, const SettingsChoice& at, const char* prompt, bool& given,
               std::string& label) {
  if (given) {
    given = false;
    return;
  }
  InputText(wb.ui, kFrameDouble, kLabelLength, at.column, at.row, prompt, label);
  given = true;
}

}  // namespace

void ModifyPlotLabels(Workbench& wb) {
  PlotSettings& p = wb.Plot;
  // The placeholder goes into SubTitle itself, so the flag, not the text, tells whether a subtitle
  // was given.
  if (!p.SubTitleGiven) p.SubTitle = "\"no subtitle defined\"";
  for (;;) {
    const std::vector<SettingsItem> items = LabelItems(p);
    const SettingsChoice chosen =
        RunSettingsItems(wb.ui, kFrameSingle, "Modify Plot Labels", items, wb.Positions.PlotLabels);
    if (chosen.position == 0) return;
    switch (chosen.letter) {
      case 'M':
        InputText(wb.ui, kFrameDouble, kTitleLength, chosen.column, chosen.row, "Input Main Title",
                  p.PlotTitle);
        break;
      case 'S':
        InputText(wb.ui, kFrameDouble, kLabelLength, chosen.column, chosen.row, "Input Subtitle",
                  p.SubTitle);
        p.SubTitleGiven = true;
        break;
      case 'X':
        AxisLabel(wb, chosen, "Input X Axis Label", p.XaxisLabelGiven, p.XaxisLabel);
        break;
      case 'Y':
        AxisLabel(wb, chosen, "Input Y Axis Label", p.YaxisLabelGiven, p.YaxisLabel);
        break;
      case 'A':
        p.AnnotateGraph = !p.AnnotateGraph;
        break;
      case 'D':
        DisplayGraph(wb);
        return;
      // The '<' of "<esc> Exit" ends up here.
      default:
        return;
    }
  }
}

}  // namespace velmor
