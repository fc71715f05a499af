#include "workbench/screen/confirm_overwrite.h"

#include "workbench/screen/screen_names.h"

namespace velmor {

bool ConfirmOverwrite(Toolkit& ui, const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // The file's own name: the whole path is almost always too long.
  const std::string shown =
      ScreenGlyphs(slash == std::string::npos ? path : path.substr(slash + 1));
  ui.FullScreen();
  ui.Screen().GotoXY(26, 10);
  ui.FillMenu("File already exists", {shown.size() < 30 ? "Overwrite " + shown : "Overwrite file",
                                      "Abandon save procedure"});
  int choice = 0;
  int position = 2;
  ui.RunMenu(kFrameDouble, choice, position);
  ui.FullScreen();
  return position == 1;
}

}  // namespace velmor
