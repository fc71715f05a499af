/*
 * Takes one run from the title to the exit status: the menus and prompts fill state_, the painter
 * works from it, and the report prints it back. Every stage returns a Step, and a value other than
 * kDone passes up through the callers to Run, which chooses the ending. While a picture is
 * painted, the painter calls back here before each column, and a waiting key read calls back too,
 * so keys, end requests and the monitor are served between other work. The text mode found at the
 * start is put back by both endings that can follow a painting.
 */
#include "fractal/front_end.h"

#include <csignal>
#include <cstdarg>

#include "fractal/float_model.h"
#include "fractal/number_scanner.h"
#include "fractal/video_bios.h"
#include "platform/text/terminal_restore.h"
#include "platform/text/upper_case.h"

namespace nodra {

namespace {

constexpr char kTitle[] = " Nodra - Mandelbrot and Julia sets\n";
constexpr char kCoprocessorLine[] = "  this version requires an 8087 Math coprocesser\n\n";

constexpr char kEnterPrompt[] = " Enter : ";

// One line of a menu: the key that picks it, the picture size and colour count that go into state_
// for the painter, and the register values Paint later hands to SetVideoMode.
struct ModeChoice {
  char key;
  std::int16_t width, height, colours;
  std::uint16_t ax, bx;
};

// Standard adapters of the main menu; BX stays as it is.
constexpr ModeChoice kStandardModes[] = {
    {'C', 320, 200, 4, 0x04, 0},
    {'E', 640, 350, 16, 0x10, 0},
    {'V', 320, 200, 256, 0x13, 0},
};

// The tables decide which keys work; the menu texts below are only printed. A mode added or
// removed here needs the same change in its text.
constexpr ModeChoice kOrchidModes[] = {
    {'1', 640, 350, 256, 0x2D, 0}, {'2', 640, 400, 256, 0x5E, 0}, {'3', 640, 480, 256, 0x2E, 0},
    {'4', 720, 512, 256, 0x2F, 0}, {'5', 800, 600, 256, 0x30, 0}, {'6', 640, 350, 16, 0x10, 0},
    {'7', 640, 480, 16, 0x12, 0},  {'8', 800, 600, 16, 0x29, 0},  {'9', 960, 720, 16, 0x36, 0},
    {'0', 1024, 768, 16, 0x37, 0},
};

// The gaps in the keys follow the menu text: 1 or 4 finds no entry here and is ignored.
constexpr ModeChoice kParadiseModes[] = {
    {'2', 640, 400, 256, 0x5E, 0},
    {'3', 640, 480, 256, 0x5F, 0},
    {'7', 640, 480, 16, 0x12, 0},
    {'8', 800, 600, 16, 0x58, 0},
};

// These entries share AX 0x6F05 and differ in BX, except key 7, which has AX 0x12 and BX 0. So
// both registers must be stored for the chosen entry.
constexpr ModeChoice kVideo7Modes[] = {
    {'2', 640, 400, 256, 0x6F05, 0x66}, {'3', 640, 480, 256, 0x6F05, 0x67},
    {'5', 800, 600, 256, 0x6F05, 0x69}, {'7', 640, 480, 16, 0x12, 0},
    {'8', 800, 600, 16, 0x6F05, 0x62},  {'0', 1024, 768, 16, 0x6F05, 0x65},
};

constexpr char kMainMenu[] =
    " Select video adapter to use\n"
    "  C  for CGA 4 color 320x200 images\n"
    "  E  for EGA 16 color 640x350 images\n"
    "  V  for VGA 256 color 320x200 images\n"
    "  O  for Orchid VGA extended modes\n"
    "  P  for Paradise/AST VGA extended modes\n"
    "  7  for Video 7 VGA extended modes\n";

constexpr char kOrchidMenu[] =
    "Orchid VGA extended modes\n"
    "\n"
    "  1   VGA 640x350 x256 colors\n"
    "  2   VGA 640x400 x256 colors\n"
    "  3   VGA 640x480 x256 colors\n"
    "  4   VGA 720x512 x256 colors\n"
    "  5   VGA 800x600 x256 colors\n"
    "  6   EGA 640x350 x16 colors\n"
    "  7   EGA 640x480 x16 colors\n"
    "  8   EGA 800x600 x16 colors\n"
    "  9   EGA 960x720 x16 colors\n"
    "  0   EGA 1024x768 x16 colors\n"
    "   E to exit\n";

constexpr char kParadiseMenu[] =
    " Paradise/AST VGA extended modes\n"
    "\n"
    "  2  VGA 640x400x 256 colors\n"
    "  3  VGA 640x480x 256 colors\n"
    "  7  EGA 640x480x 16 colors\n"
    "  8  EGA 800x600x 16 colors\n"
    "   E to exit\n";

constexpr char kVideo7Menu[] =
    " Video 7 VGA extended modes\n"
    "\n"
    "  The Video 7 board must be set to switching mode for these modes\n"
    "\n"
    "  E  to exit and set board switches\n"
    "\n"
    "  2  VGA 640x400x 256 colors\n"
    "  3  VGA 640x480x 256 colors\n"
    "  5  VGA 800x600x 256 colors\n"
    "  7  EGA 640x480x 16 colors\n"
    "  8  EGA 800x600x 16 colors\n"
    "  0  EGA 1024x768x 16 colors\n";

constexpr char kExit[] = "  Exit \n\n";
constexpr char kVideo7Exit[] = "  Exit and set board to switching mode\n\n";

constexpr char kSetQuestion[] =
    " \n"
    "\n"
    "Would you like a  Julia set\n"
    "  or a             Mandelbrot set\n"
    " enter   J  or  M :";

constexpr char kMaxIterationsPrompt[] = " enter Maximum Interations (an integer) : ";
constexpr char kModulusPrompt[] = " Enter Modulus [usually 4] : ";

char Upper(int key) {
  return static_cast<char>(platform::UpperCase(key));
}

}  // namespace

FrontEnd::FrontEnd(Keyboard& keyboard, std::FILE* out, VideoAdapter& adapter,
                   PictureMonitor& monitor, std::string program_name, PaintSettings settings)
    : keyboard_(keyboard),
      out_(out),
      adapter_(adapter),
      monitor_(monitor),
      program_name_(std::move(program_name)),
      settings_(settings) {}

void FrontEnd::Print(const char* text) {
  std::fputs(text, out_);
}

void FrontEnd::Printf(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(out_, format, arguments);
  va_end(arguments);
}

// The limit of 256 and the modulus of 4 are set before any question because a prompt answered
// without a number leaves its variable as it was. The current video mode is read here, before
// Paint can change it, so that the endings can restore it.
int FrontEnd::Run() {
  state_ = NodraState();
  state_.MaxIterations = 256;
  state_.Modulus = 4.0;
  state_.JuliaDrawn = 0;
  state_.MandelbrotDrawn = 0;
  state_.SavedVideoMode = GetVideoMode(adapter_);
  Print(kTitle);
  Print("\n");
  if (kCoprocessorBuild) Print(kCoprocessorLine);

  // A stage runs only if the one before it ended with kDone. The lowercase c after a finished
  // picture therefore leads to the same report as E during painting or the end of the input.
  Step step = SelectAdapter();
  if (step == Step::kDone) step = AskSet();
  if (step == Step::kDone) step = WaitForLowercaseC();
  switch (step) {
    case Step::kQuit:
      std::fflush(out_);
      return 0;
    case Step::kInterrupt:
      return EndOnSignal();
    case Step::kDone:
    case Step::kReport:
      break;
  }
  return ExitReport();
}

// Flushes first so that the prompt is visible before the read blocks. Passing this object lets the
// keyboard call WhileWaiting during the wait.
FrontEnd::Step FrontEnd::ReadKey(int& key) {
  keyboard_.PrepareForKey();
  std::fflush(out_);
  // An ordinary key returns in the first round. Cursor up arrives as 0 and then 72, so the second
  // round leaves 72 in key, and callers see one key press instead of two.
  for (int half = 0; half < 2; ++half) {
    switch (keyboard_.ReadCode(key, this)) {
      case KeyStatus::kKey:
        break;
      case KeyStatus::kEnd:
        return Step::kReport;
      case KeyStatus::kInterrupted:
        return Step::kInterrupt;
    }
    // A zero announces an extended key: its second byte is the key.
    if (key != 0) return Step::kDone;
  }
  // Reached when both halves were zero; key is then 0, which no menu entry uses.
  return Step::kDone;
}

// Keys that match nothing are dropped without an echo and the loop reads on. A match is echoed as
// it was typed, so c selects CGA and shows c, not C.
FrontEnd::Step FrontEnd::SelectAdapter() {
  Print(kMainMenu);
  Print(kEnterPrompt);
  for (;;) {
    int key = 0;
    if (const Step step = ReadKey(key); step != Step::kDone) return step;
    const char choice = Upper(key);
    for (const ModeChoice& mode : kStandardModes) {
      if (choice != mode.key) continue;
      std::fputc(key, out_);
      state_.ScreenWidth = mode.width;
      state_.ScreenHeight = mode.height;
      state_.ColorCount = mode.colours;
      state_.ModeAX = mode.ax;
      Print("\n\n");
      return Step::kDone;
    }
    // The 7 here opens the Video 7 menu; inside the extended menus the same key picks a 640x480
    // mode. The blank lines follow only a completed choice, so an exit text stays the last thing
    // printed.
    if (choice == 'O' || choice == 'P' || choice == '7') {
      const Step step = ExtendedMenu(choice);
      if (step == Step::kDone) Print("\n\n");
      return step;
    }
  }
}

FrontEnd::Step FrontEnd::ExtendedMenu(char menu) {
  const ModeChoice* modes = nullptr;
  std::size_t count = 0;
  const char* exit_text = kExit;
  if (menu == 'O') {
    state_.ModeBX = 0;
    Print(kOrchidMenu);
    modes = kOrchidModes;
    count = std::size(kOrchidModes);
  } else if (menu == 'P') {
    state_.ModeBX = 0;
    Print(kParadiseMenu);
    modes = kParadiseModes;
    count = std::size(kParadiseModes);
  } else {
    state_.ModeAX = 0x6F05;
    Print(kVideo7Menu);
    modes = kVideo7Modes;
    count = std::size(kVideo7Modes);
    exit_text = kVideo7Exit;
  }
  Print(kEnterPrompt);
  for (;;) {
    int key = 0;
    if (const Step step = ReadKey(key); step != Step::kDone) return step;
    // Tested before the table is searched. No video mode has been set at this point, so quitting
    // needs neither a mode change nor a report.
    if (Upper(key) == 'E') {
      Print(exit_text);
      return Step::kQuit;
    }
    for (std::size_t i = 0; i < count; ++i) {
      const ModeChoice& mode = modes[i];
      // The extended entries are all digits, so the key is compared without changing its case.
      if (key != mode.key) continue;
      std::fputc(key, out_);
      state_.ScreenWidth = mode.width;
      state_.ScreenHeight = mode.height;
      state_.ColorCount = mode.colours;
      state_.ModeAX = mode.ax;
      // Orchid and Paradise/AST set BX to 0 on entry; Video 7 sets it by entry.
      if (menu == '7') state_.ModeBX = mode.bx;
      return Step::kDone;
    }
  }
}

// The drawn flag is set before the parameters are asked for. If the input ends at the P prompt,
// the report still prints the Julia section, with the region already entered and P and Q as they
// stood.
FrontEnd::Step FrontEnd::AskSet() {
  Print(kSetQuestion);
  for (;;) {
    int key = 0;
    if (const Step step = ReadKey(key); step != Step::kDone) return step;
    const char choice = Upper(key);
    if (choice == 'J') {
      Print(" Julia Sets\n\n");
      state_.JuliaDrawn = 1;
      return EnterJuliaParameters();
    }
    if (choice == 'M') {
      Print(" Mandelbrot Sets\n\n");
      state_.MandelbrotDrawn = 1;
      return EnterMandelbrotParameters();
    }
  }
}

// Numbers are read before Paint, while raw mode is not held, so a terminal user can edit the line.
// Because text that is no number stays in the input, the next prompt meets the same text again.
FrontEnd::Step FrontEnd::AskReal(const char* prompt, double& value) {
  Print(prompt);
  std::fflush(out_);
  switch (ScanReal(keyboard_.Input(), value)) {
    case ScanStatus::kNumber:
    case ScanStatus::kNoNumber:  // the value stays; the text stays for the next read
      return Step::kDone;
    case ScanStatus::kEnd:
      return Step::kReport;
    case ScanStatus::kInterrupted:
      break;
  }
  return Step::kInterrupt;
}

// Works as AskReal does, for a 16-bit value; without a number the limit stays at the 256 set in
// Run.
FrontEnd::Step FrontEnd::AskInteger(const char* prompt, std::int16_t& value) {
  Print(prompt);
  std::fflush(out_);
  switch (ScanInteger(keyboard_.Input(), value)) {
    case ScanStatus::kNumber:
    case ScanStatus::kNoNumber:
      return Step::kDone;
    case ScanStatus::kEnd:
      return Step::kReport;
    case ScanStatus::kInterrupted:
      break;
  }
  return Step::kInterrupt;
}

FrontEnd::Step FrontEnd::EnterMandelbrotParameters() {
  struct RealPrompt {
    const char* text;
    double* value;
  };
  // The order of this table is the order of the questions, which piped input depends on. The
  // pointers lead straight into state_, so answers given before an early end are kept for the
  // report.
  const RealPrompt region[] = {
      {"enter Minimum X : ", &state_.MandelXmin},
      {"enter Maximum X : ", &state_.MandelXmax},
      {"enter Minimum I : ", &state_.MandelImin},
      {"enter Maximum I : ", &state_.MandelImax},
  };
  for (const RealPrompt& p : region) {
    if (const Step step = AskReal(p.text, *p.value); step != Step::kDone) return step;
  }
  if (const Step step = AskInteger(kMaxIterationsPrompt, state_.MaxIterations);
      step != Step::kDone) {
    return step;
  }
  if (const Step step = AskReal(kModulusPrompt, state_.Modulus); step != Step::kDone) return step;
  return Paint(false);
}

FrontEnd::Step FrontEnd::EnterJuliaParameters() {
  struct RealPrompt {
    const char* text;
    double* value;
  };
  const RealPrompt region[] = {
      {"enter Minimum X : ", &state_.JuliaXmin}, {"enter Maximum X : ", &state_.JuliaXmax},
      {"enter Minimum Y : ", &state_.JuliaYmin}, {"enter Maximum Y : ", &state_.JuliaYmax},
      {" enter P : ", &state_.JuliaP},           {" enter Q : ", &state_.JuliaQ},
  };
  for (const RealPrompt& p : region) {
    if (const Step step = AskReal(p.text, *p.value); step != Step::kDone) return step;
  }
  if (const Step step = AskInteger(kMaxIterationsPrompt, state_.MaxIterations);
      step != Step::kDone) {
    return step;
  }
  if (const Step step = AskReal(kModulusPrompt, state_.Modulus); step != Step::kDone) return step;
  return Paint(true);
}

// The steps depend on their order: pending text goes out while the old mode is still set, the
// monitor follows the adapter after the change, and raw mode is held or released according to the
// new mode. Going back to text thus also gives the terminal its normal settings.
void FrontEnd::SetMode(std::uint16_t ax, std::uint16_t bx) {
  std::fflush(out_);
  SetVideoMode(adapter_, ax, bx);
  monitor_.Follow(adapter_);
  keyboard_.HoldRaw(adapter_.InGraphicsMode());
}

FrontEnd::Step FrontEnd::Paint(bool julia) {
  SetMode(state_.ModeAX, state_.ModeBX);
  // Cleared before painting; BeforeColumn and HandleKey store the reason here before they return
  // false, since the painter itself reports only that the picture is incomplete.
  painting_end_ = Step::kDone;
  const PaintResult result =
      julia ? DrawJulia(state_, state_.JuliaXmin, state_.JuliaXmax, state_.JuliaYmin,
                        state_.JuliaYmax, state_.JuliaP, state_.JuliaQ, adapter_, *this, settings_)
            : DrawMandelbrot(state_, state_.MandelXmin, state_.MandelXmax, state_.MandelImin,
                             state_.MandelImax, adapter_, *this, settings_);
  if (!result.complete) return painting_end_;
  // The monitor's Tick comes before a column, so none follows the last one; this call shows the
  // finished picture.
  monitor_.ShowNow(adapter_);
  return Step::kDone;
}

// An end request is looked at before the keyboard, so it wins over keys typed ahead. With no key
// waiting the painting goes on without blocking, and piped input that has run out does not stop
// it: the end is noticed later, in WaitForLowercaseC.
bool FrontEnd::BeforeColumn() {
  monitor_.Tick(adapter_);
  if (platform::EndRequested() != 0) {
    painting_end_ = Step::kInterrupt;
    return false;
  }
  // The one keyboard test of the painting.
  return !keyboard_.KeyWaiting() || HandleKey();
}

// Takes one key per call, so with x and E typed ahead, x is dropped before one column and E ends
// the painting before the next.
bool FrontEnd::HandleKey() {
  int key = 0;
  if (const Step step = ReadKey(key); step != Step::kDone) {
    painting_end_ = step;
    return false;
  }
  const char choice = Upper(key);
  if (choice == 'E') {
    painting_end_ = Step::kReport;
    return false;
  }
  if (choice == 'S') {
    // Suspended: what is painted so far stays on show until S again, and
    // the workers count nothing more meanwhile.
    HoldWorkers(true);
    monitor_.ShowNow(adapter_);
    // Only S, in either case, resumes. Other keys, E included, are swallowed while suspended; the
    // end of the input or a signal ends the painting from here.
    for (;;) {
      if (const Step step = ReadKey(key); step != Step::kDone) {
        painting_end_ = step;
        return false;
      }
      if (Upper(key) == 'S') {
        HoldWorkers(false);
        return true;
      }
    }
  }
  return true;
}

// Runs every 200 ms or so while a terminal key read waits, which keeps the monitor served during a
// suspension and after the picture is complete. Piped input never gets here.
void FrontEnd::WhileWaiting() {
  monitor_.Idle(adapter_);
}

// The key is compared as typed, so a capital C does not end the wait.
FrontEnd::Step FrontEnd::WaitForLowercaseC() {
  for (;;) {
    int key = 0;
    if (const Step step = ReadKey(key); step != Step::kDone) return step;
    if (key == 'c') return Step::kDone;
  }
}

// A save error is kept until the text mode is back and the report is out, then goes to standard
// error and makes the exit status 1. If the input ended before a set was chosen, both flags are 0
// and just the title is printed.
int FrontEnd::ExitReport() {
  // The picture is gone once the text mode is set.
  const std::string save_error = monitor_.SavePicture(adapter_);
  SetMode(state_.SavedVideoMode, 0);
  Print(kTitle);
  if (state_.MandelbrotDrawn) {
    Print("\n\n");
    // For printf, %lg and %g treat a double alike: six significant digits, so -0.123456789 appears
    // as -0.123457. The report can therefore show less precision than was used for painting.
    Printf(" Mandelbrot set at X = %lg to %g\n", state_.MandelXmin, state_.MandelXmax);
    Printf("        I = %lg  to %lg\n", state_.MandelImin, state_.MandelImax);
    Printf("   Interations = %d    Modulus = %lg\n", state_.MaxIterations, state_.Modulus);
  }
  if (state_.JuliaDrawn) {
    Print("\n\n");
    Printf(" Julia set at X = %lg to %g\n", state_.JuliaXmin, state_.JuliaXmax);
    Printf("       Y = %lg to %g\n", state_.JuliaYmin, state_.JuliaYmax);
    Printf("     P = %lg  , Q = %lg\n", state_.JuliaP, state_.JuliaQ);
    Printf("   Interations = %d    Modulus = %lg\n", state_.MaxIterations, state_.Modulus);
  }
  std::fflush(out_);
  if (!save_error.empty()) {
    std::fprintf(stderr, "%s: the picture was not saved to %s: %s\n", program_name_.c_str(),
                 monitor_.PicturePath().c_str(), save_error.c_str());
    return 1;
  }
  return 0;
}

// Saves the picture before the mode change, as ExitReport does, but prints no report. A failed
// save is announced without altering the status, which tells the caller about the signal.
int FrontEnd::EndOnSignal() {
  const std::string save_error = monitor_.SavePicture(adapter_);
  SetMode(state_.SavedVideoMode, 0);
  std::fflush(out_);
  if (!save_error.empty()) {
    std::fprintf(stderr, "%s: the picture was not saved to %s: %s\n", program_name_.c_str(),
                 monitor_.PicturePath().c_str(), save_error.c_str());
  }
  const int requested = platform::EndRequested();
  // SIGINT stands in when no signal number is recorded. The status follows the shell convention of
  // 128 plus the signal: SIGINT, number 2, gives 130.
  const int signal_number = requested != 0 ? requested : SIGINT;
  return 128 + signal_number;
}

}  // namespace nodra
