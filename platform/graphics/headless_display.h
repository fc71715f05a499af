#pragma once
// The display for runs without a terminal that still show pictures (tests
// of the plot with the headless console): it shows nothing anywhere, but
// counts what it was asked to do and keeps a copy of the last picture it
// was shown, for the test to look at.

#include "platform/graphics/display.h"

namespace platform {

class HeadlessDisplay : public Display {
 public:
  bool Shows() const override { return true; }
  void Begin() override {
    if (!begun_) ++begins_;
    begun_ = true;
  }
  void Show(const Framebuffer& picture) override { ShowWithText(picture, {}); }
  void ShowWithText(const Framebuffer& picture, const std::vector<TextRun>& texts) override {
    Begin();
    last_ = picture;
    last_texts_ = texts;
    ++shows_;
  }
  void Clear() override {}
  void End() override {
    if (begun_) ++ends_;
    begun_ = false;
  }
  std::string RestoreSequence() const override { return ""; }
  std::string ResumeSequence() const override { return ""; }
  bool SizeChanged() const override { return false; }

  bool Begun() const { return begun_; }
  int Begins() const { return begins_; }
  int ShowCount() const { return shows_; }
  int Ends() const { return ends_; }
  const Framebuffer& LastPicture() const { return last_; }
  // The texts drawn on the last picture, as it was shown.
  const std::vector<TextRun>& LastTexts() const { return last_texts_; }

 private:
  bool begun_ = false;
  int begins_ = 0;
  int shows_ = 0;
  int ends_ = 0;
  Framebuffer last_;
  std::vector<TextRun> last_texts_;
};

}  // namespace platform
