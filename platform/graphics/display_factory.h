#pragma once
// Choosing how pictures are shown: by a setting (NODRA_DISPLAY, and later
// VELMOR_...) or, without one, from what the terminal announces in the
// environment and answers to queries.

#include <memory>
#include <string>

#include "platform/graphics/display.h"
#include "platform/graphics/display_kind.h"
#include "platform/graphics/terminal_probe.h"

namespace platform {

// What the environment says about the terminal.
struct TerminalAnnouncement {
  bool output_is_terminal = false;
  std::string term;           // TERM
  std::string term_program;   // TERM_PROGRAM
  bool kitty_window = false;  // KITTY_WINDOW_ID is set
  // The program runs inside a terminal multiplexer (TMUX or STY set, or a
  // TERM of screen or tmux).
  bool multiplexer = false;
};

TerminalAnnouncement AnnouncementFromEnvironment(int fd);

// Whether the kitty graphics query may be sent. Multiplexers take the
// string sequence it travels in for a title (tmux's pane title, screen's
// hard status line) and the Linux console prints it, so none of them is
// asked.
bool MayAskKitty(const TerminalAnnouncement& announcement);

// Whether the announcement alone settles the choice (no queries needed).
std::optional<DisplayKind> KindFromAnnouncement(const TerminalAnnouncement& announcement);
// The choice from the terminal's answers, when the announcement did not
// settle it.
DisplayKind KindFromAnswers(const TerminalAnswers& answers);

struct DisplayRequest {
  std::string setting;                         // the setting's value; "" or "auto" to decide
  std::string setting_name = "NODRA_DISPLAY";  // for the warning text
  int fd = 1;                                  // the terminal output
  double aspect = 4.0 / 3.0;                   // as the picture should be seen
  bool braille = false;                        // character mode in braille dots (line drawings)
  bool own_screen = true;                      // see TerminalDisplayOptions::own_screen
};

struct OpenedDisplay {
  std::unique_ptr<Display> display;
  DisplayKind kind = DisplayKind::kNone;
  // Bytes the user typed while the terminal was being asked, in order; they
  // belong to the program's keyboard input.
  std::string typed;
  // A line to tell the user when the setting was not understood, else "".
  std::string warning;
};

OpenedDisplay OpenDisplay(const DisplayRequest& request);

}  // namespace platform
