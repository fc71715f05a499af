/*
 * Checks wildcard matching, directory searches with their numeric result codes, the current
 * directory and file deletion, against real files in a directory made for each test. The helper
 * All drives a search from FindFirst through FindNext until a code other than 0 comes back, so
 * most tests compare a whole ordered listing at once. The expectations fix the codes: 18 when
 * nothing more is found, 3 when the directory part of a path cannot be used, 5 when access is
 * refused, 2 when a file to delete is missing.
 */
#include "platform/system/directory_search.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system/file_services.h"
#include "platform/system/wildcard.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A fresh directory of data files, search files and subdirectories.
class DirectoryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp puts the real name over the X's in place.
    char name[] = "/tmp/velmor-dir-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    root_ = std::string(name) + "/";
    // Names mix upper and lower case on purpose, and the five bytes here are the size that
    // EntriesTellDirectoriesAndSizes expects.
    Write("DATA1.X_Y", "12345");
    Write("data2.x_y", "");
    Write("Other.ESD", "1\n");
    Write("notes.txt", "n");
    Write("README", "r");
    Write(".hidden.X_Y", "h");
    fs::create_directory(root_ + "OLD.X_Y");  // a directory whose name matches
    fs::create_directory(root_ + "empty");
  }
  void TearDown() override {
    // ErrorCodes takes all permissions from this directory; they must be back before remove_all
    // has to look inside it.
    chmod((root_ + "empty").c_str(), 0755);
    fs::remove_all(root_);
  }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root_ + name) << text;
  }

  // Every name a search finds, in order, and the code that ended it.
  std::vector<std::string> All(const std::string& pattern, int mask = 63, int* end = nullptr) {
    std::vector<std::string> names;
    DirectorySearch search;
    // FindFirst already delivers an entry, so the loop stores the current one before it asks for
    // the next.
    int code = search.FindFirst(pattern, mask);
    while (code == 0) {
      names.push_back(search.Entry().name);
      code = search.FindNext();
    }
    if (end != nullptr) *end = code;
    return names;
  }

  std::string root_;
};

TEST(Wildcard, MatchesAsOnThePc) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // A trailing ".*" also accepts a name without a dot, so "x.*" takes "x" but not "xy". In "**a*?"
  // the question mark needs a character after the a: "ba" has none left, while "bab" gives it the
  // last b.
  for (const Case& c : {
           Case{"*.X_Y", "data.x_y", true},
           Case{"*.X_Y", "DATA.X_Y", true},
           Case{"*.x_y", "Data.X_y", true},
           Case{"*.X_Y", "data.xy", false},
           Case{"*.X_Y", "data.x_y.bak", false},
           Case{"*.X_Y", "a.b.x_y", true},
           Case{"*.*", "README", true},
           Case{"*.*", "notes.txt", true},
           Case{"*.*", ".", true},
           Case{"*.*", "..", true},
           Case{"*.X_Y", "..", false},
           Case{"A?.ESD", "AB.ESD", true},
           Case{"A?.ESD", "A.ESD", false},
           Case{"A?.ESD", "ABC.ESD", false},
           Case{"data*", "DATA1.X_Y", true},
           Case{"*1*", "data1.x_y", true},
           Case{"*", "anything", true},
           Case{"x.*", "x", true},
           Case{"x.*", "xy", false},
           Case{"", "a", false},
           Case{"**a*?", "ba", false},
           Case{"**a*?", "bab", true},
       }) {
    EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

TEST_F(DirectoryFixture, FindsMatchesWithoutRegardToCase) {
  int end = -1;
  // The order ignores case too: by plain byte values OLD.X_Y would come before data2.x_y.
  EXPECT_EQ(All(root_ + "*.X_Y", 63, &end),
            (std::vector<std::string>{".hidden.X_Y", "DATA1.X_Y", "data2.x_y", "OLD.X_Y"}));
  EXPECT_EQ(end, 18);
  EXPECT_EQ(All(root_ + "*.esd"), (std::vector<std::string>{"Other.ESD"}));
}

TEST_F(DirectoryFixture, AllEntriesIncludeDotAndDotDotFirst) {
  EXPECT_EQ(All(root_ + "*.*"),
            (std::vector<std::string>{".", "..", ".hidden.X_Y", "DATA1.X_Y", "data2.x_y", "empty",
                                      "notes.txt", "OLD.X_Y", "Other.ESD", "README"}));
  // An empty directory still has its own entry: it is found.
  EXPECT_EQ(All(root_ + "empty/*.*"), (std::vector<std::string>{".", ".."}));
}

TEST_F(DirectoryFixture, EntriesTellDirectoriesAndSizes) {
  DirectorySearch search;
  ASSERT_EQ(search.FindFirst(root_ + "D*"), 0);
  EXPECT_EQ(search.Entry().name, "DATA1.X_Y");
  EXPECT_FALSE(search.Entry().IsDirectory());
  EXPECT_EQ(search.Entry().size, 5u);
  EXPECT_GT(search.Entry().modified, 0);
  // A new FindFirst on the same object drops the search in progress, where data2.x_y was still to
  // come.
  ASSERT_EQ(search.FindFirst(root_ + "old.x_y"), 0);
  EXPECT_TRUE(search.Entry().IsDirectory());
  EXPECT_EQ(search.FindNext(), 18);
  EXPECT_EQ(search.FindNext(), 18);  // and stays so
}

TEST_F(DirectoryFixture, MaskLeavesOutDirectoriesAndHiddenEntries) {
  // The mask adds kinds of entries to the plain files rather than selecting one kind: 0 still
  // finds the two files, and kDirectory adds OLD.X_Y but not the hidden file.
  EXPECT_EQ(All(root_ + "*.X_Y", 0), (std::vector<std::string>{"DATA1.X_Y", "data2.x_y"}));
  EXPECT_EQ(All(root_ + "*.X_Y", dos_attribute::kDirectory),
            (std::vector<std::string>{"DATA1.X_Y", "data2.x_y", "OLD.X_Y"}));
}

TEST_F(DirectoryFixture, ErrorCodes) {
  DirectorySearch search;
  EXPECT_EQ(search.FindNext(), 18);  // no search started
  EXPECT_EQ(search.FindFirst(root_ + "*.NONE"), 18);
  EXPECT_EQ(search.LastError(), 18);
  EXPECT_EQ(search.FindFirst(root_ + "missing/*.*"), 3);
  EXPECT_EQ(search.FindFirst(root_ + "notes.txt/*.*"), 3);  // not a directory
  EXPECT_EQ(search.FindFirst("/no/such/place/*.X_Y"), 3);
  // After a FindFirst that failed with 3, FindNext answers 18 and does not repeat the earlier
  // code.
  EXPECT_EQ(search.FindNext(), 18);

  chmod((root_ + "empty").c_str(), 0);
  if (geteuid() != 0) {  // the superuser may read any directory
    EXPECT_EQ(search.FindFirst(root_ + "empty/*.*"), 5);
  }
}

TEST_F(DirectoryFixture, PatternWithoutDirectoryAndTheCurrentDirectory) {
  // The working directory belongs to the whole process, so it is put back at the end for the tests
  // that follow.
  const std::string before = fs::current_path();
  ASSERT_EQ(chdir(root_.c_str()), 0);
  EXPECT_EQ(All("*.ESD"), (std::vector<std::string>{"Other.ESD"}));
  EXPECT_EQ(All("empty/*.*"), (std::vector<std::string>{".", ".."}));
  // The path is expected with a closing slash, as in root_; for the top directory that is "/"
  // alone, not doubled.
  EXPECT_EQ(CurrentDirectoryPath(), std::optional<std::string>(root_));
  ASSERT_EQ(chdir("/"), 0);
  EXPECT_EQ(CurrentDirectoryPath(), std::optional<std::string>("/"));
  ASSERT_EQ(chdir(before.c_str()), 0);
}

TEST_F(DirectoryFixture, DeletingFiles) {
  EXPECT_EQ(DeleteFileNamed(root_ + "notes.txt"), 0);
  EXPECT_FALSE(fs::exists(root_ + "notes.txt"));
  // The file is gone but its directory exists, which gives 2; in the next call the directory
  // itself is missing, which gives 3.
  EXPECT_EQ(DeleteFileNamed(root_ + "notes.txt"), 2);
  EXPECT_EQ(DeleteFileNamed(root_ + "missing/notes.txt"), 3);
  EXPECT_EQ(DeleteFileNamed(root_ + "empty"), 5);  // a directory is no file
  EXPECT_TRUE(fs::exists(root_ + "empty"));
}

}  // namespace
}  // namespace platform
