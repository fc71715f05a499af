/*
 * Decides how pictures will be shown and builds the matching display. OpenDisplay consults the
 * setting, then the environment, then the terminal's own answers, and moves on to the next source
 * only while kind is still empty. The terminal is also asked when sixel is already settled,
 * because that output uses the register count and pixel size from the answers. Whatever is typed
 * during the queries is gathered in opened.typed for the caller.
 */
#include "platform/graphics/display_factory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "platform/graphics/null_display.h"
#include "platform/graphics/terminal_display.h"

namespace platform {

namespace {

constexpr int kAnswerTimeoutMs = 300;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // A std::string must not be built from a null pointer, so an unset variable becomes "" and is
  // then indistinguishable from one set to nothing.
  return value != nullptr ? value : "";
}

}  // namespace

TerminalAnnouncement AnnouncementFromEnvironment(int fd) {
  TerminalAnnouncement announcement;
  announcement.output_is_terminal = isatty(fd) == 1;
  announcement.term = Environment("TERM");
  announcement.term_program = Environment("TERM_PROGRAM");
  announcement.kitty_window = std::getenv("KITTY_WINDOW_ID") != nullptr;
  const std::string_view term = announcement.term;
  // TERM is matched by prefix, so screen-256color counts too; it also travels through a remote
  // login, where TMUX and STY usually do not.
  announcement.multiplexer = std::getenv("TMUX") != nullptr || std::getenv("STY") != nullptr ||
                             term.starts_with("screen") || term.starts_with("tmux");
  return announcement;
}

bool MayAskKitty(const TerminalAnnouncement& announcement) {
  return announcement.term != "linux" && !announcement.multiplexer;
}

std::optional<DisplayKind> KindFromAnnouncement(const TerminalAnnouncement& a) {
  // This comes first so that redirected output gives kNone even inside a kitty window. kNone is a
  // settled choice, unlike nullopt, so no query follows it.
  if (!a.output_is_terminal || a.term.empty() || a.term == "dumb") return DisplayKind::kNone;
  // Inside a multiplexer the outer terminal's announcement does not hold:
  // the multiplexer stands between it and the program.
  if (!a.multiplexer && (a.kitty_window || a.term == "xterm-kitty" || a.term == "xterm-ghostty" ||
                         a.term_program == "WezTerm" || a.term_program == "ghostty")) {
    return DisplayKind::kKitty;
  }
  // The Linux console has neither graphics protocol and would print the
  // kitty query as text.
  if (a.term == "linux") return DisplayKind::kSymbols;
  // The choice stays open: tmux inside a kitty window ends here, and is then probed without the
  // kitty query.
  return std::nullopt;
}

DisplayKind KindFromAnswers(const TerminalAnswers& answers) {
  // Kitty wins when the terminal reports both protocols.
  if (answers.kitty) return DisplayKind::kKitty;
  if (answers.sixel) return DisplayKind::kSixel;
  return DisplayKind::kSymbols;
}

OpenedDisplay OpenDisplay(const DisplayRequest& request) {
  OpenedDisplay opened;
  bool understood = true;
  std::optional<DisplayKind> kind = ParseDisplayKind(request.setting, understood);
  if (!understood) {
    opened.warning = request.setting_name + "=" + request.setting +
                     " is not one of sixel, kitty, symbols, none; deciding from the terminal";
  }
  const TerminalAnnouncement announcement = AnnouncementFromEnvironment(request.fd);
  if (!kind) kind = KindFromAnnouncement(announcement);

  TerminalDisplayOptions options;
  options.fd = request.fd;
  options.aspect = request.aspect;
  options.braille = request.braille;
  options.own_screen = request.own_screen;
  // A kitty, symbols or none choice skips the queries, so the pixel size and register options keep
  // their defaults.
  if (!kind || *kind == DisplayKind::kSixel) {
    // The answers come back on the terminal's input, which need not be the
    // program's standard input.
    const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    TerminalAnswers answers;
    if (tty >= 0) {
      answers = ProbeTerminal(tty, MayAskKitty(announcement), kAnswerTimeoutMs, opened.typed);
    }
    // From here on kind holds a value on every path, which the dereferences below rely on.
    if (!kind) kind = KindFromAnswers(answers);
    if (*kind == DisplayKind::kSixel) {
      options.colour_registers = answers.colour_registers > 0 ? answers.colour_registers : 256;
      // With 16 registers reported, 256 are requested; an answer of 256 is used and marked for
      // resetting, while an answer of 16 or less leaves the count at 16.
      if (tty >= 0 && answers.colour_registers > 0 && answers.colour_registers < 256) {
        const int raised = RequestColourRegisters(tty, 256, kAnswerTimeoutMs, opened.typed);
        if (raised > answers.colour_registers) {
          options.colour_registers = raised;
          options.reset_registers = true;
        }
      }
    }
    options.window_pixel_width = answers.window_pixel_width;
    options.window_pixel_height = answers.window_pixel_height;
    if (tty >= 0) close(tty);
  }

  opened.kind = *kind;
  if (*kind == DisplayKind::kNone) {
    opened.display = std::make_unique<NullDisplay>();
  } else {
    options.kind = *kind;
    opened.display = std::make_unique<TerminalDisplay>(options);
  }
  return opened;
}

}  // namespace platform
