// Makes the pictures of docs/guide.md: velmor runs from its start on a
// console without a terminal, keys come from a scene's script, and where
// the script ends the text screen is drawn with the graphics screen's 8x8
// font (each glyph row twice, as a colour monitor shows 80x25) into a PNG
// file, or the last plot shown is written as the graphics screen's PNG.
//
// guide_pictures OUTDIR [SCENE]: every scene, or the one named; run in the
// folder that holds the scenes' data files. With --text the screens are
// printed as text instead, and --text --keys FILE KEYS prints the screen a
// script of one's own ends on, to write and check a scene's keys.

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "platform/graphics/bitmap_font.h"
#include "platform/graphics/framebuffer.h"
#include "platform/graphics/graphics_device.h"
#include "platform/graphics/headless_display.h"
#include "platform/graphics/png_writer.h"
#include "platform/text/console.h"
#include "platform/text/headless_backend.h"
#include "platform/text/pc_keys.h"
#include "workbench/cli/interactive_start.h"
#include "workbench/plot/plot_display.h"
#include "workbench/session/session.h"
#include "workbench/state/workbench.h"

namespace {

struct Scene {
  const char* name;
  const char* start_file;  // read at the start, as "velmor FILE" does ("" for none)
  const char* keys;        // characters; {Name} for a key with no character
  bool plot;               // the last plot shown, not the text screen
};

// What the guide shows, in its order. "~" stands for Enter, "`" for Esc.
const Scene kScenes[] = {
    {"opening", "", "", false},
    {"main-menu", "", " ", false},
    {"data-menu", "spring.csv", " D", false},
    {"spreadsheet", "spring.csv", " DD", false},
    {"curve-fit-menu", "spring.csv", " MC", false},
    {"common-forms-ended", "spring.csv", " MCFF", false},
    {"common-forms-plot", "spring.csv", " MCFF ", true},
    {"results-review", "spring.csv", " MCFF  EC", false},
    {"search-definition", "spring.csv", " MCE", false},
    {"define-equation", "decay.csv", " MCU", false},
    {"equation-constants", "decay.csv", " MCUC0*EXP(C1*X)~", false},
    {"spline-options", "day.csv", " MCS", false},
    {"spline-plot", "day.csv", " MCSC", true},
    {"files-menu", "spring.csv", " F", false},
    {"graphics-menu", "spring.csv", " MCFF  G", false},
};

int KeyNamed(const std::string& name) {
  struct Named {
    const char* name;
    int scan;
  };
  namespace key = platform::key;
  static const Named kNames[] = {
      {"F1", key::kF1},   {"F2", key::kF2},     {"F10", key::kF10},   {"Home", key::kHome},
      {"Up", key::kUp},   {"PgUp", key::kPgUp}, {"Left", key::kLeft}, {"Right", key::kRight},
      {"End", key::kEnd}, {"Down", key::kDown}, {"PgDn", key::kPgDn}, {"Ins", key::kIns},
      {"Del", key::kDel},
  };
  for (const Named& n : kNames)
    if (name == n.name) return n.scan;
  return -1;
}

bool Script(platform::HeadlessBackend& backend, const std::string& keys, std::string& error) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const char c = keys[i];
    if (c == '~') {
      backend.Press(platform::key::kEnter);
    } else if (c == '`') {
      backend.Press(platform::key::kEsc);
    } else if (c == '{') {
      const std::size_t end = keys.find('}', i);
      const int scan = end == std::string::npos ? -1 : KeyNamed(keys.substr(i + 1, end - i - 1));
      if (scan < 0) {
        error = "unknown key in \"" + keys + "\"";
        return false;
      }
      backend.PressExtended(scan);
      i = end;
    } else {
      backend.Press(static_cast<unsigned char>(c));
    }
  }
  return true;
}

// The 80x25 cells as a 640x400 picture in the sixteen colours.
platform::Framebuffer TextPicture(const platform::TextScreen& screen) {
  constexpr int kCellHeight = 2 * platform::kGlyphSize;
  platform::Framebuffer picture(platform::TextScreen::kColumns * platform::kGlyphSize,
                                platform::TextScreen::kRows * kCellHeight,
                                platform::GraphicsDevice::SixteenColours());
  for (int r = 1; r <= platform::TextScreen::kRows; ++r) {
    for (int c = 1; c <= platform::TextScreen::kColumns; ++c) {
      const platform::Cell& cell = screen.At(c, r);
      const platform::Glyph& glyph = platform::GlyphOf(cell.ch);
      for (int y = 0; y < kCellHeight; ++y) {
        const std::uint8_t bits = glyph[y / 2];
        for (int x = 0; x < platform::kGlyphSize; ++x) {
          const bool on = (bits & (0x80 >> x)) != 0;
          picture.Set((c - 1) * platform::kGlyphSize + x, (r - 1) * kCellHeight + y,
                      static_cast<std::uint8_t>(on ? cell.Foreground() : cell.Background()));
        }
      }
    }
  }
  return picture;
}

int RunScene(const Scene& scene, const std::string& out_dir, bool text) {
  platform::HeadlessBackend backend;
  backend.SetToday({2027, 1, 2});
  platform::Console console(backend);
  platform::HeadlessDisplay display;
  velmor::Session wb(console);
  velmor::ConnectPlotDisplay(wb, &display, "", "");
  std::string error;
  if (!Script(backend, scene.keys, error)) {
    std::fprintf(stderr, "guide_pictures: %s: %s\n", scene.name, error.c_str());
    return 1;
  }
  velmor::cli::StartFile start;
  if (scene.start_file[0] != '\0' &&
      velmor::cli::PrepareStartFile(scene.start_file, start, std::cerr) != 0)
    return 1;
  try {
    velmor::cli::RunVelmorWithFile(wb, start);
  } catch (const platform::ScriptEnded&) {
    // The script ended where the scene is: the screen shows it.
  }
  if (text) {
    std::printf("== %s\n", scene.name);
    for (int r = 1; r <= platform::TextScreen::kRows; ++r)
      std::printf("%s\n", console.Screen().RowText(r).c_str());
    return 0;
  }
  if (scene.plot && display.ShowCount() == 0) {
    std::fprintf(stderr, "guide_pictures: %s: no plot was shown\n", scene.name);
    return 1;
  }
  const platform::Framebuffer picture =
      scene.plot ? display.LastPicture() : TextPicture(console.Screen());
  const std::string path = out_dir + "/" + scene.name + ".png";
  error = platform::WritePngFile(picture, path);
  if (!error.empty()) {
    std::fprintf(stderr, "guide_pictures: %s: %s\n", path.c_str(), error.c_str());
    return 1;
  }
  std::printf("%s\n", path.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  bool text = false;
  if (!words.empty() && words[0] == "--text") {
    text = true;
    words.erase(words.begin());
  }
  if (text && words.size() == 3 && words[0] == "--keys") {
    // --text --keys FILE KEYS: the screen a script of one's own ends on.
    const Scene trial{"trial", words[1].c_str(), words[2].c_str(), false};
    return RunScene(trial, "", true);
  }
  if (words.empty() || words.size() > 2) {
    std::fprintf(stderr,
                 "usage: guide_pictures [--text] OUTDIR [SCENE] | --text --keys FILE KEYS\n");
    return 1;
  }
  int status = 0;
  bool found = false;
  for (const Scene& scene : kScenes) {
    if (words.size() == 2 && words[1] != scene.name) continue;
    found = true;
    status |= RunScene(scene, words[0], text);
  }
  if (!found) {
    std::fprintf(stderr, "guide_pictures: no scene \"%s\"\n", words[1].c_str());
    return 1;
  }
  return status;
}
