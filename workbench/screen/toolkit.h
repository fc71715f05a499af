#pragma once
// The text-screen toolkit: framed boxes, pop-up and bar menus, notices, the
// standard sounds and the one blocking key read. Callers fill the shared
// slots (MenuTitle, MenuText, MenuValue, MenuCount) and then call an
// operation, which reads them. The slots keep their contents between calls.

#include <array>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/graphics/framebuffer.h"
#include "platform/system/printer_port.h"
#include "platform/text/console.h"
#include "platform/text/upper_case.h"
#include "workbench/screen/box_placement.h"

namespace velmor {

constexpr int kMenuSlots = 20;

// Frame styles: 0 blank, 1 single, 2 double, 3 solid block, 4 double rules.
enum FrameStyle : int {
  kFrameBlank = 0,
  kFrameSingle = 1,
  kFrameDouble = 2,
  kFrameSolid = 3,
  kFrameRules = 4,
};

class Toolkit {
 public:
  explicit Toolkit(platform::Console& console);

  platform::Console& Console() { return console_; }
  platform::TextScreen& Screen() { return console_.Screen(); }

  // Shared slots.
  std::string MenuTitle;
  std::array<std::string, kMenuSlots + 1> MenuText;   // 1..20
  std::array<std::string, kMenuSlots + 1> MenuValue;  // 1..20
  int MenuCount = 0;
  bool MenuHasValues = false;
  bool MenuCompact = false;

  // Filling the slots: MenuText[1..] from the lines and MenuCount from their
  // number (lines past the 20th are dropped). FillMenu sets MenuTitle too;
  // FillMenuLines leaves it as it is. Slots past the lines keep their texts.
  void FillMenu(const std::string& title, std::initializer_list<std::string> lines);
  void FillMenu(const std::string& title, const std::vector<std::string>& lines);
  void FillMenuLines(std::initializer_list<std::string> lines);
  void FillMenuLines(const std::vector<std::string>& lines);
  // MenuValue[1..MenuCount] each a blank.
  void BlankMenuValues();

  // Keys and colours.
  int LastKey = 0;
  int EscapeKey = 27;
  bool ExtendedKey = false;
  int ScreenBackground = 1;
  std::array<int, kMenuSlots + 1> BarColumn{};
  std::string VersionText = "2.4";
  bool GraphicsActive = false;

  // The printer channel LPT1 and the graphics screen the prints read. Without
  // a printer channel (a console that has none, as in tests) F10 only acts
  // as Esc.
  platform::PrinterPort* Printer = nullptr;
  const platform::Framebuffer* GraphicsScreen = nullptr;
  // F10 at any key prompt prints the screen, then acts as Esc. Set, this
  // takes the place of the print.
  std::function<void()> PrintScreen;
  // Returns the screen from graphics to text mode (the printer error notice
  // needs it while a plot is shown).
  std::function<void()> LeaveGraphics;

  // The toolkit's start: no graphics, full menus, blue background, Esc 27.
  void Initialise();

  // Colours and windows.
  void NormalColours();
  void ReverseColours();
  void FullScreen();
  // The window of a box placed by PlaceOnScreen.
  void BoxWindow(const BoxCorners& box);
  void InnerWindow();
  void MenuInnerWindow();
  void CentreText(const std::string& text);
  void DrawBox(int style, bool divider);
  void TitledPage(const std::string& title);

  // Menus.
  void RunMenu(int style, int& choice, int& position);
  void RunSettingsMenu(int style, int& choice, int& position, int& column, int& row);
  void RunBarMenu(int highlight_style, int width, int& choice, int& position);
  void DrawMenuBox(int style);

  // Boxes and notices.
  void ShowNotice(int style, bool with_title);
  void ShowListBox(int style);
  void HitKeyToContinue();
  void HitKeyToContinueLeft();
  void PrinterErrorNotice();
  void MathErrorNotice();

  // Sounds.
  void Tone(int hertz, int milliseconds);
  void Sweep(int from, int to, int steps);
  void Beep();
  void Warble();
  void Chirp();
  void Pause();

  // Keys.
  void ReadKeyCode(int& key, bool& extended);
  void FlushKeyboard();
  bool EscPressed();
  // Takes the keys typed while the program waits on the printer (its wait
  // hook), so that they are read after the print instead of being lost to
  // the next menu's flush.
  void HoldTypedKeys();

  // The title line shown above the bar menu and on the opening screens.
  std::string TitleLine(bool with_date);
  std::string DateText();

 private:
  void SizeMenuBox(int& box_width, int& item_width, int& head_rows) const;
  void PlaceMenuBox(int box_width, int head_rows);
  void FrameBarItem(int style, int position);
  void HitKeyPrompt(int left, int right);
  int NextKeyCode();
  // The solid-framed "... / on previous task" notice.
  void PreviousTaskNotice(const std::string& what);

  platform::Console& console_;
  std::deque<int> held_keys_;  // key codes typed during a wait on the printer
};

// First character of a text, character 1 when it is empty.
int FirstChar(const std::string& text);

}  // namespace velmor
