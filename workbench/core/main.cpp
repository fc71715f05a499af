// velmor: the curve-fitting workbench in the terminal it was started from.

#include <cstdio>
#include <string>

#include "platform/system/printer_port.h"
#include "platform/system/sound_setting.h"
#include "platform/text/console.h"
#include "platform/text/terminal_backend.h"
#include "workbench/core/program.h"
#include "workbench/state/workbench.h"

int main() {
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
  wb.ui.Printer = &printer;
  printer.SetWaitHook([&wb] { wb.ui.HoldTypedKeys(); });
  velmor::RunVelmor(wb);
  terminal->Close(&console.Screen());
  return 0;
}
