#pragma once
// A display for tests: it takes every picture shown on it and counts them.

#include <string>

#include "platform/graphics/display.h"

namespace velmor::testing {

class CountingDisplay : public platform::Display {
 public:
  bool Shows() const override { return true; }
  void Begin() override {}
  void Show(const platform::Framebuffer&) override { ++shown; }
  void Clear() override {}
  void End() override {}
  std::string RestoreSequence() const override { return ""; }
  std::string ResumeSequence() const override { return ""; }
  bool SizeChanged() const override { return false; }
  int shown = 0;
};

}  // namespace velmor::testing
