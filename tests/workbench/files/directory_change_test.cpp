// Directory Change: the hint box, the path prompt and what each answer does
// to CurrentDirectory.

#include "workbench/files/directory_change.h"

#include <filesystem>
#include <string>

#include "files_fixture.h"

namespace velmor::testing {
namespace {

namespace key = platform::key;

class DirectoryChangeTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    Directory("sub");
    File("sub/A.X_Y");
    Directory("empty");
    Directory(
        "donn\xC3\xA9"
        "es");
    File("AB.X_Y");
    // The program's own current directory is the fixture's; CurrentDirectory
    // starts somewhere else.
    std::filesystem::current_path(root);
    program_directory = std::filesystem::canonical(root).string() + "/";
    wb.CurrentDirectory = "/elsewhere/";
    console.Screen().GotoXY(10, 5);  // where the Files menu left the cursor
  }
  bool Change() {
    return Runs([&] { DirectoryChange(wb); });
  }
  std::string program_directory;
};

TEST_F(DirectoryChangeTest, ShowsTheHintBelowTheCursorAndAsksForAPath) {
  EXPECT_FALSE(Change());
  EXPECT_EQ(Cells(6, 11, 13), "┌──");
  EXPECT_EQ(Cells(6, 41, 42), "─┐");
  EXPECT_EQ(Cells(7, 11, 42), "│     Simply Hit Return        │");
  EXPECT_EQ(Cells(8, 11, 42), "│ To Choose Original Directory │");
  EXPECT_EQ(Cells(9, 11, 11), "└");
  // A solid box from column 20 would pass the edge: it is pushed to 2..80.
  EXPECT_EQ(Cells(16, 1, 3), " ▄▄");
  EXPECT_EQ(Cells(16, 80, 80), "▄");
  EXPECT_EQ(Cells(17, 2, 27), "█ Input Directory Path :  ");
  EXPECT_EQ(Cells(17, 80, 80), "█");
  EXPECT_EQ(console.Screen().CursorColumn(), 27);
  EXPECT_EQ(console.Screen().CursorRow(), 17);
}

struct AnswerCase {
  const char* name;
  std::string typed;      // "@" stands for the fixture's directory
  int key;                // the key that ends the answer
  std::string directory;  // "@" as above; "!" the program's directory
  int bells;
};

class Answers : public DirectoryChangeTest, public ::testing::WithParamInterface<AnswerCase> {
 protected:
  std::string Expand(const std::string& text) const {
    if (text == "!") return program_directory;
    if (!text.empty() && text[0] == '@') return root + text.substr(1);
    return text;
  }
};

TEST_P(Answers, SetCurrentDirectoryOrBeep) {
  const AnswerCase& c = GetParam();
  Type(Expand(c.typed));
  Key(c.key);
  ASSERT_TRUE(Change());
  EXPECT_EQ(wb.CurrentDirectory, Expand(c.directory));
  EXPECT_EQ(backend.Bells(), c.bells);
  // The prompt is gone and no message is shown.
  for (int r = 16; r <= 18; ++r) EXPECT_EQ(Cells(r, 2, 80), std::string(79, ' ')) << r;
  EXPECT_EQ(Cells(7, 13, 33), "    Simply Hit Return");
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Answers,
    ::testing::Values(AnswerCase{"EnterAlone", "", key::kEnter, "!", 0},
                      AnswerCase{"EscAfterTyping", "@sub", key::kEsc, "!", 0},
                      AnswerCase{"AbsoluteGetsItsSlash", "@sub", key::kEnter, "@sub/", 0},
                      AnswerCase{"AbsoluteWithSlash", "@sub/", key::kEnter, "@sub/", 0},
                      AnswerCase{"RelativeStaysRelative", "sub", key::kEnter, "sub/", 0},
                      AnswerCase{"NotUpperCased", "@SUB", key::kEnter, "/elsewhere/", 1},
                      AnswerCase{"EmptySubdirectory", "@empty", key::kEnter, "@empty/", 0},
                      AnswerCase{"Root", "/", key::kEnter, "/", 0},
                      AnswerCase{"Missing", "@missing", key::kEnter, "/elsewhere/", 1},
                      AnswerCase{"AFileIsNoDirectory", "@AB.X_Y", key::kEnter, "/elsewhere/", 1},
                      // é typed at the keyboard arrives as its code-page-437 code.
                      AnswerCase{"TypedGlyphsSpellTheNameOnDisk",
                                 "@donn\x82"
                                 "es",
                                 key::kEnter,
                                 "@donn\xC3\xA9"
                                 "es/",
                                 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(DirectoryChangeTest, EmptyAnswerAtTheRootGivesOneSlash) {
  std::filesystem::current_path("/");
  Key(key::kEnter);
  ASSERT_TRUE(Change());
  EXPECT_EQ(wb.CurrentDirectory, "/");
}

}  // namespace
}  // namespace velmor::testing
