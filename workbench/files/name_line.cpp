/*
 * Looks first for characters that would break the line or file, then for excess length, and last
 * tokenizes the name to count its numbers, returning at the first obstacle.
 */
#include "workbench/files/name_line.h"

#include "workbench/equation/tokenizer.h"
#include "workbench/state/parser_state.h"
#include "workbench/state/workbench.h"

namespace velmor {

std::string NameLineProblem(const std::string& name) {
  for (const char c : name) {
    if (c == '\r' || c == '\n') return "it holds a line end";
    if (c == '\x1a') return "it holds a Ctrl-Z, which ends a data file";
    if (c == '\0') return "it holds a NUL byte";
  }
  if (name.size() > static_cast<std::size_t>(kMaxText))
    return "it is longer than the " + std::to_string(kMaxText) + " characters of a name line";
  // A parser of its own keeps this check from disturbing the workbench's LineBuffer and tokens.
  ParserState parser;
  parser.LineBuffer = name;
  TokenizeExpression(parser);
  std::string numbers;
  int count = 0;
  for (int k = 1; k <= parser.TokenCount; ++k) {
    const auto& token = parser.TokenTable[static_cast<std::size_t>(k)];
    if (token.TokenClass != kTokenNumber) continue;
    ++count;
    // Token positions are 1-based and inclusive: start 4, end 5 gives substr(3, 2).
    const std::string text =
        name.substr(static_cast<std::size_t>(token.TokenStart - 1),
                    static_cast<std::size_t>(token.TokenEnd - token.TokenStart + 1));
    if (count <= 2) numbers += (count == 2 ? " and " : "") + text;
  }
  // One number passes, since the reader needs two for a row.
  if (count < 2) return "";
  return "it holds two numbers, " + numbers + ", and would read back as a data row";
}

}  // namespace velmor
