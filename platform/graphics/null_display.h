#pragma once
// The display for runs without a terminal to show pictures in: it shows
// nothing and leaves the terminal alone.

#include "platform/graphics/display.h"

namespace platform {

class NullDisplay : public Display {
 public:
  bool Shows() const override { return false; }
  void Begin() override {}
  void Show(const Framebuffer&) override {}
  void Clear() override {}
  void End() override {}
  std::string RestoreSequence() const override { return ""; }
  std::string ResumeSequence() const override { return ""; }
  bool SizeChanged() const override { return false; }
};

}  // namespace platform
