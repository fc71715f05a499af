// Text files come from disk and may be anything: whatever the bytes and
// however they are cut into pieces as they are read, the lines are the same
// as those of the whole text, each within its length limit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/text_lines.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const platform::TextLineSplitter::Options options{static_cast<std::size_t>(data[0] % 8),
                                                    (data[0] & 8) != 0};
  const std::size_t piece = 1 + data[1] % 13;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

  const std::vector<std::string> whole = platform::SplitTextLines(text, options);
  platform::TextLineSplitter splitter(options);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size(); at += piece)
    splitter.Feed(text.substr(at, piece), lines);
  splitter.Finish(lines);
  Check(lines == whole);
  std::size_t line_ends = 0;
  for (const char c : text) line_ends += c == '\n' || c == '\r';
  Check(lines.size() <= line_ends + 1);
  for (const auto& line : lines) {
    if (options.longest != 0) Check(line.size() <= options.longest);
    Check(line.find('\n') == std::string::npos && line.find('\r') == std::string::npos);
  }
  return 0;
}
