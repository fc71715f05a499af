#pragma once
// The one way the programs put a terminal into reading key by key.

#include <termios.h>

namespace platform {

// The modes from `saved` for reading key by key: no line editing, no echo,
// no extended input processing; Ctrl-C, Ctrl-\ and Ctrl-Z keep their
// signals. A full-screen program (whole_screen) also takes every byte as
// typed (no CR translation, no flow control, 8-bit characters) and writes
// its own line ends (no output processing). A read waits for min_bytes
// bytes (0: it returns at once with what there is).
termios KeyByKeyModes(const termios& saved, bool whole_screen, cc_t min_bytes = 1);

}  // namespace platform
