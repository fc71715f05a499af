// The line read with echo that two prompts use.

#include <gtest/gtest.h>

#include "platform/text/console.h"
#include "platform/text/headless_backend.h"
#include "platform/text/pc_keys.h"

namespace platform {
namespace {

TEST(ConsoleReadLine, EchoesEditsAndEndsAtEnter) {
  struct Case {
    const char* name;
    std::vector<int> keys;  // 0 x: extended key x
    std::string line;
    std::string echo;  // row 1 afterwards, trimmed
  };
  const Case cases[] = {
      {"plain", {'a', 'b', 'c', 13}, "abc", "abc"},
      {"backspace", {'a', 'b', 8, 'c', 13}, "ac", "ac"},
      {"backspace on empty", {8, 8, 'x', 13}, "x", "x"},
      {"esc and controls are dropped", {'a', 27, 1, 'b', 13}, "ab", "ab"},
      {"extended keys are dropped", {'a', 0, key::kLeft, 'b', 13}, "ab", "ab"},
      {"maximum", {'1', '2', '3', '4', '5', 13}, "1234", "1234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessBackend backend;
    Console console(backend);
    for (int k : c.keys) backend.Press(k);
    EXPECT_EQ(console.ReadLine(4), c.line);
    std::string row = console.Screen().RowText(1);
    row.erase(row.find_last_not_of(' ') + 1);
    EXPECT_EQ(row, c.echo);
    EXPECT_EQ(console.Screen().WhereY(), 2);  // the line end moved on
  }
}

TEST(ConsoleReadLine, BackspaceReturnsToTheRowAbove) {
  HeadlessBackend backend;
  Console console(backend);
  console.Screen().SetWindow(9, 22, 12, 23);  // a field four columns wide, two rows
  backend.Type("abcde");
  backend.Press(8);
  backend.Press(8);
  backend.Press(13);
  EXPECT_EQ(console.ReadLine(160), "abc");
  EXPECT_EQ(console.Screen().RowText(22).substr(8, 4), "abc ");
  EXPECT_EQ(console.Screen().RowText(23).substr(8, 4), "    ");
}

}  // namespace
}  // namespace platform
