/*
 * Turns the current menu choice into a subtitle: MathSubtitle looks the letter up in a table of
 * text functions, and ResultSubtitleText cuts the outcome to kMaxText characters.
 */
#include "workbench/plot/subtitle_text.h"

#include "workbench/fitting/equation_text.h"
#include "workbench/numeric/number_format.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

std::string CurveFitSubtitle(const Workbench& wb) {
  switch (wb.EquationKind) {
    case kLinearCombination:
      // Index 1 is the first display curve, so with several curves shown only that one is named.
      return "( " + EquationText(wb, wb.EquationPointer[1]) + " )";
    case kUserDefined:
      return "( Y = " + wb.UserEquation + " )";
    case kSpline:
      return "( spline curvefit )";
  }
  return "CurveFit Results";
}

std::string IntegrationSubtitle(const Workbench& wb) {
  if (wb.IntegrationDone) return "Net area under curve = " + NumberText(wb.NetArea);
  return "Integration Results";
}

// The commands of the Math Operation menu whose results the subtitle
// names, by their menu letter.
struct NamedResult {
  int choice;
  std::string (*text)(const Workbench& wb);
};
// The lambdas capture nothing, so they convert to the plain function pointers that text holds.
constexpr NamedResult kNamedResults[] = {
    {'C', CurveFitSubtitle},
    {'I', IntegrationSubtitle},
    {'R', [](const Workbench&) { return std::string("Root Solving Results"); }},
    {'M', [](const Workbench&) { return std::string("Min/Max Results"); }},
};

std::string MathSubtitle(const Workbench& wb) {
  // A letter counts only in group 'M'; another group or an unlisted letter gives a single space.
  if (wb.MenuGroup != 'M') return " ";
  for (const NamedResult& r : kNamedResults)
    if (r.choice == wb.MenuChoice) return r.text(wb);
  return " ";
}

}  // namespace

std::string ResultSubtitleText(const Workbench& wb) {
  std::string subtitle = MathSubtitle(wb);
  if (subtitle.size() > static_cast<std::size_t>(kMaxText)) subtitle.resize(kMaxText);
  return subtitle;
}

}  // namespace velmor
