// Terminal input is outside input: whatever bytes arrive, the decoder must
// give a well-formed PC key stream (every 0 followed by a known scan code,
// ordinary codes within 1..255), hold back at most one short sequence, and
// decode the same bytes the same way however the reads split them.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

#include "platform/text/key_decoder.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void Drain(platform::KeyDecoder& decoder, std::vector<int>& out) {
  while (decoder.HasCode()) out.push_back(decoder.NextCode());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses where the timeout strikes: after every n-th byte.
  const std::size_t timeout_every = data[0] % 8;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  platform::KeyDecoder whole;
  platform::KeyDecoder split;
  std::vector<int> whole_codes;
  std::vector<int> split_codes;
  std::size_t since_timeout = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    split.Feed(static_cast<std::uint8_t>(bytes[i]));
    Drain(split, split_codes);
    if (timeout_every != 0 && ++since_timeout == timeout_every) {
      whole.Feed(bytes.substr(start, i + 1 - start));
      whole.Timeout();
      split.Timeout();
      Drain(whole, whole_codes);
      Drain(split, split_codes);
      start = i + 1;
      since_timeout = 0;
    }
  }
  whole.Feed(bytes.substr(start));
  whole.Timeout();
  split.Timeout();
  Drain(whole, whole_codes);
  Drain(split, split_codes);
  Check(!whole.Partial() && !split.Partial());
  Check(whole_codes == split_codes);

  std::set<int> scan_codes;
  for (const platform::KeySequence& entry : platform::KeySequenceTable())
    if (entry.extended) scan_codes.insert(entry.code);
  for (std::size_t i = 0; i < whole_codes.size(); ++i) {
    const int code = whole_codes[i];
    if (code == 0) {
      Check(i + 1 < whole_codes.size() && scan_codes.count(whole_codes[i + 1]) == 1);
      ++i;
    } else {
      Check(code >= 1 && code <= 255);
    }
  }
  return 0;
}
