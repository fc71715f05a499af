// nodra and nodra87: paint a Mandelbrot or Julia set on an emulated video
// adapter, shown in the terminal, after a dialogue on the standard streams.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fractal/float_model.h"
#include "fractal/front_end.h"
#include "fractal/input_stream.h"
#include "fractal/interruption.h"
#include "fractal/keyboard.h"
#include "fractal/picture_monitor.h"
#include "fractal/thread_setting.h"
#include "fractal/video_adapter.h"
#include "platform/graphics/display_factory.h"

namespace {

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

int main() {
  const std::string program = nodra::kCoprocessorBuild ? "nodra87" : "nodra";
  nodra::Interruption interruption;
  nodra::InputStream input(STDIN_FILENO, &interruption);
  nodra::Keyboard keyboard(input, &interruption);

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
  paint.threads =
      nodra::ThreadsFromSetting(Setting("NODRA_THREADS"), nodra::AvailableCores(), threads_warning);
  if (!threads_warning.empty())
    std::fprintf(stderr, "%s: %s\n", program.c_str(), threads_warning.c_str());

  nodra::VideoAdapter adapter;
  nodra::PictureMonitor monitor(*display.display, &interruption, Setting("NODRA_PICTURE"));
  nodra::FrontEnd front_end(keyboard, stdout, adapter, monitor, &interruption, program, paint);
  const int status = front_end.Run();
  std::fflush(stdout);
  return status;
}
