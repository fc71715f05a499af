// A column name is written as a name line of a data file only when it
// reads back as that name: the check and the reader agree on every name.
#include "workbench/files/name_line.h"

#include <string>
#include <vector>

#include "files_fixture.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/files/data_file_reader.h"
#include "workbench/files/data_file_writer.h"

namespace velmor::testing {
namespace {

class NameLineTest : public FilesTest {
 protected:
  NameLineTest() { CompileDefaultTransposes(wb); }
};

TEST_F(NameLineTest, ANameThatPassesReadsBackAsItselfAndOneThatFailsDoesNot) {
  const struct {
    std::string name;
    bool reads_back;
  } cases[] = {
      {"pressure (kPa)", true}, {"T1", true},   {"x 1e5", true},
      {"run 3", true},          {"", true},     {"pressure 10 to 20", false},
      {"run 3, 25C", false},    {"1 2", false}, {"from -5 to 5", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NameLineProblem(c.name).empty(), c.reads_back);
    // Written as the workbench writes it and read back.
    wb.PointCount = 2;
    wb.NoData = false;
    for (std::size_t row = 1; row <= 2; ++row) {
      wb.DataSet[kColumnX][row] = static_cast<double>(row);
      wb.DataSet[kColumnY][row] = 3.0 * static_cast<double>(row);
      wb.DataSet[kColumnWeight][row] = 1.0;
    }
    wb.VariableName[1] = c.name;
    wb.VariableName[2] = "y";
    std::vector<std::string> lines;
    ASSERT_TRUE(SplitDataFile(DataFileText(wb), lines));
    wb.VariableName[1] = "?";
    ReadDataLines(wb, lines, false);
    EXPECT_EQ(wb.VariableName[1] == c.name && wb.PointCount == 2, c.reads_back);
  }
}

TEST_F(NameLineTest, LineEndsAndCtrlZAreRefused) {
  for (const char* name : {"a\nb", "a\rb", "a\x1a"}) EXPECT_FALSE(NameLineProblem(name).empty());
  EXPECT_FALSE(NameLineProblem(std::string(161, 'a')).empty());
  EXPECT_TRUE(NameLineProblem(std::string(160, 'a')).empty());
}

}  // namespace
}  // namespace velmor::testing
