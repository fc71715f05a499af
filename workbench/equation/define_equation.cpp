/*
 * Runs the dialogue that shows, reads, compiles and stores one formula. DefineEquation builds a
 * short-lived screen object whose Run draws the page, offers the stored text, reads a new one if
 * that is refused, and passes the choice through wb.Parser: tokenizing, compiling, then storing.
 * CompileError in the workbench carries the verdict between these steps, and the constants screen
 * sets it anew for a user equation. Rows and columns count from the current window, so the helpers
 * that open a window go back to the full screen before absolute cells are used again.
 */
#include "workbench/equation/define_equation.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/text/upper_case.h"
#include "workbench/equation/compile_messages_screen.h"
#include "workbench/equation/compiler.h"
#include "workbench/equation/constants_screen.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/equation/tokenizer.h"
#include "workbench/screen/toolkit.h"

namespace velmor {

namespace {

// Screen layout, absolute cells.
constexpr int kInputBoxLeft = 2, kInputBoxTop = 16, kInputBoxRight = 79, kInputBoxBottom = 24;
constexpr int kLabelColumn = 5;
// Columns 9 to 78 give 70 cells a row, so the present text has 210 cells and the input field 140.
// A longer entry is cut on the screen only, not in the text that is compiled.
constexpr int kFieldLeft = 9, kFieldRight = 78;
constexpr int kPresentTop = 18, kPresentBottom = 20;  // room for a whole 160-character text
constexpr int kPromptRow = 21;
constexpr int kInputTop = 22, kInputBottom = 23;
// Compiler messages take rows 2 to 15, over the help text but inside the outer frame, so the input
// box from row 16 stays readable beside them.
constexpr int kMessageLeft = 2, kMessageTop = 2, kMessageRight = 79, kMessageBottom = 15;

const char* FormLine(FormulaMode mode) {
  switch (mode) {
    case FormulaMode::kXTranspose:
      return "X = function of X and/or Y";
    case FormulaMode::kYTranspose:
      return "Y = function of X and/or Y";
    case FormulaMode::kUserEquation:
      break;
  }
  return "Y = function of X";
}

// Gives a reference into the workbench, so writing through it would change the stored formula.
std::string& StoredText(Workbench& wb, FormulaMode mode) {
  switch (mode) {
    case FormulaMode::kXTranspose:
      return wb.XdataTranspose;
    case FormulaMode::kYTranspose:
      return wb.YdataTranspose;
    case FormulaMode::kUserEquation:
      break;
  }
  return wb.UserEquation;
}

class DefineEquationScreen {
 public:
  DefineEquationScreen(Workbench& wb, FormulaMode mode)
      : wb_(wb), ui_(wb.ui), s_(wb.ui.Screen()), mode_(mode) {}

  bool Run() {
    // Cleared first because Run judges the formula by this flag; a value left by an earlier
    // formula must not count against this one.
    wb_.CompileError = false;
    DrawPage();
    // A copy: typing a new formula replaces this string and not the stored one.
    std::string text = StoredText(wb_, mode_);
    // A transpose is offered even when its text is empty; a user equation only when there is one.
    const bool present = mode_ != FormulaMode::kUserEquation || !text.empty();
    if (!present || !KeepPresentText(text)) text = ReadNewText();
    // A kept text is compiled again too, so both answers reach the same checks and the same store.
    Compile(text);
    if (wb_.CompileError) {
      ErrorNotice();
      ui_.FullScreen();
      return false;
    }
    StoreCompiledFormula(wb_.Parser, wb_, mode_);
    if (mode_ == FormulaMode::kUserEquation) {
      wb_.NoEquation = false;
      // This may set CompileError again when the user leaves without beginning the fit; Run still
      // returns true, since the formula is already stored.
      ConstantsScreen(wb_);
    }
    ui_.FullScreen();
    return true;
  }

 private:
  void Centre(int row, const std::string& text) {
    s_.GotoXY(1, row);
    ui_.CentreText(text);
  }
  void WriteAt(int column, int row, const std::string& text) {
    s_.GotoXY(column, row);
    s_.Write(text);
  }
  std::string Label() const { return mode_ == FormulaMode::kXTranspose ? "X =" : "Y ="; }

  // Shows a text in a field without moving the cursor or scrolling: as much
  // of it as the field holds, row after row.
  void ShowInField(int top, int bottom, const std::string& text) {
    s_.SetWindow(kFieldLeft, top, kFieldRight, bottom);
    s_.ClearWindow();
    const int width = kFieldRight - kFieldLeft + 1;
    const int cells = width * (bottom - top + 1);
    const int shown = std::min(static_cast<int>(text.size()), cells);
    // With 70 cells a row, character k = 75 lands in column 6 of row 2. The cast keeps characters
    // above 127 from turning negative where char is signed.
    for (int k = 0; k < shown; ++k) {
      s_.Poke(1 + k % width, 1 + k / width, static_cast<std::uint8_t>(text[k]));
    }
    ui_.FullScreen();
  }

  void DrawPage() {
    ui_.NormalColours();
    ui_.FullScreen();
    ui_.DrawBox(kFrameDouble, false);
    Centre(1, " DEFINE EQUATION ");
    Centre(3, "Equation must be of form");
    Centre(5, FormLine(mode_));
    Centre(7, "Allowable operators are ...");
    Centre(8, " + - * / ^");
    Centre(9, " SIN() COS() TAN() ASIN() ACOS() ATAN()");
    Centre(10, " SQRT() LN() LOG() EXP()");
    if (mode_ == FormulaMode::kUserEquation) {
      Centre(12, "Optimizable constants are C0,C1,C2,...,C9");
      const std::string example = "for example...    Y = C0 * X  +  2.1E2 * SIN(C1 / X)";
      // Four extra cells make room for the frame and one blank on each side. The 52-character
      // example gives width 56 and left 13, so the box covers columns 13 to 68, with 12 columns
      // free on both sides.
      const int width = static_cast<int>(example.size()) + 4;
      const int left = (80 - width) / 2 + 1;
      s_.SetWindow(left, 13, left + width - 1, 15);
      ui_.DrawBox(kFrameSingle, false);
      Centre(2, example);
      ui_.FullScreen();
    }
    s_.SetWindow(kInputBoxLeft, kInputBoxTop, kInputBoxRight, kInputBoxBottom);
    ui_.DrawBox(kFrameSingle, false);
    ui_.FullScreen();
  }

  // Offers the present text; true when the user keeps it (any key but N).
  bool KeepPresentText(const std::string& text) {
    WriteAt(kLabelColumn, kInputBoxTop + 1, "Present equation is ...");
    WriteAt(kLabelColumn, kPresentTop, Label() + " ");
    ShowInField(kPresentTop, kPresentBottom, text);
    WriteAt(kLabelColumn, kPromptRow, "use above equation (Y/N)? ");
    ui_.ReadKeyCode(ui_.LastKey, ui_.ExtendedKey);
    // The extended flag is tested first, so a special key whose code happens to equal N still
    // keeps the equation.
    return ui_.ExtendedKey || platform::UpperCase(ui_.LastKey) != 'N';
  }

  std::string ReadNewText() {
    // Only the question's row is cleared, inside the box's border, so the present equation stays
    // in view while the new one is typed.
    s_.SetWindow(kInputBoxLeft + 1, kPromptRow, kInputBoxRight - 1, kPromptRow);
    s_.ClearWindow();
    ui_.FullScreen();
    WriteAt(kLabelColumn, kPromptRow, "Input your equation...");
    WriteAt(kLabelColumn, kInputTop, Label());
    s_.SetWindow(kFieldLeft, kInputTop, kFieldRight, kInputBottom);
    s_.ClearWindow();
    const std::string text = ui_.Console().ReadLine(kMaxText);
    // The closing line end of the echo may have scrolled the field.
    ShowInField(kInputTop, kInputBottom, text);
    return text;
  }

  void Compile(const std::string& text) {
    s_.SetWindow(kMessageLeft, kMessageTop, kMessageRight, kMessageBottom);
    s_.ClearWindow();
    // LineBuffer has to be filled before tokenizing, and the tokens made before compiling: each
    // step reads what the one before left in Parser.
    wb_.Parser.LineBuffer = text;
    TokenizeExpression(wb_.Parser);
    ShowCompileOutcome(ui_, CompileExpression(wb_.Parser, wb_, mode_, wb_.SuppressDataWarnings));
    if (wb_.Parser.TokenCount == 0) wb_.CompileError = true;  // nothing to compile
    ui_.FullScreen();
  }

  void ErrorNotice() {
    // The title sizes the box; it is not shown.
    ui_.FillMenu(">>> ERROR IN FUNCTION DEFINITION <<<",
                 {">>> ERROR IN FUNCTION DEFINITION <<<", " ", "Hit Any Key to Continue"});
    ui_.ShowNotice(kFrameSolid, false);
    ui_.Beep();
    // Waits for a key so that the compiler's messages can be read before the screen is left.
    ui_.ReadKeyCode(ui_.LastKey, ui_.ExtendedKey);
  }

  // The screen object owns none of these; ui_ and s_ are reached through the same workbench, which
  // must outlive it.
  Workbench& wb_;
  Toolkit& ui_;
  platform::TextScreen& s_;
  FormulaMode mode_;
};

}  // namespace

bool DefineEquation(Workbench& wb, FormulaMode mode) {
  return DefineEquationScreen(wb, mode).Run();
}

}  // namespace velmor
