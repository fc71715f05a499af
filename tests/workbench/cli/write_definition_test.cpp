// velmor search --write-definition: the definition the interactive program
// starts with, as a file the search and the definition menu read back.

#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace velmor::testing {
namespace {

class WriteDefinition : public CommandTest {};

TEST_F(WriteDefinition, WritesTheStartingDefinitionThatTheSearchReads) {
  const CommandResult written = Run({"search", "--write-definition", "start.ESD"});
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(written.out, "");
  // The exact bytes matter, CR LF line ends included. With --percent, below, the last line alone
  // changes, from a dot to an asterisk.
  EXPECT_EQ(ReadFile("start.ESD"), "***......\r\n***......\r\n***......**.\r\n3\r\n1\r\n.\r\n");

  EXPECT_EQ(Run({"search", "--write-definition", "percent.ESD", "--percent"}).status, 0);
  EXPECT_EQ(ReadFile("percent.ESD"), "***......\r\n***......\r\n***......**.\r\n3\r\n1\r\n*\r\n");

  WriteFile("square.csv", "1,2\n2,4.1\n3,8.9\n4,16.2\n5,24.8\n");
  // Searches with the file the first command wrote, which shows that the written definition can be
  // read back. The data follow x squared roughly and have no header line.
  const CommandResult fit = Run({"fit", "square.csv", "--search", "start.ESD"});
  EXPECT_EQ(fit.status, 0) << fit.err;
  EXPECT_NE(fit.out.find("exhaustive search, total error"), std::string::npos) << fit.out;
}

TEST_F(WriteDefinition, LeavesAFileThatExistsAndRefusesOtherWords) {
  // Differs from the starting definition, so an overwrite would show in the comparison below.
  WriteFile("mine.ESD", "*\r\n*\r\n*\r\n1\r\n1\r\n.\r\n");
  const CommandResult again = Run({"search", "--write-definition", "mine.ESD"});
  EXPECT_EQ(again.status, 2);
  EXPECT_EQ(again.err, "velmor search: mine.ESD exists already: it is left alone\n");
  EXPECT_EQ(ReadFile("mine.ESD"), "*\r\n*\r\n*\r\n1\r\n1\r\n.\r\n");

  // Fails on its words with status 1, whereas the file errors around it give status 2.
  const CommandResult extra = Run({"search", "data.csv", "--write-definition", "new.ESD"});
  EXPECT_EQ(extra.status, 1);
  EXPECT_NE(extra.err.find("--write-definition takes no FILE or DEF.ESD"), std::string::npos);

  // The directories in the path do not exist, and the command reports that rather than creating
  // them.
  const CommandResult nowhere = Run({"search", "--write-definition", "no/such/dir.ESD"});
  EXPECT_EQ(nowhere.status, 2);
  EXPECT_EQ(nowhere.err,
            "velmor search: no/such/dir.ESD: cannot write: no such file or directory\n");
}

}  // namespace
}  // namespace velmor::testing
