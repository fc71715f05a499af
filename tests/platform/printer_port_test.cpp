/*
 * Prints through PrinterPort into a temporary directory and reads back what arrived. A setting
 * that starts with "|" names a shell command that gets the bytes, and other settings name a file.
 * The tests write, call EndJob() and only then read the result; a status of 0 means success. The
 * last test covers the sound setting, given directly and through the environment.
 */
#include "platform/system/printer_port.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system/sound_setting.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class PrinterFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so the name must be a writable array and not a pointer to
    // a literal.
    char name[] = "/tmp/velmor-lpt-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    // The slash is added here because paths are built by plain concatenation, as in root_ +
    // "LPT1.txt".
    root_ = std::string(name) + "/";
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Read(const std::string& path) {
    // Binary mode keeps "\r\n" and form feeds as they are. A file that does not exist reads as
    // empty text.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string root_;
};

TEST_F(PrinterFixture, DefaultIsAFileInTheStartDirectoryAppendedTo) {
  {
    PrinterPort port("", root_);
    EXPECT_FALSE(port.IsCommand());
    EXPECT_EQ(port.Destination(), root_ + "LPT1.txt");
    EXPECT_TRUE(port.Ready());
    EXPECT_EQ(port.Write("Line one\r\n"), 0);
    // The type selects the single-byte Write; 12 is the form feed, seen as "\f" in the text read
    // back.
    EXPECT_EQ(port.Write(std::uint8_t{12}), 0);
    EXPECT_EQ(port.EndJob(), 0);
  }
  // A setting of blanks acts like an empty one. This second port must add to the file the first
  // one left, not replace it.
  PrinterPort again("  ", root_);
  EXPECT_EQ(again.Write("more"), 0);
  again.EndJob();
  EXPECT_EQ(Read(root_ + "LPT1.txt"), "Line one\r\n\fmore");
}

TEST_F(PrinterFixture, NamedFilesRelativeAndAbsolute) {
  PrinterPort relative("listing.prn", root_);
  EXPECT_EQ(relative.Destination(), root_ + "listing.prn");
  EXPECT_EQ(relative.Write("a"), 0);
  relative.EndJob();
  PrinterPort absolute(root_ + "abs.prn", "/elsewhere/");
  EXPECT_EQ(absolute.Write("b"), 0);
  absolute.EndJob();
  EXPECT_EQ(Read(root_ + "listing.prn"), "a");
  EXPECT_EQ(Read(root_ + "abs.prn"), "b");
}

TEST_F(PrinterFixture, AFileThatCannotBeOpenedIsNotReady) {
  PrinterPort port("no/such/dir/out.prn", root_);
  EXPECT_FALSE(port.Ready());
  EXPECT_NE(port.Write("x"), 0);
  PrinterPort nothing("|", root_);
  EXPECT_TRUE(nothing.IsCommand());
  EXPECT_FALSE(nothing.Ready());
  EXPECT_NE(nothing.Write("x"), 0);
}

TEST_F(PrinterFixture, ACommandReceivesTheBytes) {
  const std::string out = root_ + "spooled.txt";
  PrinterPort port("|cat > '" + out + "'", root_);
  EXPECT_TRUE(port.IsCommand());
  ASSERT_TRUE(port.Ready());
  for (char ch : std::string("Hello\r\n")) EXPECT_EQ(port.Write(static_cast<std::uint8_t>(ch)), 0);
  EXPECT_EQ(port.Write(std::string(100000, 'x')), 0);  // more than a pipe holds
  EXPECT_EQ(port.EndJob(), 0);
  EXPECT_EQ(Read(out), "Hello\r\n" + std::string(100000, 'x'));

  // The next job starts the command afresh.
  EXPECT_EQ(port.Write("again"), 0);
  EXPECT_EQ(port.EndJob(), 0);
  // The shell's ">" empties the file, so finding "again" alone shows that a new command was
  // started.
  EXPECT_EQ(Read(out), "again");
}

TEST_F(PrinterFixture, AFailingCommandFailsItsJob) {
  PrinterPort port("|cat > /dev/null; exit 3", root_);
  // The write succeeds because cat takes the byte; the exit status 3 is known only when the
  // command ends, so EndJob() reports it.
  EXPECT_EQ(port.Write("x"), 0);
  EXPECT_NE(port.EndJob(), 0);
}

TEST_F(PrinterFixture, ACommandThatStopsReadingGivesAnErrorNotASignal) {
  PrinterPort port("|head -c 10 > /dev/null", root_);
  ASSERT_TRUE(port.Ready());
  int status = 0;
  // The pipe can take some data even after head has gone, so one write might still succeed. The
  // loop stops at the first error and gives up after 50 writes of 65536 bytes.
  for (int i = 0; i < 50 && status == 0; ++i) status = port.Write(std::string(65536, 'y'));
  EXPECT_NE(status, 0);  // the broken pipe, while this process lives on
  EXPECT_TRUE(port.Ready());
  port.EndJob();
}

// The process of pid has ended (gone, or a zombie no one reaps).
bool Ended(pid_t pid) {
  // Signal 0 delivers nothing and only tests that the process exists. A zombie still passes, hence
  // the look at its state below.
  if (::kill(pid, 0) != 0) return true;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  // The third field is the state, as in "1234 (sleep) S". Counting by blanks works only for
  // process names without blanks.
  for (int k = 0; k < 3 && stat >> field; ++k) {
  }
  return field == "Z";
}

TEST_F(PrinterFixture, ACommandThatDoesNotFinishTimesOutAndIsEndedAtTheEnd) {
  const std::string pid_file = root_ + "grandchild";
  pid_t command = -1;
  pid_t grandchild = -1;
  int waits = 0;
  {
    // The spooler reads nothing and never ends; it even starts another
    // process of its own.
    PrinterPort port("|sleep 100 & echo $! > '" + pid_file + "'; sleep 100", root_);
    port.SetJobEndTimeout(200);
    port.SetWaitHook([&waits] { ++waits; });
    ASSERT_EQ(port.Write("a page"), 0);
    EXPECT_EQ(port.EndJob(), ETIMEDOUT);
    EXPECT_GT(waits, 5);  // the program could read its keys meanwhile
    const std::vector<pid_t> running = port.RunningCommands();
    ASSERT_EQ(running.size(), 1u);
    command = running[0];
    // The shell writes the file in its own time, so this waits up to 200 times 10 ms. A missing or
    // empty file leaves the number at 0 or below.
    for (int i = 0; i < 200 && grandchild <= 0; ++i) {
      std::ifstream(pid_file) >> grandchild;
      if (grandchild <= 0) ::usleep(10000);
    }
    ASSERT_GT(grandchild, 0);
    // Timing out ends only the wait; both processes run on until the port is destroyed.
    EXPECT_FALSE(Ended(command));
    EXPECT_FALSE(Ended(grandchild));
    // The next job starts afresh.
    EXPECT_EQ(port.Write("next"), 0);
    EXPECT_EQ(port.RunningCommands().size(), 2u);
  }
  EXPECT_TRUE(Ended(command));
  // The grandchild is not this process's child and cannot be waited for, so it is polled for about
  // a second.
  for (int i = 0; i < 100 && !Ended(grandchild); ++i) ::usleep(10000);
  EXPECT_TRUE(Ended(grandchild));
}

TEST(SoundSetting, OffSilences) {
  struct Case {
    const char* value;
    bool on;
  };
  for (const Case& c : {Case{"off", false}, Case{"OFF", false}, Case{"0", false}, Case{"no", false},
                        Case{"False", false}, Case{"on", true}, Case{"", true}, Case{"1", true}}) {
    EXPECT_EQ(SoundSettingOn(c.value), c.on) << c.value;
  }
  setenv("VELMOR_SOUND", "off", 1);
  EXPECT_FALSE(SoundEnabledFromEnvironment());
  // Removes the variable so it does not reach later tests; unset counts as on.
  unsetenv("VELMOR_SOUND");
  EXPECT_TRUE(SoundEnabledFromEnvironment());
}

}  // namespace
}  // namespace platform
