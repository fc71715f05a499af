#pragma once
// The graphics screen the plots draw on: a 640x480 picture of 16 colours
// (0 black background, 15 white drawing colour), shown in the terminal by
// the display layer while a plot is up. Set up once at program start; the
// one-time start of the plot display asks it for its result code.

#include <string>
#include <vector>

#include "platform/graphics/framebuffer.h"

namespace velmor {

class GraphicsDevice {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  GraphicsDevice() : screen_(kWidth, kHeight, SixteenColours()) {}
  // The 16 colours of a PC colour screen.
  static std::vector<platform::Rgb> SixteenColours() {
    return {{0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
            {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
            {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
            {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};
  }

  // The graphics start: 0 when a graphics screen is there.
  int Start();
  // A one-line text for a start result code.
  static std::string ResultText(int code);

  int MaxX() const { return screen_.Width() - 1; }
  int MaxY() const { return screen_.Height() - 1; }
  // Colour of a pixel of the whole screen, 0 for the background.
  int GetPixel(int x, int y) const { return screen_.Get(x, y); }

  platform::Framebuffer& Screen() { return screen_; }
  const platform::Framebuffer& Screen() const { return screen_; }

 private:
  platform::Framebuffer screen_;
};

}  // namespace velmor
