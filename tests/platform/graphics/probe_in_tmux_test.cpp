// The start-up probe run in a real tmux: tmux takes the string sequences it
// does not know for a title, so a probe that asked it everything would leave
// its query in the pane's title. Skipped where tmux is not installed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

class TmuxSession {
 public:
  TmuxSession() : tmux_("tmux -L velmor-probe-" + std::to_string(getpid()) + " -f /dev/null ") {}
  ~TmuxSession() { Output(tmux_ + "kill-server 2>/dev/null"); }
  std::string Run(const std::string& words) { return Output(tmux_ + words + " 2>&1"); }

 private:
  std::string tmux_;
};

TEST(ProbeInTmuxTest, LeavesThePaneTitleAndTheScreenAsTheyWere) {
  if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "no tmux";
  TmuxSession tmux;
  // The probe waits for a line, so that the title is set before it runs.
  const std::string program = std::string("sh -c 'read x; ") + DISPLAY_PROBE_PATH + "; read y'";
  tmux.Run("new-session -d -x 80 -y 25 \"" + program + "\"");
  tmux.Run("select-pane -T before-the-probe");
  ASSERT_EQ(tmux.Run("display -p '#{pane_title}'"), "before-the-probe\n");
  tmux.Run("send-keys Enter");
  std::string screen;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (screen.find("probed: ") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    screen = tmux.Run("capture-pane -p");
  }
  ASSERT_NE(screen.find("probed: "), std::string::npos) << screen;
  EXPECT_EQ(tmux.Run("display -p '#{pane_title}'"), "before-the-probe\n");
  // Nothing but the program's own line is on the screen.
  std::string seen;
  std::size_t start = 0;
  while (start < screen.size()) {
    std::size_t end = screen.find('\n', start);
    if (end == std::string::npos) end = screen.size();
    const std::string line = screen.substr(start, end - start);
    if (line.find_first_not_of(' ') != std::string::npos) seen += line + "\n";
    start = end + 1;
  }
  EXPECT_EQ(seen.rfind("probed: ", 0), 0u) << seen;
  EXPECT_EQ(seen.find('\n'), seen.size() - 1) << seen;
}

}  // namespace
