#include "workbench/cli/interactive_start.h"

#include <sstream>

#include "cli_fixture.h"
#include "platform/text/console.h"
#include "platform/text/headless_backend.h"
#include "workbench/files/data_file_name.h"
#include "workbench/session/session.h"
#include "workbench/state/workbench.h"

namespace velmor::testing {
namespace {

class InteractiveStart : public CommandTest {
 protected:
  InteractiveStart() : console(backend), wb(console) {}

  // Starts the program with the file and runs it to the first key wait of
  // the main menu (after the opening screen's key).
  void StartWith(const std::string& name) {
    std::ostringstream err;
    ASSERT_EQ(cli::PrepareStartFile(name, start, err), 0) << err.str();
    backend.Press(13);
    EXPECT_THROW(cli::RunVelmorWithFile(wb, start), platform::ScriptEnded);
  }

  platform::HeadlessBackend backend;
  platform::Console console;
  Session wb;
  cli::StartFile start;
};

TEST_F(InteractiveStart, ACsvFileBecomesTheDataTableAsUnsavedWork) {
  WriteFile("rise.csv", "time;height;w\n1;2;1\n2;4,5;1\n");
  std::ostringstream err;
  EXPECT_EQ(cli::PrepareStartFile("rise.csv", start, err), 2);
  EXPECT_EQ(err.str(), "velmor: rise.csv:3: column 2 (\"height\"): \"4,5\" is not a number\n");

  WriteFile("rise.csv", "time;height;w\n1;2;1\n2;4.5;0.5\n");
  StartWith("rise.csv");
  EXPECT_EQ(wb.PointCount, 2);
  EXPECT_FALSE(wb.NoData);
  EXPECT_EQ(wb.VariableName[1], "time");
  EXPECT_EQ(wb.VariableName[2], "height");
  EXPECT_EQ(wb.DataSet[kColumnY][2], 4.5);
  // A third column is no weight unless named, as on the command line.
  EXPECT_EQ(wb.DataSet[kColumnWeight][2], 1.0);
  EXPECT_TRUE(wb.DataChanged);
  // Return in the save dialog saves beside the CSV file as a data file.
  EXPECT_EQ(wb.LastFileName, Directory() + "/rise");
}

// The name offered for the save is one the save dialog takes: a file name
// with a dot would be refused as one with an extension.
TEST_F(InteractiveStart, TheOfferedSaveNameOfATableHoldsNoDot) {
  WriteFile("run.v2.csv", "t,h\n1,2\n2,4\n");
  StartWith("run.v2.csv");
  EXPECT_EQ(wb.LastFileName, Directory() + "/run_v2");
  bool had_extension = true;
  EXPECT_EQ(CompleteSaveName(wb.LastFileName, "", "", had_extension), Directory() + "/run_v2.X_Y");
  EXPECT_FALSE(had_extension);
}

TEST_F(InteractiveStart, ADataFileIsReadAsReadDataFileReadsIt) {
  WriteFile("work.X_Y", "t\r\nv\r\n1 2\r\n2 4 0.5\r\nEnd Of Data\r\nPlotTitle=Rise\r\n");
  StartWith("work.X_Y");
  EXPECT_EQ(wb.PointCount, 2);
  EXPECT_EQ(wb.VariableName[1], "t");
  EXPECT_EQ(wb.Plot.PlotTitle, "Rise");
  EXPECT_EQ(wb.DataSet[kColumnWeight][2], 0.5);
  EXPECT_FALSE(wb.DataChanged);
  EXPECT_EQ(wb.LastFileName, Directory() + "/work.X_Y");
}

// What the read writes (here a number that does not read) stands on a
// clean screen, as after Read Data File, not at the opening screen's cursor.
TEST_F(InteractiveStart, TheReadsMessagesStandOnACleanScreen) {
  WriteFile("typo.X_Y", "t\r\nv\r\n1 2\r\n2 4..5\r\n");
  StartWith("typo.X_Y");
  EXPECT_EQ(console.Screen().RowText(1).rfind("Error in number --> 4..5", 0), 0u)
      << console.Screen().RowText(1);
  EXPECT_EQ(wb.PointCount, 2);
}

TEST_F(InteractiveStart, AFileThatCannotBeReadEndsTheProgramBeforeItStarts) {
  std::ostringstream err;
  EXPECT_EQ(cli::PrepareStartFile("absent.X_Y", start, err), 2);
  EXPECT_EQ(err.str(), "velmor: absent.X_Y: cannot open: no such file or directory\n");
  EXPECT_FALSE(start.given);
}

}  // namespace
}  // namespace velmor::testing
