#pragma once
// A workbench on a headless console, with helpers to compile a formula and
// to read back its tokens, its program and the compile messages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/console.h"
#include "platform/text/cp437.h"
#include "platform/text/headless_backend.h"
#include "tests/support/screen_text.h"
#include "workbench/equation/compile_messages_screen.h"
#include "workbench/equation/compiler.h"
#include "workbench/equation/operators.h"
#include "workbench/equation/tokenizer.h"
#include "workbench/session/session.h"
#include "workbench/state/workbench.h"

namespace velmor::testing {

// The mode of letter 'E', 'X' or 'Y', as the tables of cases name it.
inline FormulaMode ModeOfLetter(char letter) {
  FormulaMode mode = FormulaMode::kUserEquation;
  EXPECT_TRUE(FormulaModeOfLetter(letter, mode)) << letter;
  return mode;
}

class EquationTest : public ::testing::Test {
 protected:
  EquationTest() : console(backend), wb(console) {
    wb.ui.Initialise();
    wb.ui.NormalColours();
  }

  // Tokenizes and compiles text, shows the messages in a window of rows
  // 2..15, columns 2..79, as the screens do, and returns them as written.
  std::vector<std::string> Compile(const std::string& text, char letter) {
    auto& s = console.Screen();
    s.SetWindow(1, 1, 80, 25);
    s.ClearWindow();
    s.SetWindow(2, 2, 79, 15);
    wb.CompileError = false;
    wb.Parser.LineBuffer = text;
    TokenizeExpression(wb.Parser);
    ShowCompileOutcome(
        wb.ui, CompileExpression(wb.Parser, wb, ModeOfLetter(letter), wb.SuppressDataWarnings));
    std::vector<std::string> lines;
    for (int r = 2; r <= 15; ++r) {
      std::string row = s.RowText(r).substr(1, 78);
      row.erase(row.find_last_not_of(' ') + 1);
      if (!row.empty()) lines.push_back(row);
    }
    return lines;
  }

  // The tokens as "text:class" with class n(ame), #(number), o(perator).
  std::string Tokens() const {
    std::string out;
    for (int k = 1; k <= wb.Parser.TokenCount; ++k) {
      static constexpr char kClass[] = "-n#o";
      if (!out.empty()) out += ' ';
      out += TokenText(wb.Parser, k) + ':' + kClass[wb.Parser.TokenTable[k].TokenClass];
    }
    return out;
  }

  // A program as its operand slots and operator names.
  static std::string Listing(const CompiledExpression& code) {
    std::string out;
    for (int i = 1; i <= code.CodeLength; ++i) {
      if (!out.empty()) out += ' ';
      out += code.CodeIsOperator[i] ? std::string(OperatorName(code.Code[i]))
                                    : std::to_string(code.Code[i]);
    }
    return out;
  }

  // Columns from..to of screen row r as UTF-8.
  std::string Cells(int r, int from, int to) const {
    return testing::Cells(console.Screen(), r, from, to);
  }
  // The text at column c of row r, as long as the expected text.
  std::string TextAt(int c, int r, const std::string& expected) const {
    return Cells(r, c, c + static_cast<int>(expected.size()) - 1);
  }

  platform::HeadlessBackend backend;
  platform::Console console;
  Session wb;
};

}  // namespace velmor::testing
