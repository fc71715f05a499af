#include "workbench/files/choose_file.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/system/directory_search.h"
#include "platform/system/dos_codes.h"
#include "workbench/screen/screen_names.h"
#include "workbench/screen/toolkit.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr int kPageEntries = 15;
constexpr int kDisplayWidth = 8;
constexpr int kExtensionLength = 4;  // ".X_Y", ".ESD"

// Where a page's menu opens inside the screen's border, and how each page
// sits a little lower and further right than the one before.
struct PagePosition {
  int column = 8;
  int row = 1;
};

// The entry's name without its extension.
std::string Stem(const std::string& name) {
  return name.substr(0, name.size() - kExtensionLength);
}

// Goes on past entries with nothing before the extension (a hidden file
// named ".X_Y" matches the pattern too): there is no name to choose them by,
// and no name the readers could open them under.
void SkipNameless(platform::DirectorySearch& search, int& error) {
  while (error == platform::dos_error::kNone && search.Entry().name.size() <= kExtensionLength)
    error = search.FindNext();
}

// The menu line of entry k: its letter, ") " and the name padded to eight
// glyphs. Longer names show whole as far as the line allows.
std::string EntryLine(int k, const std::string& stem) {
  std::string shown = ScreenGlyphs(stem);
  if (shown.size() < kDisplayWidth) shown.resize(kDisplayWidth, ' ');
  std::string line;
  line.push_back(static_cast<char>(64 + k));
  line += ") ";
  return CutVisibly(line + shown, kMenuLineWidth);
}

}  // namespace

void ChooseFile(Workbench& wb, const std::string& pattern, const std::string& page_title,
                std::string& result) {
  auto& ui = wb.ui;
  auto& s = ui.Screen();
  result.clear();
  PagePosition page;

  platform::DirectorySearch search;
  wb.SearchError =
      search.FindFirst(wb.CurrentDirectory + pattern, platform::dos_attribute::kAllEntries);
  SkipNameless(search, wb.SearchError);

  // The real names of the page's entries, 1-based: the menu shows them as
  // screen glyphs, the result is made from the bytes on disk.
  std::array<std::string, kPageEntries + 1> names;
  for (;;) {
    ui.MenuTitle = KeepEnd("pathname = ", ScreenGlyphs(wb.CurrentDirectory), kMenuLineWidth);
    ui.FullScreen();
    ui.InnerWindow();
    s.GotoXY(page.column, page.row);

    names.fill(std::string());
    std::vector<std::string> lines;
    int k = 1;
    while (wb.SearchError == platform::dos_error::kNone && k <= kPageEntries) {
      names[k] = Stem(search.Entry().name);
      lines.push_back(EntryLine(k, names[k]));
      ++k;
      wb.SearchError = search.FindNext();
      SkipNameless(search, wb.SearchError);
    }
    const bool more = k == kPageEntries + 1 && wb.SearchError == platform::dos_error::kNone;
    lines.push_back(more ? "X) Next Page" : "<esc> Exit");
    ui.FillMenuLines(lines);

    int key = 0;
    int position = 1;
    ui.RunMenu(kFrameSingle, key, position);

    page.column += 10;
    page.row += 3;
    if (page.column > 70 || page.row > 18) {
      page = PagePosition{};
      ui.TitledPage(page_title);
    }

    if (position == k && more) continue;
    if (position >= 1 && position < k) {
      result = names[position];
      platform::DirectorySearch all;
      wb.SearchError =
          all.FindFirst(wb.CurrentDirectory + "*.*", platform::dos_attribute::kAllEntries);
    }
    return;
  }
}

}  // namespace velmor
