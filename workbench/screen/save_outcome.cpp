/*
 * Fills the first three menu slots with the outcome of a save and shows them as a list box, so a
 * menu run afterwards needs its texts set again.
 */
#include "workbench/screen/save_outcome.h"

#include "workbench/screen/screen_names.h"

namespace velmor {

void ShowSaveOutcome(Toolkit& ui, const SaveOutcomeLook& look, bool abandoned, bool had_extension,
                     const std::string& disk_name) {
  const std::string name = ScreenGlyphs(disk_name);
  ui.MenuText[1] = " ";
  if (abandoned) {
    ui.MenuText[2] = look.abandoned;
  } else if (look.keep_end) {
    // The closing words count as part of the value, so a long name loses its beginning and they
    // survive; with an empty pad, its last 47 characters remain.
    ui.MenuText[2] =
        KeepEnd(look.pad + "file named ", name + " has been saved" + look.pad, kMenuLineWidth);
  } else {
    ui.MenuText[2] =
        CutVisibly(look.pad + "file named " + name + " has been saved" + look.pad, kMenuLineWidth);
  }
  ui.MenuText[3] = had_extension ? look.extension_hint : " ";
  ui.MenuCount = 3;
  ui.FullScreen();
  ui.Screen().GotoXY(23, 16);
  ui.ShowListBox(look.frame);
  ui.FullScreen();
  ui.Pause();
  if (abandoned) ui.Pause();
}

}  // namespace velmor
