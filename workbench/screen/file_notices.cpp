/*
 * Shows file errors as a framed notice with a sound and a key wait. Both public functions end in
 * ShowFileNotice, which fills the shared menu slots that ShowNotice then draws.
 */
#include "workbench/screen/file_notices.h"

#include "workbench/screen/screen_names.h"

namespace velmor {
namespace {

// The box keeps one blank column on each side of its widest line.
constexpr int kNoticeLineWidth = 70;

void ShowFileNotice(Toolkit& ui, const std::string& title, const std::string& line,
                    const std::string& reason, NoticeSound sound) {
  ui.FullScreen();
  if (reason.empty())
    ui.FillMenu(title, {line});
  else
    ui.FillMenu(title, {line, CutVisibly(reason, kNoticeLineWidth)});
  // The box is drawn before the sound and the wait, so the message is already readable when the
  // program stops.
  ui.ShowNotice(kFrameSolid, true);
  if (sound == NoticeSound::kWarble)
    ui.Warble();
  else
    ui.Beep();
  ui.HitKeyToContinue();
  ui.FullScreen();
}

}  // namespace

void FileReadNotice(Toolkit& ui, int search_error, const std::string& path, const std::string& line,
                    const std::string& reason, NoticeSound sound) {
  // The label takes 7 of the 70 columns, so a path over 63 characters shows "..." and its last 60.
  const std::string title =
      search_error != 0 ? "FILE ERROR" : KeepEnd("file = ", ScreenGlyphs(path), kNoticeLineWidth);
  ui.FullScreen();
  ui.Screen().ClearWindow();
  ShowFileNotice(ui, title, line, reason, sound);
}

void FileWriteNotice(Toolkit& ui, const std::string& title, const std::string& not_saved,
                     const std::string& reason, NoticeSound sound) {
  ShowFileNotice(ui, title, not_saved, reason, sound);
}

}  // namespace velmor
