// velmor: the curve-fitting workbench in the terminal it was started from,
// or, given a command, its command-line mode for scripts.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "platform/system/printer_port.h"
#include "platform/system/sound_setting.h"
#include "platform/text/console.h"
#include "platform/text/terminal_backend.h"
#include "workbench/cli/command_line.h"
#include "workbench/cli/interactive_start.h"
#include "workbench/state/workbench.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  // A command runs before the terminal is opened, and its result becomes the exit status.
  if (velmor::cli::IsCommand(words)) return velmor::cli::RunCommand(words, std::cout, std::cerr);
  velmor::cli::StartFile start;
  if (!words.empty()) {
    // The file is checked before the terminal is opened, so that a message about it goes to plain
    // stderr.
    const int status = velmor::cli::PrepareStartFile(words[0], start, std::cerr);
    if (status != 0) return status;
  }

  std::string error;
  auto terminal = platform::OpenTerminal(error);
  if (!terminal) {
    std::fprintf(stderr, "velmor: %s\n", error.c_str());
    return 1;
  }
  platform::Console console(*terminal);
  console.SetSoundEnabled(platform::SoundEnabledFromEnvironment());
  platform::PrinterPort printer = platform::PrinterPort::FromEnvironment();
  velmor::Workbench wb(console);
  // The toolkit gets a pointer, so printer is declared before wb and outlives it.
  wb.ui.Printer = &printer;
  // The hook holds wb by reference and is usable only while wb lives.
  printer.SetWaitHook([&wb] { wb.ui.HoldTypedKeys(); });
  velmor::cli::RunVelmorWithFile(wb, start);
  // The console still exists here, so its last screen can be handed over as the terminal closes.
  terminal->Close(&console.Screen());
  return 0;
}
