#include "platform/text/console.h"

namespace platform {

bool Console::KeyPressed() {
  backend_.Present(screen_);
  return backend_.KeyWaiting();
}

int Console::ReadKey() {
  backend_.Present(screen_);
  return backend_.NextKeyCode();
}

std::string Console::ReadLine(int maximum) {
  std::string line;
  for (;;) {
    const int code = ReadKey();
    if (code == 0) {
      ReadKey();  // an extended key has no place in a typed line
      continue;
    }
    if (code == 13) break;
    if (code == 8) {
      if (!line.empty()) {
        line.pop_back();
        // Back over the last character, onto the row above when the line
        // had wrapped there.
        if (screen_.WhereX() > 1) {
          screen_.GotoXY(screen_.WhereX() - 1, screen_.WhereY());
        } else if (screen_.WhereY() > 1) {
          screen_.GotoXY(screen_.WindowWidth(), screen_.WhereY() - 1);
        }
        screen_.Poke(screen_.WhereX(), screen_.WhereY(), ' ');
      }
      continue;
    }
    // Control codes (Esc among them) have no place in a typed line.
    if (code < 32) continue;
    if (static_cast<int>(line.size()) >= maximum) continue;
    line.push_back(static_cast<char>(code));
    screen_.Write(static_cast<std::uint8_t>(code));
  }
  screen_.Write(13);
  screen_.Write(10);
  return line;
}

void Console::Bell() {
  if (sound_enabled_) backend_.Bell();
}

void Console::Delay(int milliseconds) {
  backend_.Present(screen_);
  backend_.Sleep(milliseconds);
}

}  // namespace platform
