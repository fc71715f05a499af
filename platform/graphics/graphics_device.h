#pragma once
// The graphics screen the plots draw on: a 640x480 picture of 16 colours
// (0 black background, 15 white drawing colour) with the drawing operations
// the plot needs: a viewport with clipping, line styles and thickness for
// lines, rectangles and circles, and text in the built-in 8x8 font. All
// coordinates are pixels with (0, 0) at the top left; while a viewport is
// set they count from its top-left corner and nothing is drawn outside it.
//
// The device shows nothing by itself: a display (see ConnectDisplay) is
// what puts the screen in front of the user, and the one-time Start says
// whether there is one. Use:
//   device.ConnectDisplay(&display, "");    // at program start
//   if (device.Start() != 0) ... device.ResultText(code) ...
//   device.EnterGraphics();                 // clears the screen
//   device.SetViewport(...); device.Line(...); device.OutTextXY(...);
//   ... show it (workbench/plot/plot_display.h) ...
//   device.LeaveGraphics();

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/display.h"
#include "platform/graphics/framebuffer.h"
#include "platform/graphics/text_cells.h"

namespace platform {

// Line styles by their codes.
enum class LineStyle : int { kSolid = 0, kDotted = 1, kCentre = 2, kUser = 4 };
constexpr int kNormalWidth = 1;
constexpr int kThickWidth = 3;
// The user pattern the plot's dotted grid uses: one pixel on, three off.
constexpr std::uint16_t kGridPattern = 0x1111;

enum class TextDirection : int { kHorizontal = 0, kVertical = 1 };
enum class HorizontalJustify : int { kLeft = 0, kCentre = 1, kRight = 2 };
enum class VerticalJustify : int { kBottom = 0, kCentre = 1, kTop = 2 };

// Start result codes.
constexpr int kGraphicsOk = 0;
// No display to show the graphics screen on (VELMOR_DISPLAY=none, or the
// output is no terminal).
constexpr int kGraphicsNoDisplay = -2;

class GraphicsDevice {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  static constexpr int kColours = 16;
  static constexpr std::uint8_t kBackground = 0;
  static constexpr std::uint8_t kDrawingColour = 15;

  GraphicsDevice();
  // A screen of another size (tests draw on small ones).
  GraphicsDevice(int width, int height);
  // The 16 colours of a PC colour screen.
  static std::vector<Rgb> SixteenColours();

  // Where the screen is shown; null (the start) for nowhere. why_not says,
  // for a display that cannot show pictures, why not (the start's message).
  void ConnectDisplay(Display* display, std::string why_not);
  Display* ConnectedDisplay() const { return display_; }
  // A PNG file every screen shown is also saved to ("" for none).
  void SetPictureFile(std::string path) { picture_file_ = std::move(path); }
  const std::string& PictureFile() const { return picture_file_; }

  // The graphics start: kGraphicsOk when there is a display that shows
  // pictures, else kGraphicsNoDisplay. ResultText gives a one-line message
  // for the code.
  int Start();
  std::string ResultText(int code) const;

  // Enters graphics mode: the screen is cleared to colour 0, the viewport
  // is the whole screen, the line style solid and 1 pixel, the text style
  // horizontal at magnification 1, left/top justified.
  void EnterGraphics();
  // Back to the text mode (what the display showed goes; see plot_display).
  void LeaveGraphics();
  bool InGraphics() const { return in_graphics_; }

  // The largest pixel column and row of the whole screen.
  int MaxX() const { return screen_.Width() - 1; }
  int MaxY() const { return screen_.Height() - 1; }
  // Colour of a pixel of the whole screen (not viewport relative); 0 for
  // the background and outside the screen.
  int GetPixel(int x, int y) const { return screen_.Get(x, y); }

  // The viewport: corners inclusive, in whole-screen pixels; clipped to the
  // screen. With clip off, drawing may go anywhere on the screen (still
  // relative to the viewport's corner).
  void SetViewport(int left, int top, int right, int bottom, bool clip = true);
  // The viewport back to the whole screen.
  void ResetViewport() { SetViewport(0, 0, MaxX(), MaxY(), true); }

  void SetColour(std::uint8_t colour) { colour_ = colour; }
  std::uint8_t Colour() const { return colour_; }

  // Style and thickness (kNormalWidth or kThickWidth) for lines,
  // rectangles and circles. The pattern is used with LineStyle::kUser; bit
  // 0 is the first pixel of a line.
  void SetLineStyle(LineStyle style, std::uint16_t pattern, int thickness);
  LineStyle CurrentLineStyle() const { return line_style_; }
  int LineThickness() const { return thickness_; }

  // A line from (x1, y1) to (x2, y2), both ends included; a line from a
  // point to itself sets that pixel. Thick lines are 3 pixels across the
  // line's main direction.
  void Line(int x1, int y1, int x2, int y2);
  // The outline of the rectangle with these corners (included).
  void Rectangle(int left, int top, int right, int bottom);
  // The outline of a circle of the given radius around (x, y): the pixels
  // at distance radius (rounded) from the centre; radius 0 is the centre.
  void Circle(int x, int y, int radius);
  // One pixel, in the current colour.
  void PutPixel(int x, int y);

  // Text in the built-in 8x8 font (code-page-437 codes, one byte each) at
  // magnification 1 or 2. Horizontal text reads left to right; vertical
  // text is turned a quarter left and reads bottom to top.
  void SetTextStyle(TextDirection direction, int magnification);
  // Which pixel of the text's box lies at the position of OutTextXY:
  // left/centre/right column and bottom/centre/top row of the box (centre
  // being column width/2 or row height/2 from its left or top). For
  // vertical text the horizontal justification counts from the glyphs'
  // baseline, which faces right: kLeft puts the box's right column at x,
  // kRight its left column.
  void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);
  void OutTextXY(int x, int y, std::string_view text);
  // Width and height in pixels of a text in the current style as it reads:
  // n characters at magnification k are 8*k*n wide and 8*k high, whatever
  // the direction.
  int TextWidth(std::string_view text) const;
  // Every text drawn since graphics mode was entered, in order, where its
  // box stands on the whole screen (for displays that write texts as
  // characters).
  const std::vector<TextRun>& TextRuns() const { return text_runs_; }
  int TextHeight(std::string_view text) const;

  Framebuffer& Screen() { return screen_; }
  const Framebuffer& Screen() const { return screen_; }

 private:
  // A pixel at viewport-relative (x, y) in the drawing colour, if inside
  // the clip area.
  void Plot(int x, int y);
  void ThickPlot(int x, int y, bool mostly_horizontal);
  bool PatternOn(int step) const { return ((pattern_ >> (step & 15)) & 1) != 0; }

  Framebuffer screen_;
  std::vector<TextRun> text_runs_;
  Display* display_ = nullptr;
  std::string why_not_;
  std::string picture_file_;
  bool in_graphics_ = false;

  int view_left_ = 0, view_top_ = 0, view_right_ = kWidth - 1, view_bottom_ = kHeight - 1;
  bool clip_ = true;
  std::uint8_t colour_ = kDrawingColour;
  LineStyle line_style_ = LineStyle::kSolid;
  std::uint16_t pattern_ = 0xFFFF;
  int thickness_ = kNormalWidth;
  TextDirection direction_ = TextDirection::kHorizontal;
  int magnification_ = 1;
  HorizontalJustify horizontal_ = HorizontalJustify::kLeft;
  VerticalJustify vertical_ = VerticalJustify::kTop;
};

}  // namespace platform
