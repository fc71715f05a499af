#pragma once
// nodra's dialogue on the standard streams: the title, the adapter and mode
// menus, the set question, the parameters of the picture, then the picture
// itself and, at the end, the report of what was painted.

#include <cstdio>
#include <string>

#include "fractal/escape_time.h"
#include "fractal/keyboard.h"
#include "fractal/nodra_state.h"
#include "fractal/picture_monitor.h"
#include "fractal/video_adapter.h"

namespace nodra {

class FrontEnd : private ColumnWatch, private Keyboard::IdleTask {
 public:
  // program_name prefixes messages on standard error; settings say how the
  // picture is counted.
  FrontEnd(Keyboard& keyboard, std::FILE* out, VideoAdapter& adapter, PictureMonitor& monitor,
           std::string program_name, PaintSettings settings = {});

  // The whole run; returns the exit status.
  int Run();

  const NodraState& State() const { return state_; }

 private:
  // How a step of the dialogue ended.
  enum class Step {
    kDone,       // go on
    kReport,     // end with the report (E while painting, end of input)
    kQuit,       // end at once, no report (E in an extended-mode menu)
    kInterrupt,  // a signal asked to end
  };

  Step ReadKey(int& key);
  Step SelectAdapter();
  Step ExtendedMenu(char menu);
  Step AskSet();
  Step EnterMandelbrotParameters();
  Step EnterJuliaParameters();
  Step AskReal(const char* prompt, double& value);
  Step AskInteger(const char* prompt, std::int16_t& value);
  Step Paint(bool julia);
  Step WaitForLowercaseC();
  int ExitReport();
  int EndOnSignal();

  void SetMode(std::uint16_t ax, std::uint16_t bx);
  void Print(const char* text);
  void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));

  bool BeforeColumn() override;
  bool HandleKey();
  void WhileWaiting() override;

  Keyboard& keyboard_;
  std::FILE* out_;
  VideoAdapter& adapter_;
  PictureMonitor& monitor_;
  std::string program_name_;
  PaintSettings settings_;
  NodraState state_;
  Step painting_end_ = Step::kDone;  // why painting stopped early
};

}  // namespace nodra
