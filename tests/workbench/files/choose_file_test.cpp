// The file chooser over a real directory, driven by keys on the headless
// screen. The first page's menu opens at column 10, row 3 (column 8, row 1
// inside the screen's border): title on row 4, entry k on row 5 + k from
// column 12, the highlight from column 11.

#include "workbench/files/choose_file.h"

#include <string>
#include <vector>

#include "files_fixture.h"

namespace velmor::testing {
namespace {

namespace key = platform::key;

class ChooseFileTest : public FilesTest {
 protected:
  // Runs the chooser on the data files; false when it was still waiting for
  // a key when the script ran out.
  bool Choose(const std::string& pattern = "*.X_Y") {
    return Runs([&] { ChooseFile(wb, pattern, "CHOOSE DATA FILE", result); });
  }
  std::string result = "left over";
};

TEST_F(ChooseFileTest, FifteenFilesFitOnePageThatEndsWithExit) {
  DataFiles(15);
  console.Screen().GotoXY(1, 25);
  console.Screen().Write("the caller's screen");
  Key('<');
  ASSERT_TRUE(Choose());
  EXPECT_EQ(result, "");
  EXPECT_TRUE(ScreenShows("pathname = " + root));
  EXPECT_EQ(Cells(6, 12, 22), "A) F001    ");
  EXPECT_EQ(Cells(20, 12, 22), "O) F015    ");
  EXPECT_EQ(Cells(21, 11, 22), " <esc> Exit ");
  EXPECT_TRUE(Highlighted(11, 21));
  EXPECT_FALSE(Highlighted(11, 6));
  EXPECT_EQ(Cells(22, 10, 11), "└─");
  EXPECT_FALSE(ScreenShows("Next Page"));
  // The first page opens over whatever the caller left on the screen.
  EXPECT_EQ(Cells(25, 1, 19), "the caller's screen");
}

TEST_F(ChooseFileTest, SixteenthFileOpensTheNextPageAsEntryA) {
  DataFiles(16);
  Type("X");
  EXPECT_FALSE(Choose());
  EXPECT_EQ(Cells(20, 12, 22), "O) F015    ");
  EXPECT_EQ(Cells(21, 12, 20), "X) Next P");  // the second page covers the rest
  // The second page sits ten columns right and three rows lower, with the
  // first entry highlighted.
  EXPECT_EQ(Cells(6, 20, 21), "┌─");
  EXPECT_EQ(Cells(9, 21, 33), " A) F016     ");
  EXPECT_TRUE(Highlighted(21, 9));
  EXPECT_EQ(Cells(10, 22, 31), "<esc> Exit");
  EXPECT_EQ(Cells(11, 20, 21), "└─");

  Type("XA");
  ASSERT_TRUE(Choose());
  EXPECT_EQ(result, "F016");
}

TEST_F(ChooseFileTest, SeventhPageStartsAFreshCascadeOnATitledPage) {
  DataFiles(100);
  Type("XXXXXXA");  // six pages of fifteen, then the 91st file
  ASSERT_TRUE(Choose());
  EXPECT_EQ(result, "F091");
  EXPECT_EQ(Cells(1, 1, 2), "╔═");
  EXPECT_EQ(Cells(2, 33, 48), "CHOOSE DATA FILE");
  EXPECT_EQ(Cells(3, 1, 2), "╠═");
  EXPECT_EQ(Cells(6, 12, 22), "A) F091    ");
  EXPECT_EQ(Cells(15, 12, 22), "J) F100    ");
  EXPECT_EQ(Cells(16, 12, 21), "<esc> Exit");
  // The sixth page, pushed against the right edge, is gone.
  EXPECT_EQ(Cells(10, 50, 80), std::string(30, ' ') + "║");
}

TEST_F(ChooseFileTest, EntriesShowTheNamePaddedToEightAndListMatchingDirectories) {
  File("AB.X_Y");
  File("cd.x_y");  // patterns match without regard to case
  File("notes.txt");
  File("data.ESD");
  Directory("OLD.X_Y");
  EXPECT_FALSE(Choose());
  EXPECT_EQ(Cells(6, 11, 23), " A) AB       ");
  EXPECT_EQ(Cells(7, 12, 22), "B) cd      ");
  EXPECT_EQ(Cells(8, 12, 22), "C) OLD     ");
  EXPECT_EQ(Cells(9, 12, 21), "<esc> Exit");
  EXPECT_FALSE(ScreenShows("notes"));
  EXPECT_FALSE(ScreenShows("data"));
}

TEST_F(ChooseFileTest, ANameThatIsOnlyTheExtensionIsNotListed) {
  // A hidden file ".X_Y" has no name to choose it by: listed, it showed as
  // "." and reading it looked for "..X_Y", which is not there. Also at the
  // end of a full page, where it must not open an empty next page.
  DataFiles(15);
  File(".X_Y");
  File(".esd");
  EXPECT_FALSE(Choose());
  EXPECT_EQ(Cells(6, 12, 22), "A) F001    ");
  EXPECT_EQ(Cells(21, 12, 21), "<esc> Exit");
  EXPECT_FALSE(ScreenShows("Next Page"));
  EXPECT_FALSE(ScreenShows(") .  "));

  Key('<');
  ASSERT_TRUE(Choose("*.ESD"));
  EXPECT_EQ(Cells(6, 12, 21), "<esc> Exit");
}

struct PickCase {
  const char* name;
  std::vector<int> keys;  // ordinary codes, or extended scan codes as -code
  std::string result;
};

class PickTable : public ChooseFileTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickTable, ChoosesByLetterOrHighlight) {
  File("AB.X_Y");
  File("cd.x_y");
  Directory("OLD.X_Y");
  for (int k : GetParam().keys) k < 0 ? Ext(-k) : Key(k);
  ASSERT_TRUE(Choose());
  EXPECT_EQ(result, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PickTable,
    ::testing::Values(PickCase{"LetterA", {'A'}, "AB"}, PickCase{"LowerCaseLetter", {'b'}, "cd"},
                      PickCase{"Directory", {'C'}, "OLD"},
                      PickCase{"EnterOnFirst", {key::kEnter}, "AB"},
                      PickCase{"DownDownEnter", {-key::kDown, -key::kDown, key::kEnter}, "OLD"},
                      PickCase{"UpWrapsToExit", {-key::kUp, key::kEnter}, ""},
                      PickCase{"ExitEntry", {'<'}, ""}, PickCase{"Esc", {key::kEsc}, ""},
                      PickCase{"UnknownLetterThenA", {'Q', 'A'}, "AB"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ChooseFileTest, LongAndUnusualNamesShowAsFarAsTheLineAllowsAndComeBackWhole) {
  const std::string longest(100, 'z');
  File("a rather long data file name.X_Y");
  File(
      "donn\xC3\xA9"
      "es.X_Y");  // UTF-8 on disk
  File("tab\there.X_Y");
  File(longest + ".X_Y");
  EXPECT_FALSE(Choose());
  // The widest line fills the screen: the box spans every column.
  EXPECT_EQ(Cells(6, 1, 2), "│ ");
  EXPECT_EQ(Cells(6, 3, 33), "A) a rather long data file name");
  EXPECT_EQ(Cells(7, 3, 13), "B) données ");
  EXPECT_EQ(console.Screen().At(10, 7).ch, 130);  // é in code page 437
  EXPECT_EQ(Cells(8, 3, 13), "C) tab?here");
  EXPECT_EQ(Cells(9, 2, 80), " D) " + std::string(72, 'z') + "~ │");
  EXPECT_EQ(Cells(10, 3, 12), "<esc> Exit");

  const std::vector<std::pair<char, std::string>> picks = {{'A', "a rather long data file name"},
                                                           {'B',
                                                            "donn\xC3\xA9"
                                                            "es"},
                                                           {'C', "tab\there"},
                                                           {'D', longest}};
  for (const auto& [letter, name] : picks) {
    Key(letter);
    ASSERT_TRUE(Choose());
    EXPECT_EQ(result, name) << letter;
  }
}

struct NothingCase {
  const char* name;
  std::string directory;  // below the fixture's directory
  int search_error;
};

class NothingToChoose : public ChooseFileTest, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(NothingToChoose, OffersOnlyExit) {
  File("notes.txt");
  wb.CurrentDirectory = root + GetParam().directory;
  Key(key::kEsc);
  ASSERT_TRUE(Choose());
  EXPECT_EQ(result, "");  // emptied at the start
  EXPECT_EQ(wb.SearchError, GetParam().search_error);
  EXPECT_EQ(Cells(6, 11, 22), " <esc> Exit ");
  EXPECT_EQ(Cells(7, 10, 11), "└─");
}

INSTANTIATE_TEST_SUITE_P(Directories, NothingToChoose,
                         ::testing::Values(NothingCase{"Missing", "missing/", 3},
                                           NothingCase{"NoMatch", "", 18}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ChooseFileTest, AChoiceLeavesTheCodeOfASearchForEveryEntry) {
  DataFiles(3);
  EXPECT_FALSE(Choose());
  EXPECT_EQ(wb.SearchError, 18);  // the listing ran to its end
  Key('C');
  ASSERT_TRUE(Choose());
  EXPECT_EQ(result, "F003");
  EXPECT_EQ(wb.SearchError, 0);  // "." is always there
}

TEST_F(ChooseFileTest, ALongPathKeepsItsEndInTheTitle) {
  const std::string deep = root + std::string(40, 'd') + "/" + std::string(30, 'e') + "/";
  wb.CurrentDirectory = deep;
  EXPECT_FALSE(Choose());
  const std::string title = "pathname = ..." + deep.substr(deep.size() - 62);
  ASSERT_EQ(title.size(), 76u);
  EXPECT_EQ(Cells(4, 3, 78), title);
}

}  // namespace
}  // namespace velmor::testing
