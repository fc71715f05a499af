// Outside text on its way to a terminal: controls shown as the text
// screen's symbols, everything else as it came, always valid UTF-8.
#include "platform/text/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

struct VisibleCase {
  const char* what;
  std::string bytes;
  std::string shown;
};

TEST(VisibleText, ControlsShowAsTheScreenShowsThemAndTextPasses) {
  const VisibleCase cases[] = {
      {"plain text", "pressure (kPa)", "pressure (kPa)"},
      {"UTF-8 letters and signs", "Temperatur °C, Δt", "Temperatur °C, Δt"},
      {"a colour sequence", "\x1b[31mred", "←[31mred"},
      {"a title sequence ended by BEL", "\x1b]0;owned\x07", "←]0;owned•"},
      {"line ends and a tab", "a\r\nb\tc", "a♪◙b○c"},
      {"DEL", "a\x7f", "a⌂"},
      {"NUL as the screen's blank", std::string("a\0b", 3), "a b"},
      {"a C1 CSI as UTF-8",
       "\xc2\x9b"
       "2J",
       "┬¢2J"},
      {"a lone 8-bit CSI",
       "\x9b"
       "2J",
       "¢2J"},
      {"Latin-1 bytes that are no UTF-8", "caf\xe9", "cafΘ"},
      {"a sequence cut short", "\xe2\x82", "Γé"},
      {"an overlong slash", "\xc0\xaf", "└»"},
      {"a surrogate", "\xed\xa0\x80", "φáÇ"},
      {"a four-byte character", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
      {"nothing", "", ""},
  };
  for (const VisibleCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(VisibleText(c.bytes), c.shown);
  }
}

TEST(VisibleText, NoByteOfAnyInputActsOnATerminal) {
  // Every byte value, and every byte after a UTF-8 lead byte: nothing
  // below U+0020, no DEL, no C1 control comes out.
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; b += (a >= 0xC0 ? 1 : 255)) {
      const std::string shown =
          VisibleText(std::string{static_cast<char>(a), static_cast<char>(b)});
      for (std::size_t k = 0; k < shown.size(); ++k) {
        const auto byte = static_cast<unsigned char>(shown[k]);
        ASSERT_GE(byte, 0x20) << a << " " << b;
        ASSERT_NE(byte, 0x7F) << a << " " << b;
        if (byte == 0xC2 && k + 1 < shown.size()) {
          ASSERT_GT(static_cast<unsigned char>(shown[k + 1]), 0x9F) << a << " " << b;
        }
      }
    }
  }
}

}  // namespace
}  // namespace platform
