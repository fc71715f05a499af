// nodra and nodra87: paint a Mandelbrot or Julia set on an emulated video
// adapter, shown in the terminal, after a dialogue on the standard streams.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "fractal/float_model.h"
#include "fractal/front_end.h"
#include "fractal/input_stream.h"
#include "fractal/keyboard.h"
#include "fractal/picture_monitor.h"
#include "fractal/usage_text.h"
#include "fractal/video_adapter.h"
#include "fractal/worker_crew.h"
#include "platform/graphics/display_factory.h"
#include "platform/system/thread_setting.h"
#include "platform/text/terminal_restore.h"
#include "platform/text/visible_text.h"

namespace {

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = nodra::kCoprocessorBuild ? "nodra87" : "nodra";
  // The dialogue takes every answer from the standard input; the words on
  // the command line only ask for the version or a short help.
  if (argc > 1) {
    const std::string word = argv[1];
    if (argc == 2 && word == "--version") {
      std::printf("%s %s\n", program.c_str(), SUITE_VERSION);
      return 0;
    }
    if (argc == 2 && (word == "--help" || word == "-h")) {
      std::printf("%s", nodra::UsageText(program).c_str());
      return 0;
    }
    std::fprintf(stderr, "%s: unknown argument \"%s\" (see %s --help)\n", program.c_str(),
                 word.c_str(), program.c_str());
    return 1;
  }
  nodra::InputStream input(STDIN_FILENO);
  nodra::Keyboard keyboard(input);
  // Every way out puts the terminal back; Ctrl-C, SIGTERM and SIGHUP ask
  // for an orderly end (the picture saved), which the program takes at its
  // next key read or column; a file-size limit fails the picture's save
  // instead of ending the program.
  platform::TerminalModes modes = keyboard.RestoreModes();
  modes.output_fd = STDOUT_FILENO;
  modes.orderly_end = true;
  std::string restore_error;
  if (!platform::ArmTerminalRestore(modes, restore_error))
    std::fprintf(stderr, "%s: %s\n", program.c_str(), restore_error.c_str());

  platform::DisplayRequest request;
  request.setting = Setting("NODRA_DISPLAY");
  request.fd = STDOUT_FILENO;
  platform::OpenedDisplay display = platform::OpenDisplay(request);
  if (!display.warning.empty())
    std::fprintf(stderr, "%s: %s\n", program.c_str(), display.warning.c_str());
  // Keys typed while the terminal was asked belong to the dialogue.
  if (input.IsTerminal()) input.Unread(display.typed);

  nodra::PaintSettings paint;
  std::string threads_warning;
  paint.threads = platform::ThreadsFromEnvironment("NODRA_THREADS", threads_warning);
  if (!threads_warning.empty())
    std::fprintf(stderr, "%s: %s\n", program.c_str(),
                 platform::VisibleText(threads_warning).c_str());
  // The workers are started once, before the dialogue, and serve every
  // painting beside the painter's own thread.
  const std::unique_ptr<nodra::WorkerCrew> crew = nodra::KeepWorkers(paint);

  nodra::VideoAdapter adapter;
  nodra::PictureMonitor monitor(*display.display, Setting("NODRA_PICTURE"));
  nodra::FrontEnd front_end(keyboard, stdout, adapter, monitor, program, paint);
  const int status = front_end.Run();
  std::fflush(stdout);
  platform::DisarmTerminalRestore();
  return status;
}
