/*
 * Draws lines, circles and text into an indexed-colour picture held in memory. Every shape ends in
 * Plot, which moves viewport coordinates onto the screen and applies the clip, while the
 * framebuffer drops whatever still falls outside. Colour, line style, viewport and text style are
 * shared state that each drawing call reads at that moment, and EnterGraphics puts them back to
 * their defaults. Text is both painted as pixels and recorded as a run, so a display can write it
 * as characters instead.
 */
#include "platform/graphics/graphics_device.h"

#include <algorithm>
#include <cstdlib>

#include "platform/graphics/bitmap_font.h"

namespace platform {

namespace {

// Coordinates are 16-bit on the device; anything beyond is pulled in so a
// far-off line end cannot make a line take long to walk.
constexpr int kCoordinateLimit = 32767;

// The limit also keeps differences within 65534, so the doubled error in Line fits a 32-bit int.
int Limit(int v) {
  return std::clamp(v, -kCoordinateLimit, kCoordinateLimit);
}

std::uint16_t PatternOf(LineStyle style, std::uint16_t user) {
  switch (style) {
    case LineStyle::kSolid:
      return 0xFFFF;
    case LineStyle::kDotted:
      return 0x3333;  // two on, two off
    case LineStyle::kCentre:
      // Bits are read from the lowest up: eight on, three off, two on, three off.
      return 0x18FF;  // a long dash, a gap, a short dash, a gap
    case LineStyle::kUser:
      return user;
  }
  // Reached only by a value cast from outside the listed styles, which then draws solid.
  return 0xFFFF;
}

}  // namespace

GraphicsDevice::GraphicsDevice() : GraphicsDevice(kWidth, kHeight) {}

// The right and bottom edges replace the header's 640x480 defaults, so a smaller screen has a
// fitting viewport even before EnterGraphics.
GraphicsDevice::GraphicsDevice(int width, int height)
    : screen_(width, height, SixteenColours()), view_right_(width - 1), view_bottom_(height - 1) {}

std::vector<Rgb> GraphicsDevice::SixteenColours() {
  return {{0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
          {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
          {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
          {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};
}

void GraphicsDevice::ConnectDisplay(Display* display, std::string why_not) {
  // Only the pointer is kept, so the display must outlive its use here.
  display_ = display;
  why_not_ = std::move(why_not);
}

int GraphicsDevice::Start() {
  // The picture is cleared whether or not a display exists; graphics mode itself is not entered.
  screen_.Fill(kBackground);
  return display_ != nullptr && display_->Shows() ? kGraphicsOk : kGraphicsNoDisplay;
}

std::string GraphicsDevice::ResultText(int code) const {
  if (code == kGraphicsOk) return "No error";
  if (code == kGraphicsNoDisplay) {
    return why_not_.empty() ? "No graphics display in this terminal" : why_not_;
  }
  return "Graphics error " + std::to_string(code);
}

void GraphicsDevice::EnterGraphics() {
  in_graphics_ = true;
  screen_.Fill(kBackground);
  // The recorded texts must go together with the pixels, or a display could write texts that are
  // no longer in the picture.
  text_runs_.clear();
  ResetViewport();
  colour_ = kDrawingColour;
  SetLineStyle(LineStyle::kSolid, 0xFFFF, kNormalWidth);
  SetTextStyle(TextDirection::kHorizontal, 1);
  SetTextJustify(HorizontalJustify::kLeft, VerticalJustify::kTop);
}

void GraphicsDevice::LeaveGraphics() {
  in_graphics_ = false;
}

void GraphicsDevice::SetViewport(int left, int top, int right, int bottom, bool clip) {
  // Corners may come in either order. On a 640 wide screen, 700 and 600 give columns 600 to 639; a
  // negative left becomes 0, which also moves the drawing origin.
  view_left_ = std::clamp(std::min(left, right), 0, MaxX());
  view_right_ = std::clamp(std::max(left, right), 0, MaxX());
  view_top_ = std::clamp(std::min(top, bottom), 0, MaxY());
  view_bottom_ = std::clamp(std::max(top, bottom), 0, MaxY());
  clip_ = clip;
}

void GraphicsDevice::SetLineStyle(LineStyle style, std::uint16_t pattern, int thickness) {
  line_style_ = style;
  pattern_ = PatternOf(style, pattern);
  // Any thickness other than kThickWidth counts as normal.
  thickness_ = thickness == kThickWidth ? kThickWidth : kNormalWidth;
}

void GraphicsDevice::Plot(int x, int y) {
  const int sx = x + view_left_;
  const int sy = y + view_top_;
  // With clipping off, Framebuffer::Set still ignores pixels beyond the screen.
  if (clip_ && (sx < view_left_ || sx > view_right_ || sy < view_top_ || sy > view_bottom_)) return;
  screen_.Set(sx, sy, colour_);
}

void GraphicsDevice::PutPixel(int x, int y) {
  Plot(x, y);
}

void GraphicsDevice::ThickPlot(int x, int y, bool mostly_horizontal) {
  Plot(x, y);
  // The two extra pixels lie across the main direction, and they share the centre pixel's pattern
  // bit, so gaps stay open over the full thickness.
  if (thickness_ != kThickWidth) return;
  if (mostly_horizontal) {
    Plot(x, y - 1);
    Plot(x, y + 1);
  } else {
    Plot(x - 1, y);
    Plot(x + 1, y);
  }
}

void GraphicsDevice::Line(int x1, int y1, int x2, int y2) {
  x1 = Limit(x1);
  y1 = Limit(y1);
  x2 = Limit(x2);
  y2 = Limit(y2);
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const bool horizontal = dx >= dy;
  // A single point is drawn whatever the pattern says, even if its bit 0 is off.
  if (dx == 0 && dy == 0) {
    ThickPlot(x1, y1, true);
    return;
  }
  // Bresenham's walk; the pattern advances one bit per pixel step.
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  // From (0,0) to (4,2) error starts at 2 and the walk visits (0,0), (1,0), (2,1), (3,1), (4,2).
  // Both tests below must use the same doubled value, taken before either changes error, so that
  // one step can move diagonally.
  int error = dx - dy;
  int x = x1;
  int y = y1;
  for (int step = 0;; ++step) {
    if (PatternOn(step)) ThickPlot(x, y, horizontal);
    // Tested after plotting, so the end pixel is included.
    if (x == x2 && y == y2) break;
    const int twice = 2 * error;
    if (twice > -dy) {
      error -= dy;
      x += sx;
    }
    if (twice < dx) {
      error += dx;
      y += sy;
    }
  }
}

void GraphicsDevice::Rectangle(int left, int top, int right, int bottom) {
  // Each side is a separate line, so the pattern starts afresh at every corner.
  Line(left, top, right, top);
  Line(right, top, right, bottom);
  Line(right, bottom, left, bottom);
  Line(left, bottom, left, top);
}

void GraphicsDevice::Circle(int x, int y, int radius) {
  x = Limit(x);
  y = Limit(y);
  radius = std::clamp(radius, 0, kCoordinateLimit);
  // A thick outline is three circles, from radius - 1 to radius + 1; at radius 0 the inner one is
  // held at 0, leaving two.
  const int inner = thickness_ == kThickWidth ? std::max(0, radius - 1) : radius;
  const int outer = thickness_ == kThickWidth ? radius + 1 : radius;
  for (int r = inner; r <= outer; ++r) {
    // The midpoint walk over one eighth, mirrored into all eight; the
    // pattern counts steps from each octant's start.
    int px = r;
    int py = 0;
    // The sign of decision tells whether px stays or shrinks as py grows. For r = 3 it starts at
    // -2 and the walk gives (3,0), (3,1), (2,2), then stops because py has passed px.
    int decision = 1 - r;
    for (int step = 0; px >= py; ++step) {
      if (PatternOn(step)) {
        Plot(x + px, y + py);
        Plot(x - px, y + py);
        Plot(x + px, y - py);
        Plot(x - px, y - py);
        Plot(x + py, y + px);
        Plot(x - py, y + px);
        Plot(x + py, y - px);
        Plot(x - py, y - px);
      }
      ++py;
      if (decision < 0) {
        decision += 2 * py + 1;
      } else {
        --px;
        decision += 2 * (py - px) + 1;
      }
    }
  }
}

void GraphicsDevice::SetTextStyle(TextDirection direction, int magnification) {
  direction_ = direction;
  magnification_ = magnification >= 2 ? 2 : 1;
}

void GraphicsDevice::SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
}

int GraphicsDevice::TextWidth(std::string_view text) const {
  return kGlyphSize * magnification_ * static_cast<int>(text.size());
}

int GraphicsDevice::TextHeight(std::string_view) const {
  return kGlyphSize * magnification_;
}

void GraphicsDevice::OutTextXY(int x, int y, std::string_view text) {
  // An empty text leaves no run either.
  if (text.empty()) return;
  x = Limit(x);
  y = Limit(y);
  const int k = magnification_;
  const int length = TextWidth(text);  // along the reading direction
  const int across = TextHeight(text);
  const bool vertical = direction_ == TextDirection::kVertical;
  const int box_width = vertical ? across : length;
  const int box_height = vertical ? length : across;
  int left = x;
  switch (horizontal_) {
    case HorizontalJustify::kLeft:
      // Vertical text at magnification 1 with x = 100 gets columns 93 to 100, so its right column
      // lies on x.
      left = vertical ? x - box_width + 1 : x;
      break;
    case HorizontalJustify::kCentre:
      left = x - box_width / 2;
      break;
    case HorizontalJustify::kRight:
      left = vertical ? x : x - box_width + 1;
      break;
  }
  int top = y;
  switch (vertical_) {
    case VerticalJustify::kBottom:
      top = y - box_height + 1;
      break;
    case VerticalJustify::kCentre:
      top = y - box_height / 2;
      break;
    case VerticalJustify::kTop:
      top = y;
      break;
  }
  TextRun run;
  // The run holds the whole box in screen coordinates, even where the viewport clips the pixels.
  run.left = left + view_left_;
  run.top = top + view_top_;
  run.width = box_width;
  run.height = box_height;
  run.text = std::string(text);
  run.vertical = vertical;
  run.anchor = static_cast<int>(horizontal_);
  run.colour = colour_;
  text_runs_.push_back(std::move(run));
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast keeps codes above 127 from turning negative where char is signed.
    const Glyph& glyph = GlyphOf(static_cast<unsigned char>(text[i]));
    const int offset = static_cast<int>(i) * kGlyphSize * k;
    for (int row = 0; row < kGlyphSize; ++row) {
      for (int column = 0; column < kGlyphSize; ++column) {
        // Bit 7 is the leftmost column of a glyph row.
        if (((glyph[row] >> (7 - column)) & 1) == 0) continue;
        for (int a = 0; a < k; ++a) {
          for (int b = 0; b < k; ++b) {
            if (vertical) {
              // Turned a quarter left: the glyph's top faces left and its
              // reading direction runs up from the box's bottom.
              Plot(left + row * k + b, top + box_height - 1 - (offset + column * k + a));
            } else {
              Plot(left + offset + column * k + a, top + row * k + b);
            }
          }
        }
      }
    }
  }
}

}  // namespace platform
