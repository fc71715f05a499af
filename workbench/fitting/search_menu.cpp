/*
 * Runs the screen on which the search settings are edited: four boxes show the present choices,
 * and a main menu loop leads into one of them, switches the error criterion or reads a file. All
 * menus share one set of slots in wb.ui (title, texts, values, count), so the slots must be filled
 * again just before each box is drawn or run. Edits go straight into wb.Search and wb.FitCriteria,
 * with no way to cancel them. Leaving the loop sets SearchConfirmed and, if something is marked
 * unsaved, offers a save first.
 */
#include "workbench/fitting/search_menu.h"

#include <algorithm>
#include <string>

#include "workbench/fitting/catalogue.h"
#include "workbench/screen/field_input.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr char kSigma = '\xE4';
// The real transforms offered (the placeholder is never shown).
constexpr int kOfferedTransforms = 8;
constexpr int kOfferedFunctions = 11;

enum Box { kFunctionsBox, kTermsBox, kXtranBox, kYtranBox };

const char* Mark(bool active) {
  return active ? "*" : " ";
}

// Fills the menu slots with one of the four boxes; returns where it stands.
void FillBox(Workbench& wb, Box box, int& column, int& row) {
  auto& ui = wb.ui;
  const SearchDefinition& d = wb.Search;
  switch (box) {
    case kFunctionsBox:
      column = 3;
      row = 1;
      ui.MenuTitle = std::string("Functions y=") + kSigma + "f(x)";
      for (int f = 1; f <= kOfferedFunctions; ++f) {
        ui.MenuText[f] =
            std::string(1, static_cast<char>('A' + f - 1)) + ") " + std::string(FunctionName(f));
        ui.MenuValue[f] = Mark(d.FunctionActive[static_cast<std::size_t>(f)]);
      }
      ui.MenuCount = kOfferedFunctions + 1;
      break;
    case kTermsBox:
      column = 3;
      row = 17;
      ui.MenuTitle = "Number of Terms";
      ui.MenuText[1] = "1) Max # terms =";
      ui.MenuValue[1] = std::to_string(d.MaxTerms);
      ui.MenuText[2] = "2) Min # terms =";
      ui.MenuValue[2] = std::to_string(d.MinTerms);
      ui.MenuCount = 3;
      break;
    case kXtranBox:
    case kYtranBox: {
      const bool x = box == kXtranBox;
      column = x ? 27 : 51;
      row = 1;
      ui.MenuTitle = x ? "X Transforms" : "Y Transforms";
      const auto& flags = x ? d.XtranActive : d.YtranActive;
      for (int t = 1; t <= kOfferedTransforms; ++t) {
        ui.MenuText[t] = std::to_string(t) + (x ? ") x = " : ") y = ") +
                         std::string(x ? XtranName(t) : YtranName(t));
        ui.MenuValue[t] = Mark(flags[static_cast<std::size_t>(t)]);
      }
      ui.MenuCount = kOfferedTransforms + 1;
      break;
    }
  }
  // The exit row takes the last slot, so its position equals MenuCount. For the functions that is
  // 12: rows 1 to 11 are items and 12 leaves, which is the `last` that FlipList is given.
  ui.MenuText[ui.MenuCount] = "<esc> EXIT";
  ui.MenuValue[ui.MenuCount] = " ";
}

void DrawBox(Workbench& wb, Box box) {
  auto& ui = wb.ui;
  int column = 0, row = 0;
  FillBox(wb, box, column, row);
  ui.FullScreen();
  ui.Screen().GotoXY(column, row);
  // Switched on only around the boxes that have values. The main menu fills no MenuValue slots, so
  // they still hold marks of the last box and the flag must be off again by then.
  ui.MenuHasValues = true;
  ui.DrawMenuBox(kFrameSingle);
  ui.MenuHasValues = false;
  ui.FullScreen();
}

// The box as a menu from position; the chosen position, 0 for Esc.
int RunBox(Workbench& wb, Box box, int position) {
  auto& ui = wb.ui;
  int column = 0, row = 0;
  FillBox(wb, box, column, row);
  ui.FullScreen();
  ui.Screen().GotoXY(column, row);
  ui.MenuHasValues = true;
  int choice = 0;
  ui.RunMenu(kFrameSingle, choice, position);
  ui.MenuHasValues = false;
  ui.FullScreen();
  return position;
}

// Leaves the menu slots holding the Y transform box, so a caller that goes on to a menu must fill
// them anew.
void DrawScreen(Workbench& wb) {
  auto& ui = wb.ui;
  ui.FullScreen();
  ui.NormalColours();
  ui.DrawBox(kFrameSingle, false);
  ui.Screen().GotoXY(1, 1);
  ui.CentreText(" ACTIVE TERMS AND TRANSFORMS (* shows selected items) ");
  for (Box box : {kFunctionsBox, kTermsBox, kXtranBox, kYtranBox}) DrawBox(wb, box);
}

// Flips flags[code] for each chosen row below `last`; ends on `last` or Esc.
template <std::size_t N>
void FlipList(Workbench& wb, Box box, std::array<bool, N>& flags, int last) {
  int position = 1;
  for (;;) {
    // RunBox fills the slots from the flags on each pass, so the row just flipped shows its new
    // mark, and the menu starts again on that row.
    position = RunBox(wb, box, position);
    if (position < 1 || position >= last) break;
    flags[static_cast<std::size_t>(position)] = !flags[static_cast<std::size_t>(position)];
  }
  DrawBox(wb, box);
}

void FillMainMenu(Workbench& wb) {
  auto& ui = wb.ui;
  ui.MenuTitle = " CHOOSE WHICH LIST TO MODIFY ";
  ui.MenuText[1] = "Functions";
  ui.MenuText[2] = "X Transforms";
  ui.MenuText[3] = "Y Transforms";
  ui.MenuText[4] = "Number of Terms in Equation";
  ui.MenuText[5] = wb.FitCriteria ? "Select Total Error (Now Percent Error)"
                                  : "Select Percent Error (Now Total Error)";
  ui.MenuText[6] = "Read Equation Search Definition File";
  ui.MenuText[7] = "Begin Curve Fit";
  ui.MenuText[8] = "<esc> Exit";
  ui.MenuCount = 8;
}

// The main menu as it stands while one of its lists is edited: a plain box.
void DrawMainMenu(Workbench& wb) {
  auto& ui = wb.ui;
  FillMainMenu(wb);
  ui.FullScreen();
  ui.Screen().GotoXY(30, 14);
  ui.DrawMenuBox(kFrameDouble);
  ui.FullScreen();
}

void EditTerms(Workbench& wb) {
  auto& ui = wb.ui;
  SearchDefinition& d = wb.Search;
  int position = 1;
  for (;;) {
    position = RunBox(wb, kTermsBox, position);
    if (position != 1 && position != 2) break;
    std::string typed;
    InputText(ui, kFrameSingle, 1, 4, 21, " New #", typed);
    ui.FullScreen();
    // Only a single digit is taken; an empty entry or "12" beeps and leaves the counts as they
    // were. A 0 passes here and is left to KeepTermLimits.
    if (typed.size() == 1 && typed[0] >= '0' && typed[0] <= '9') {
      (position == 1 ? d.MaxTerms : d.MinTerms) = typed[0] - '0';
    } else {
      ui.Beep();
    }
    // The second argument names the limit the user has just edited. The call is made after a
    // refused entry as well.
    KeepTermLimits(d, position == 2 ? TermLimit::kMin : TermLimit::kMax);
    // The input box stood over the lower screen; show it whole again, the
    // main menu included.
    DrawScreen(wb);
    DrawMainMenu(wb);
  }
  DrawBox(wb, kTermsBox);
}

void OfferSave(Workbench& wb) {
  auto& ui = wb.ui;
  auto& s = ui.Screen();
  ui.FullScreen();
  s.SetWindow(30, 15, 79, 24);
  s.ClearWindow();
  ui.FullScreen();
  s.GotoXY(32, 17);
  ui.MenuTitle = "Save Search Definitions To A File ?";
  ui.MenuText[1] = "Yes";
  ui.MenuText[2] = "No";
  ui.MenuCount = 2;
  int choice = 0;
  // The menu starts on "No", and Esc gives neither position, so a file is written only after an
  // explicit "Yes".
  int position = 2;
  ui.RunMenu(kFrameDouble, choice, position);
  ui.FullScreen();
  if (position == 1) SaveSearchDefinition(wb);
}

}  // namespace

void EditSearchDefinition(Workbench& wb, const SearchFileChooser& choose) {
  auto& ui = wb.ui;
  SearchDefinition& d = wb.Search;
  d.SearchConfirmed = false;
  // Turns false as soon as one of the lists or the term counts is opened, whether or not anything
  // in it is then changed.
  bool saved = true;
  int last = 1;
  DrawScreen(wb);
  for (;;) {
    // The list editors and the save dialogs reuse the menu slots, so the main menu is filled on
    // every pass. This also brings the wording of entry 5 in line with FitCriteria.
    FillMainMenu(wb);
    ui.FullScreen();
    ui.Screen().GotoXY(30, 14);
    ui.MenuHasValues = false;
    int choice = 0;
    int position = last;
    ui.RunMenu(kFrameDouble, choice, position);
    if (position > 0) last = position;
    DrawMainMenu(wb);
    switch (position) {
      case 1:
        FlipList(wb, kFunctionsBox, d.FunctionActive, kOfferedFunctions + 1);
        saved = false;
        break;
      case 2:
        FlipList(wb, kXtranBox, d.XtranActive, kOfferedTransforms + 1);
        saved = false;
        break;
      case 3:
        FlipList(wb, kYtranBox, d.YtranActive, kOfferedTransforms + 1);
        saved = false;
        break;
      case 4:
        EditTerms(wb);
        saved = false;
        break;
      case 5:
        wb.FitCriteria = !wb.FitCriteria;
        saved = false;
        break;
      case 6:
        // Only a definition actually read counts as saved: an abandoned or
        // refused read keeps the offer to save earlier changes.
        if (ReadSearchDefinition(wb, choose)) saved = true;
        DrawScreen(wb);
        ui.Screen().GotoXY(1, 25);
        ui.Screen().ClearToEndOfLine();
        break;
      default:
        // Entry 7 confirms the search; entry 8 and Esc leave it unconfirmed. The answer to the
        // save offer does not alter this.
        d.SearchConfirmed = position == 7;
        if (!saved) OfferSave(wb);
        ui.FullScreen();
        return;
    }
  }
}

}  // namespace velmor
