#include "workbench/cli/equation_text_rules.h"

#include <cctype>
#include <vector>

#include "platform/text/upper_case.h"

namespace velmor::cli {
namespace {

enum class Kind { kName, kFunction, kNumber, kOperator, kOpen, kClose };

struct Piece {
  Kind kind;
  std::string text;
  std::size_t position;  // 1-based in the typed text
};

bool Letter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool Digit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.';
}
bool OperatorChar(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == '=';
}

bool FunctionName(const std::string& name) {
  for (const char* f : {"TAN", "SIN", "COS", "ATAN", "ASIN", "ACOS", "SQRT", "LN", "EXP", "LOG"})
    if (name == f) return true;
  return false;
}

// The pieces of the text by the workbench's character classes: a name or
// number is a run of letters, digits and points; "**" is "^"; an exponent
// sign inside a number ("2.1E-3") stays with it.
std::vector<Piece> Pieces(const std::string& text) {
  std::vector<Piece> pieces;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (Letter(c) || Digit(c)) {
      std::size_t j = i;
      while (j < text.size() && (Letter(text[j]) || Digit(text[j]))) ++j;
      const bool number = Digit(c);
      // 2.1E-3: the sign and digits after an E close to a number.
      if (number && j < text.size() && (text[j] == '-' || text[j] == '+') &&
          std::toupper(static_cast<unsigned char>(text[j - 1])) == 'E' && j + 1 < text.size() &&
          Digit(text[j + 1])) {
        j += 1;
        while (j < text.size() && (Letter(text[j]) || Digit(text[j]))) ++j;
      }
      const std::string word = platform::UpperCase(text.substr(i, j - i));
      pieces.push_back({number               ? Kind::kNumber
                        : FunctionName(word) ? Kind::kFunction
                                             : Kind::kName,
                        word, i + 1});
      i = j;
    } else if (c == '*' && i + 1 < text.size() && text[i + 1] == '*') {
      pieces.push_back({Kind::kOperator, "^", i + 1});
      i += 2;
    } else if (OperatorChar(c)) {
      pieces.push_back({Kind::kOperator, std::string(1, c), i + 1});
      ++i;
    } else if (c == '(' || c == ')') {
      pieces.push_back({c == '(' ? Kind::kOpen : Kind::kClose, std::string(1, c), i + 1});
      ++i;
    } else {
      ++i;  // blanks and other characters only separate
    }
  }
  return pieces;
}

std::string At(std::size_t position) {
  return " at position " + std::to_string(position);
}

class Rewriter {
 public:
  explicit Rewriter(const std::vector<Piece>& pieces) : pieces_(pieces) {}

  // Writes the expression; false with the problem said.
  bool Run(std::string& out, std::string& problem) {
    std::size_t k = 0;
    if (!Expression(k, 0, out, problem)) return false;
    if (k < pieces_.size()) {
      const Piece& p = pieces_[k];
      problem = p.kind == Kind::kClose
                    ? "a closing bracket without its opening" + At(p.position)
                    : "an operator is missing before \"" + p.text + "\"" + At(p.position);
      return false;
    }
    return true;
  }

 private:
  // operand (operator operand)*, up to a closing bracket or the end.
  bool Expression(std::size_t& k, int depth, std::string& out, std::string& problem) {
    while (true) {
      if (!Operand(k, depth, out, problem, false)) return false;
      if (k >= pieces_.size() || pieces_[k].kind == Kind::kClose) return true;
      const Piece& p = pieces_[k];
      if (p.kind != Kind::kOperator) {
        problem = "an operator is missing before \"" + p.text + "\"" + At(p.position);
        return false;
      }
      if (p.text == "=") {
        // The language's "=" keeps its left operand and drops the right one:
        // an equation holding one fits something other than it reads.
        problem = "an \"=\" inside the equation" + At(p.position) +
                  " (the equation is what follows \"Y =\")";
        return false;
      }
      out += p.text;
      ++k;
      if (k >= pieces_.size()) {
        problem = "the equation ends with the operator \"" + p.text + "\"" + At(p.position);
        return false;
      }
    }
  }

  // One operand: a name, a number, a bracket, a function and its operand,
  // or a sign and one of these. after_power: right after "^" or a function.
  bool Operand(std::size_t& k, int depth, std::string& out, std::string& problem,
               bool after_power) {
    if (k >= pieces_.size()) {
      problem = "an operand is missing at the end";
      return false;
    }
    const Piece& p = pieces_[k];
    const bool after_caret = after_power || (k > 0 && pieces_[k - 1].text == "^");
    switch (p.kind) {
      case Kind::kName:
      case Kind::kNumber:
        out += p.text;
        ++k;
        return true;
      case Kind::kOpen: {
        out += "(";
        ++k;
        if (k < pieces_.size() && pieces_[k].kind == Kind::kClose) {
          problem = "empty brackets" + At(p.position);
          return false;
        }
        if (!Expression(k, depth + 1, out, problem)) return false;
        if (k >= pieces_.size()) {
          problem = "the bracket" + At(p.position) + " is not closed";
          return false;
        }
        out += ")";
        ++k;
        return true;
      }
      case Kind::kFunction:
        if (after_caret) {
          problem =
              "a function after \"^\" or another function needs brackets around it, as in "
              "\"^(" +
              p.text + "(X))\"" + At(p.position);
          return false;
        }
        out += p.text;
        ++k;
        // "SIN X" keeps its blank, or it would read as one name.
        if (k < pieces_.size() && pieces_[k].kind != Kind::kOpen &&
            pieces_[k].kind != Kind::kOperator)
          out += " ";
        return Operand(k, depth, out, problem, true);
      case Kind::kOperator: {
        if (p.text != "-" && p.text != "+") break;
        if (k + 1 >= pieces_.size()) {
          problem = "the equation ends with the operator \"" + p.text + "\"" + At(p.position);
          return false;
        }
        const Piece& next = pieces_[k + 1];
        if (next.kind == Kind::kNumber) {
          // The workbench joins a sign to the number after it, except
          // after a function's name, where it needs a bracket.
          const bool bracket = p.text == "-" && k > 0 && pieces_[k - 1].kind == Kind::kFunction;
          out += bracket ? "(-" : p.text == "-" ? "-" : "";
          out += next.text;
          if (bracket) out += ")";
          k += 2;
          return true;
        }
        if (next.kind == Kind::kOperator) break;
        ++k;
        if (p.text == "+") {
          // A plus sign is dropped, so what follows it stands where the
          // sign stood: right after "^" or a function still.
          if (k >= 2 && pieces_[k - 2].kind == Kind::kFunction) out += " ";
          return Operand(k, depth, out, problem, after_caret);
        }
        // The sign negates the power that follows: -X^2 is -(X^2).
        out += "(0-";
        if (!Operand(k, depth, out, problem, false)) return false;
        while (k < pieces_.size() && pieces_[k].text == "^") {
          out += "^";
          ++k;
          if (k >= pieces_.size()) {
            problem = "the equation ends with the operator \"^\"" + At(pieces_[k - 1].position);
            return false;
          }
          if (!Operand(k, depth, out, problem, false)) return false;
        }
        out += ")";
        return true;
      }
      case Kind::kClose:
        problem = "an operand is missing before \")\"" + At(p.position);
        return false;
    }
    problem = "an operand is missing before \"" + p.text + "\"" + At(p.position);
    return false;
  }

  const std::vector<Piece>& pieces_;
};

}  // namespace

bool CommandLineEquation(const std::string& typed, std::string& stored, std::string& problem,
                         std::size_t offset) {
  std::vector<Piece> pieces = Pieces(typed);
  for (Piece& p : pieces) p.position += offset;
  if (pieces.empty()) {
    problem = "the equation is empty";
    return false;
  }
  std::string out;
  if (!Rewriter(pieces).Run(out, problem)) return false;
  // Keep the text as typed when nothing had to be rewritten.
  std::string plain;
  for (const Piece& p : pieces) plain += p.text;
  stored = out == plain ? typed : out;
  if (stored.size() > kFormulaLimit) {
    problem = "the equation is " + std::to_string(stored.size()) + " characters long" +
              (out == plain ? "" : " as the workbench writes it") +
              "; the workbench keeps at most " + std::to_string(kFormulaLimit);
    return false;
  }
  return true;
}

}  // namespace velmor::cli
