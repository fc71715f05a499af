// The safe save (links followed, only regular files replaced, read-only
// files refused, stale temporary files removed) and the reading that cannot
// block.
#include "platform/system/file_services.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system/system_reason.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty directory of its own. The helpers take names relative to root_, while
// the functions under test get the full path.
class SafeSave : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/velmor-save-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    root_ = std::string(name) + "/";
  }
  // Write permission on the directory comes back first, since without it an ordinary user cannot
  // remove the entries inside.
  void TearDown() override {
    ::chmod(root_.c_str(), 0700);
    fs::remove_all(root_);
  }

  // Opening for output empties a file that exists, so a test can call this again to reset the
  // contents.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root_ + name, std::ios::binary) << text;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(root_ + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Names starting with a dot are included, so a leftover temporary file shows up. Sorting is
  // needed because directory_iterator promises no order.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string root_;
};

TEST_F(SafeSave, ReplacesARegularFileKeepingItsPermissions) {
  Write("a.X_Y", "old");
  ::chmod((root_ + "a.X_Y").c_str(), 0640);
  // The mode 0640 set above is neither the 0644 a new file gets under a umask of 022 nor the 0600
  // of a private file, so finding it afterwards shows that it was carried over.
  ASSERT_TRUE(ReplaceFileContents(root_ + "a.X_Y", "new").Saved());
  EXPECT_EQ(Read("a.X_Y"), "new");
  struct stat s {};
  ASSERT_EQ(::stat((root_ + "a.X_Y").c_str(), &s), 0);
  // st_mode also holds the file type; the mask keeps only the permission bits and the three
  // special ones.
  EXPECT_EQ(s.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(), std::vector<std::string>{"a.X_Y"});
}

TEST_F(SafeSave, RootKeepsTheOwnerOfAFileItReplaces) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file away";
  Write("theirs.X_Y", "old");
  // A file that root creates belongs to user 0, so this other owner survives only if the save
  // hands the new file over.
  ASSERT_EQ(::chown((root_ + "theirs.X_Y").c_str(), 65534, 65534), 0);
  ASSERT_TRUE(ReplaceFileContents(root_ + "theirs.X_Y", "new").Saved());
  struct stat s {};
  ASSERT_EQ(::stat((root_ + "theirs.X_Y").c_str(), &s), 0);
  EXPECT_EQ(s.st_uid, 65534u);
  EXPECT_EQ(s.st_gid, 65534u);
}

TEST_F(SafeSave, ANewFileGetsTheUsualPermissions) {
  // With the umask fixed at 022 the result does not depend on who runs the test: 0666 without 022
  // is 0644. The umask is shared by the process, hence the old value is set again after the save.
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(ReplaceFileContents(root_ + "fresh.png", "png").Saved());
  ::umask(mask);
  struct stat s {};
  ASSERT_EQ(::stat((root_ + "fresh.png").c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 07777, 0644u);
}

TEST_F(SafeSave, ALinkIsFollowedToItsTargetAndStaysALink) {
  struct Case {
    const char* name;
    std::string link_text;  // what the link says
  };
  fs::create_directory(root_ + "real");
  const Case cases[] = {
      {"absolute", root_ + "real/target.X_Y"},
      {"relative", "real/target.X_Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round starts from "old" again, so the "new" of the round before cannot pass for this
    // one's. The old link has to go because create_symlink fails on a name already taken; in the
    // first round there is none, which remove accepts.
    Write("real/target.X_Y", "old");
    fs::remove(root_ + "link.X_Y");
    // The relative text counts from the directory holding the link, not from the working directory
    // of the test.
    fs::create_symlink(c.link_text, root_ + "link.X_Y");
    ASSERT_TRUE(ReplaceFileContents(root_ + "link.X_Y", "new").Saved());
    EXPECT_TRUE(fs::is_symlink(root_ + "link.X_Y"));
    EXPECT_EQ(Read("real/target.X_Y"), "new");
  }
  // A chain of links, and a link to a file not there yet, which is created.
  fs::create_symlink("link.X_Y", root_ + "second.X_Y");
  // Two steps lead to the file: second.X_Y to link.X_Y to real/target.X_Y.
  ASSERT_TRUE(ReplaceFileContents(root_ + "second.X_Y", "chained").Saved());
  EXPECT_EQ(Read("real/target.X_Y"), "chained");
  // Only the file is missing here; its directory, real, exists.
  fs::create_symlink("real/later.X_Y", root_ + "dangling.X_Y");
  ASSERT_TRUE(ReplaceFileContents(root_ + "dangling.X_Y", "born").Saved());
  EXPECT_TRUE(fs::is_symlink(root_ + "dangling.X_Y"));
  EXPECT_EQ(Read("real/later.X_Y"), "born");
  // Nothing was left beside the links.
  EXPECT_EQ(Names(), (std::vector<std::string>{"dangling.X_Y", "link.X_Y", "real", "second.X_Y"}));
}

TEST_F(SafeSave, ALoopOfLinksIsRefused) {
  fs::create_symlink("b", root_ + "a");
  fs::create_symlink("a", root_ + "b");
  const FileSaveResult result = ReplaceFileContents(root_ + "a", "x");
  // The error field carries plain errno values such as this one as well as the file_refusal codes,
  // and SystemReasonText takes both.
  EXPECT_EQ(result.error, ELOOP);
  EXPECT_TRUE(fs::is_symlink(root_ + "a"));
}

TEST_F(SafeSave, AnythingButARegularFileIsRefusedAndLeftAsItWas) {
  fs::create_directory(root_ + "dir.X_Y");
  // Nobody reads from this pipe, so an ordinary open for writing would wait and hang the test.
  ASSERT_EQ(::mkfifo((root_ + "pipe.X_Y").c_str(), 0600), 0);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = root_ + "sock.X_Y";
  // Strictly less, to leave room for the closing zero. The copy below does not write one; it comes
  // from the zeroed address.
  ASSERT_LT(socket_path.size(), sizeof address.sun_path);
  socket_path.copy(address.sun_path, socket_path.size());
  // Binding creates the socket's entry in the directory, and closing the descriptor later does not
  // remove it.
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The link leads to the pipe, so what counts is the kind of the target, not of the link.
  fs::create_symlink("pipe.X_Y", root_ + "to-pipe.X_Y");
  for (const char* name : {"dir.X_Y", "pipe.X_Y", "sock.X_Y", "to-pipe.X_Y"}) {
    SCOPED_TRACE(name);
    const FileSaveResult result = ReplaceFileContents(root_ + name, "x");
    EXPECT_EQ(result.error, file_refusal::kNotRegularFile);
    EXPECT_EQ(SystemReasonText(result.error), "not a regular file");
  }
  ::close(sock);
  EXPECT_TRUE(fs::is_directory(root_ + "dir.X_Y"));
  EXPECT_TRUE(fs::is_fifo(root_ + "pipe.X_Y"));
  EXPECT_TRUE(fs::is_socket(root_ + "sock.X_Y"));
  EXPECT_TRUE(fs::is_symlink(root_ + "to-pipe.X_Y"));
  // Still the four entries made above, so no refused save left a temporary file.
  EXPECT_EQ(Names().size(), 4u);
}

TEST_F(SafeSave, AReadOnlyFileIsRefused) {
  Write("ro.X_Y", "keep");
  ::chmod((root_ + "ro.X_Y").c_str(), 0444);
  // This runs for root as well, whom the system would let write, so the refusal has to come from
  // the file's mode and not from a failed open.
  const FileSaveResult result = ReplaceFileContents(root_ + "ro.X_Y", "new");
  EXPECT_EQ(result.error, file_refusal::kReadOnlyFile);
  EXPECT_EQ(SystemReasonText(result.error), "the file is read-only");
  EXPECT_EQ(Read("ro.X_Y"), "keep");
  EXPECT_EQ(Names(), std::vector<std::string>{"ro.X_Y"});
}

// The file itself stays writable and only its directory is closed to new entries. EACCES therefore
// shows that the save needs to create something beside the file rather than write into it.
TEST_F(SafeSave, AReadOnlyDirectoryGivesTheSystemsReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  Write("a.X_Y", "keep");
  ::chmod(root_.c_str(), 0500);
  const FileSaveResult result = ReplaceFileContents(root_ + "a.X_Y", "new");
  ::chmod(root_.c_str(), 0700);
  EXPECT_EQ(result.error, EACCES);
  EXPECT_EQ(SystemReasonText(result.error), "permission denied");
  EXPECT_EQ(Read("a.X_Y"), "keep");
}

TEST_F(SafeSave, StaleTemporariesOfThatFileAreRemovedAndNothingElse) {
  Write("run.X_Y", "old");
  // Only this one goes: the file's own prefix followed by six characters. "short" has five,
  // .other.X_Y is another file's prefix, .backup lacks the saving part, and dir123 has six
  // characters but is a directory.
  Write(".run.X_Y.saving-Ab12Cd", "left by a killed save");
  Write(".run.X_Y.saving-short", "not our pattern");
  Write(".other.X_Y.saving-Ab12Cd", "another file's");
  Write(".run.X_Y.backup", "the user's");
  fs::create_directory(root_ + ".run.X_Y.saving-dir123");
  ASSERT_TRUE(ReplaceFileContents(root_ + "run.X_Y", "new").Saved());
  EXPECT_EQ(Names(), (std::vector<std::string>{".other.X_Y.saving-Ab12Cd", ".run.X_Y.backup",
                                               ".run.X_Y.saving-dir123", ".run.X_Y.saving-short",
                                               "run.X_Y"}));
}

TEST(SystemReason, WordsForTheCommonFailures) {
  const struct {
    int error;
    const char* text;
  } cases[] = {
      {EACCES, "permission denied"},
      {EROFS, "read-only file system"},
      {ENOSPC, "disk full"},
      {EFBIG, "file size limit reached"},
      {ENOENT, "no such file or directory"},
      {file_refusal::kNotRegularFile, "not a regular file"},
      {file_refusal::kReadOnlyFile, "the file is read-only"},
  };
  for (const auto& c : cases) EXPECT_EQ(SystemReasonText(c.error), c.text) << c.error;
  // EXDEV is not among the cases above; an error without wording of its own must still give some
  // text.
  EXPECT_FALSE(SystemReasonText(EXDEV).empty());
}

// Adds nothing to the fixture; it only puts the reading tests under a suite name of their own.
class ReadingFiles : public SafeSave {};

TEST_F(ReadingFiles, ARegularFileReadsWhole) {
  Write("a.X_Y", std::string(100000, 'x'));
  InputFile file;
  ASSERT_EQ(file.Open(root_ + "a.X_Y"), 0);
  std::string all;
  std::vector<char> buffer(4096);
  // With full reads, 24 buffers bring 98304 bytes, the next one the last 1696, and one more
  // returns 0. The error is checked before the count, so that a 0 is taken for the end of the file
  // only when nothing failed.
  for (;;) {
    int error = 0;
    const std::size_t n = file.Read(buffer.data(), buffer.size(), error);
    ASSERT_EQ(error, 0);
    if (n == 0) break;
    all.append(buffer.data(), n);
  }
  EXPECT_EQ(all.size(), 100000u);
}

TEST_F(ReadingFiles, WhatIsNoRegularFileIsRefusedAtOnce) {
  // A named pipe without a writer would block an ordinary open for ever.
  ASSERT_EQ(::mkfifo((root_ + "pipe.X_Y").c_str(), 0600), 0);
  fs::create_directory(root_ + "dir.X_Y");
  for (const char* name : {"pipe.X_Y", "dir.X_Y"}) {
    InputFile file;
    EXPECT_EQ(file.Open(root_ + name), file_refusal::kNotRegularFile) << name;
  }
  // A missing file keeps the system's ENOENT, so a caller can tell it from a refusal by kind.
  InputFile missing;
  EXPECT_EQ(missing.Open(root_ + "none.X_Y"), ENOENT);
}

}  // namespace
}  // namespace platform
