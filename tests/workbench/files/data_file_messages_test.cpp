// What the data file reader returns for the screen to show: the compiler's
// messages of every transpose and user equation it compiled and one for
// each number of a row that did not read, in the order of the lines, with
// nothing written on the screen or sounded meanwhile.

#include <string>
#include <vector>

#include "files_fixture.h"
#include "workbench/equation/compile_messages.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/files/data_file_reader.h"

namespace velmor::testing {
namespace {

class DataFileMessages : public FilesTest {
 protected:
  DataFileMessages() { CompileDefaultTransposes(wb); }

  // Each outcome as its messages' text, with " (beep)" when it sounds.
  std::vector<std::string> Read(const std::string& text, bool append = false) {
    std::vector<std::string> lines;
    EXPECT_TRUE(SplitDataFile(text, lines));
    ReadMessages messages;
    EXPECT_TRUE(Runs([&] { ReadDataLines(wb, lines, append, false, nullptr, &messages); }));
    std::vector<std::string> shown;
    for (const CompileOutcome& outcome : messages)
      shown.push_back(CompileMessagesText(outcome) + (outcome.Beep ? " (beep)" : ""));
    return shown;
  }
};

TEST_F(DataFileMessages, InTheOrderOfTheLines) {
  const struct {
    const char* text;
    bool append;
    std::vector<std::string> messages;
  } cases[] = {
      {"a\nb\n1 2\n3 4\nEnd Of Data\nXdataTranspose=LN(X)\n", false, {}},
      {"a\nb\n1 2\n2 4..5\n3 1.2.3\n",
       false,
       {"Error in number --> 4..5", "Error in number --> 1.2.3"}},
      // Both numbers of one row, then a transpose that does not compile.
      {"a\nb\n1.. 2..\nEnd Of Data\nXdataTranspose=ln(x\n",
       false,
       {"Error in number --> 1..", "Error in number --> 2..", "Parentheses mismatch error (beep)"}},
      {"a\nb\n1 2\nKindEqn=UserDefined\nY=C0*(X\n", false, {"Parentheses mismatch error (beep)"}},
      // Appending compiles no key line.
      {"a\nb\n1 2..\nXdataTranspose=ln(x\n", true, {"Error in number --> 2.."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    wb.PointCount = 0;
    EXPECT_EQ(Read(c.text, c.append), c.messages);
  }
  EXPECT_FALSE(ScreenShows("Error in number"));
  EXPECT_FALSE(ScreenShows("Parentheses"));
  EXPECT_EQ(backend.Bells(), 0);
}

}  // namespace
}  // namespace velmor::testing
