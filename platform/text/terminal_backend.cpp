#include "platform/text/terminal_backend.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/text/date_setting.h"
#include "platform/text/raw_mode.h"
#include "platform/text/terminal_restore.h"

namespace platform {
namespace {

// Alternate screen on, autowrap off (the last cell of the bottom row must
// not scroll), cursor hidden until a frame places it, plain colours, clear.
constexpr std::string_view kEnter = "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[0m\x1b[2J";
// Plain colours, cursor and autowrap back, and the alternate screen left.
// It is cleared first, for terminals without one (the Linux console), so
// the program's screen does not stay under the shell's prompt.
constexpr std::string_view kLeave = "\x1b[0m\x1b[?25h\x1b[?7h\x1b[H\x1b[2J\x1b[?1049l";

using Clock = std::chrono::steady_clock;

std::string ErrorText(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

std::unique_ptr<TerminalBackend> OpenTerminal(std::string& error) {
  return OpenTerminalOn(STDIN_FILENO, STDOUT_FILENO, error);
}

std::unique_ptr<TerminalBackend> OpenTerminalOn(int input_fd, int output_fd, std::string& error) {
  if (!isatty(input_fd)) {
    error = "standard input is not a terminal";
    return nullptr;
  }
  if (!isatty(output_fd)) {
    error = "standard output is not a terminal";
    return nullptr;
  }
  const char* term = std::getenv("TERM");
  if (term != nullptr && std::string_view(term) == "dumb") {
    error = "the terminal (TERM=dumb) cannot show a full screen";
    return nullptr;
  }
  TerminalModes modes;
  modes.input_fd = input_fd;
  modes.output_fd = output_fd;
  if (tcgetattr(input_fd, &modes.saved) != 0) {
    error = ErrorText("cannot read the terminal's modes");
    return nullptr;
  }
  modes.raw = KeyByKeyModes(modes.saved, true);
  modes.enter = kEnter;
  modes.leave = kLeave;
  int wake[2];
  if (pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0) {
    error = ErrorText("cannot create a pipe");
    return nullptr;
  }
  modes.wake_fd = wake[1];
  if (!ArmTerminalRestore(modes, error)) {
    close(wake[0]);
    close(wake[1]);
    return nullptr;
  }
  if (tcsetattr(input_fd, TCSADRAIN, &modes.raw) != 0) {
    error = ErrorText("cannot set the terminal's modes");
    DisarmTerminalRestore();
    close(wake[0]);
    close(wake[1]);
    return nullptr;
  }
  std::unique_ptr<TerminalBackend> backend(
      new TerminalBackend(input_fd, output_fd, wake[0], wake[1]));
  backend->WriteAll(std::string(kEnter));
  return backend;
}

TerminalBackend::TerminalBackend(int input_fd, int output_fd, int wake_read, int wake_write)
    : input_fd_(input_fd),
      output_fd_(output_fd),
      wake_read_(wake_read),
      wake_write_(wake_write),
      size_(QuerySize()),
      fixed_date_(DateSettingFromEnvironment()) {}

TerminalBackend::~TerminalBackend() {
  Close(nullptr);
}

// Clearing open_ first makes a second call do nothing, so the destructor may follow an explicit
// Close. The final screen is written after the restore, because leaving clears the screen and
// would wipe it. Disarming comes before the pipe is closed, since the armed modes hold its write
// end.
void TerminalBackend::Close(const TextScreen* final_screen) {
  if (!open_) return;
  open_ = false;
  RestoreTerminalNow();
  DisarmTerminalRestore();
  if (final_screen != nullptr)
    WriteAll(TerminalRenderer::PrintedRows(*final_screen, QuerySize().columns));
  close(wake_read_);
  close(wake_write_);
}

TerminalSize TerminalBackend::QuerySize() const {
  winsize ws{};
  // A terminal may report 0 columns or rows; the default TerminalSize stands in for that as well
  // as for a failed call.
  if (ioctl(output_fd_, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0)
    return TerminalSize{};
  return TerminalSize{ws.ws_col, ws.ws_row};
}

void TerminalBackend::WriteAll(const std::string& bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    // A write may take only part of the bytes, so the loop moves on by what was accepted. When the
    // terminal is not ready, poll waits up to 100 ms before the next try.
    const ssize_t n = write(output_fd_, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        pollfd out{output_fd_, POLLOUT, 0};
        poll(&out, 1, 100);
        continue;
      }
      return;  // the terminal is gone; reading from it will tell
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
}

void TerminalBackend::Draw() {
  if (!open_ || !have_screen_ || cover_) return;
  const std::string out = renderer_.Render(shown_, size_);
  if (!out.empty()) WriteAll(out);
}

// Several wake-ups waiting in the pipe lead to one redraw. The renderer is invalidated because
// what it believes to be on the terminal may no longer be there, so the next frame has to be drawn
// in full.
void TerminalBackend::TakeWakeUps() {
  if (!open_) return;
  char drain[64];
  bool woken = false;
  while (read(wake_read_, drain, sizeof drain) > 0) woken = true;
  if (!woken) return;
  size_ = QuerySize();
  renderer_.Invalidate();
  if (cover_) {
    cover_();
    return;
  }
  Draw();
}

void TerminalBackend::Cover(std::function<void()> redraw) {
  cover_ = redraw ? std::move(redraw) : [] {};
}

void TerminalBackend::Uncover() {
  if (!cover_) return;
  cover_ = nullptr;
  renderer_.Invalidate();
  Draw();
}

void TerminalBackend::Present(const TextScreen& screen) {
  if (!open_) return;
  // Stored before the wake-ups are taken, so that a redraw made there shows this screen and not
  // the one before.
  shown_ = screen;
  have_screen_ = true;
  TakeWakeUps();  // after a resize this already draws the new screen in full
  Draw();
}

void TerminalBackend::HangUp() {
  if (open_) {
    open_ = false;
    RestoreTerminalNow();
    DisarmTerminalRestore();
  }
  EndNamedGroupsNow();  // the handler that would is gone
  raise(SIGHUP);
  std::_Exit(128 + SIGHUP);  // SIGHUP was ignored: there is still no terminal
}

void TerminalBackend::ReadInput() {
  char buffer[256];
  const ssize_t n = read(input_fd_, buffer, sizeof buffer);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  // Both end of input and a read error end here. The lines below rely on HangUp not returning,
  // since a negative n would turn into a huge length.
  if (n <= 0) HangUp();
  decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
  last_byte_ = Clock::now();
  // Keys typed while the screen cannot be seen would act blindly (a picture
  // covering it is seen at any size).
  if (renderer_.ShowingEnlargeMessage() && !cover_) decoder_.DiscardCodes();
}

// Milliseconds until a held-back sequence counts as typed keys, or -1 when nothing is held, which
// poll takes as waiting without limit. With the 50 ms timeout, 20 ms of waiting leaves 30, and 70
// ms gives 0.
int TerminalBackend::EscapeTimeLeft() const {
  if (!decoder_.Partial()) return -1;
  const auto waited =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - last_byte_).count();
  return static_cast<int>(std::max<long long>(0, KeyDecoder::kEscapeTimeoutMs - waited));
}

bool TerminalBackend::KeyWaiting() {
  if (!open_) return false;
  TakeWakeUps();
  for (;;) {
    pollfd in{input_fd_, POLLIN, 0};
    // A zero timeout only asks whether input is there, so the loop takes in what has arrived and
    // never waits.
    if (poll(&in, 1, 0) <= 0 || (in.revents & (POLLIN | POLLHUP | POLLERR)) == 0) break;
    ReadInput();
  }
  // A lone ESC is reported only by a call made after its timeout has run out; until then it does
  // not count as a waiting key.
  if (EscapeTimeLeft() == 0) decoder_.Timeout();
  return decoder_.HasCode();
}

int TerminalBackend::NextKeyCode() {
  if (!open_) return 27;  // nothing more can be typed: Esc, so menus close
  for (;;) {
    if (decoder_.HasCode()) return decoder_.NextCode();
    const int timeout = EscapeTimeLeft();
    if (timeout == 0) {
      decoder_.Timeout();
      continue;
    }
    // The wake pipe is watched along with the input, so the screen is redrawn after a resize even
    // while no key is pressed.
    pollfd fds[2] = {{input_fd_, POLLIN, 0}, {wake_read_, POLLIN, 0}};
    const int ready = poll(fds, 2, timeout);
    if (ready < 0) continue;  // interrupted by a signal
    // Only a limited wait can end with nothing ready, so a partial sequence is pending here and
    // has now run out of time.
    if (ready == 0) {
      decoder_.Timeout();
      continue;
    }
    if (fds[1].revents != 0) TakeWakeUps();
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) ReadInput();
  }
}

void TerminalBackend::Bell() {
  if (open_) WriteAll("\a");
}

// The deadline is fixed once, so wake-ups and interrupted polls do not lengthen the wait: each
// round works out again what is left. With 1.2 ms to go, poll is given 2. Zero or a negative time
// returns at once.
void TerminalBackend::Sleep(int milliseconds) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    // Rounded up, so the wait is never cut short by a fraction of a millisecond.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return;
    if (!open_) {
      usleep(static_cast<useconds_t>(left * 1000));
      continue;
    }
    pollfd wake{wake_read_, POLLIN, 0};
    if (poll(&wake, 1, static_cast<int>(left)) > 0) TakeWakeUps();
  }
}

CalendarDate TerminalBackend::Today() {
  // The setting is read once, in the constructor, so later changes to the environment have no
  // effect. Now() takes the system clock even when the date is fixed.
  return fixed_date_ ? *fixed_date_ : SystemDate();
}

TimeOfDay TerminalBackend::Now() {
  return SystemTime();
}

}  // namespace platform
