#include "workbench/plot/plot_display.h"

#include "platform/graphics/graphics_device.h"
#include "platform/graphics/png_writer.h"
#include "platform/system/file_services.h"
#include "platform/system/system_reason.h"
#include "workbench/screen/toolkit.h"

namespace velmor {

namespace {

// The graphics screen in front of the user for one key read: while it is
// there the terminal's text is covered, and every way back to the text
// screen goes through Leave.
class ShownScreen {
 public:
  explicit ShownScreen(Workbench& wb)
      : wb_(wb), display_(wb.Graphics.ConnectedDisplay()), saved_leave_(wb.ui.LeaveGraphics) {
    wb_.ui.GraphicsActive = true;
    if (display_ != nullptr && display_->Shows()) {
      display_->Begin();
      display_->ShowWithText(wb_.Graphics.Screen(), wb_.Graphics.TextRuns());
      shown_ = true;
      wb_.ui.Console().Backend().Cover([this] { Redraw(); });
    }
    wb_.ui.LeaveGraphics = [this] { Leave(); };
  }
  ~ShownScreen() {
    Leave();
    wb_.ui.LeaveGraphics = saved_leave_;
  }
  ShownScreen(const ShownScreen&) = delete;
  ShownScreen& operator=(const ShownScreen&) = delete;

  void Leave() {
    if (left_) return;
    left_ = true;
    if (shown_) {
      display_->End();
      wb_.ui.Console().Backend().Uncover();
      wb_.ui.Console().Present();
    }
    wb_.Graphics.LeaveGraphics();
    wb_.ui.GraphicsActive = false;
  }

 private:
  void Redraw() {
    if (!left_ && shown_) display_->ShowWithText(wb_.Graphics.Screen(), wb_.Graphics.TextRuns());
  }

  Workbench& wb_;
  platform::Display* display_;
  std::function<void()> saved_leave_;
  bool shown_ = false;
  bool left_ = false;
};

}  // namespace

std::string SaveGraphicsScreen(const Workbench& wb) {
  const std::string& path = wb.Graphics.PictureFile();
  if (path.empty()) return "";
  std::string png;
  std::string error;
  if (!platform::EncodePng(wb.Graphics.Screen(), 6, png, error)) return error;
  const platform::FileSaveResult saved = platform::ReplaceFileContents(path, png);
  if (!saved.Saved()) return path + ": " + platform::SystemReasonText(saved.error);
  return "";
}

int ShowGraphicsScreen(Workbench& wb) {
  // The picture is saved first, so that a slow terminal cannot hold it up.
  SaveGraphicsScreen(wb);
  ShownScreen shown(wb);
  int key = 0;
  bool extended = false;
  wb.ui.ReadKeyCode(key, extended);
  return key;
}

void ConnectPlotDisplay(Workbench& wb, platform::Display* display, std::string why_not,
                        std::string picture_file) {
  wb.Graphics.ConnectDisplay(display, std::move(why_not));
  wb.Graphics.SetPictureFile(std::move(picture_file));
}

}  // namespace velmor
