// velmor: the curve-fitting workbench in the terminal it was started from,
// or, given a command, its command-line mode for scripts.

#include <glog/logging.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/graphics/display_factory.h"
#include "platform/system/file_services.h"
#include "platform/system/printer_port.h"
#include "platform/system/sound_setting.h"
#include "platform/system/thread_setting.h"
#include "platform/text/console.h"
#include "platform/text/terminal_backend.h"
#include "platform/text/terminal_restore.h"
#include "platform/text/visible_text.h"
#include "workbench/cli/command_line.h"
#include "workbench/cli/interactive_start.h"
#include "workbench/plot/plot_display.h"
#include "workbench/session/session.h"
#include "workbench/state/workbench.h"

namespace {

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Why plots cannot be shown, for the graphics start's message.
std::string NoDisplayReason(const std::string& setting) {
  bool understood = true;
  const auto chosen = platform::ParseDisplayKind(setting, understood);
  if (chosen && *chosen == platform::DisplayKind::kNone)
    return "no graphics display (VELMOR_DISPLAY=" + setting + ")";
  return "no graphics display: this terminal cannot show pictures";
}

// A relative picture file counts from the directory velmor started in,
// whatever directory the user changes to later.
std::string PictureFile() {
  std::string path = Setting("VELMOR_PICTURE");
  if (path.empty() || path.front() == '/') return path;
  const auto here = platform::CurrentDirectoryPath();
  return here ? *here + path : path;
}

}  // namespace

int main(int argc, char** argv) {
  // The least-squares library logs its own warnings to standard error,
  // prefixed with a complaint that logging was never set up. Every outcome
  // of a fit comes back in its result and is reported by the command, so the
  // library's own lines are kept off the user's terminal (set before any
  // thread starts).
  FLAGS_minloglevel = google::GLOG_FATAL;
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (velmor::cli::IsCommand(words)) return velmor::cli::RunCommand(words, std::cout, std::cerr);
  velmor::cli::StartFile start;
  if (!words.empty()) {
    const int status = velmor::cli::PrepareStartFile(words[0], start, std::cerr);
    if (status != 0) return status;
  }

  // The terminal is asked what pictures it shows before it is taken over
  // for the text screen.
  platform::DisplayRequest request;
  request.setting = Setting("VELMOR_DISPLAY");
  request.setting_name = "VELMOR_DISPLAY";
  request.fd = STDOUT_FILENO;
  request.braille = true;      // the plots are line drawings
  request.own_screen = false;  // the text screen keeps the alternate screen
  platform::OpenedDisplay display = platform::OpenDisplay(request);
  if (!display.warning.empty()) std::fprintf(stderr, "velmor: %s\n", display.warning.c_str());
  // A thread count that is none is named once, before the text screen;
  // the search then runs on the default.
  std::string threads_warning;
  platform::ThreadsFromEnvironment("VELMOR_THREADS", threads_warning);
  if (!threads_warning.empty())
    std::fprintf(stderr, "velmor: %s\n", platform::VisibleText(threads_warning).c_str());

  std::string error;
  auto terminal = platform::OpenTerminal(error);
  if (!terminal) {
    std::fprintf(stderr, "velmor: %s\n", error.c_str());
    return 1;
  }
  platform::Console console(*terminal);
  console.SetSoundEnabled(platform::SoundEnabledFromEnvironment());
  platform::PrinterPort printer = platform::PrinterPort::FromEnvironment();
  velmor::Session wb(console);
  wb.ui.Printer = &printer;
  printer.SetWaitHook([&wb] { wb.ui.HoldTypedKeys(); });
  // A printer command still at work ends with velmor however velmor ends
  // (Ctrl-C, SIGTERM, a lost terminal), not only by Quit.
  printer.SetCommandWatch([](pid_t group) { platform::EndGroupWithProgram(group); },
                          [](pid_t group) { platform::ForgetGroup(group); });
  velmor::ConnectPlotDisplay(wb, display.display.get(), NoDisplayReason(request.setting),
                             PictureFile());
  velmor::cli::RunVelmorWithFile(wb, start);
  terminal->Close(&console.Screen());
  return 0;
}
