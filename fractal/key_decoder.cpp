/*
 * Recognises finished escape sequences and maps them to PC key codes. The completeness test looks
 * only at the shape of the bytes. The decoder picks the form by the second byte, then looks up the
 * final letter or, when the sequence ends in '~', its number. Both tables give 0 for no match,
 * which the decoder turns into an empty list.
 */
#include "fractal/key_decoder.h"

#include "platform/text/pc_keys.h"

namespace nodra {

namespace {

namespace key = platform::key;

constexpr int kShiftTab = 15;
constexpr int kF11 = 133;
constexpr int kF12 = 134;

std::vector<int> Extended(int scan_code) {
  return {0, scan_code};
}

// The letter that ends ESC [ ... or follows ESC O.
int LetterKey(char letter) {
  switch (letter) {
    case 'A':
      return key::kUp;
    case 'B':
      return key::kDown;
    case 'C':
      return key::kRight;
    case 'D':
      return key::kLeft;
    case 'H':
      return key::kHome;
    case 'F':
      return key::kEnd;
    case 'P':
      return key::kF1;
    case 'Q':
      return key::kF2;
    case 'R':
      return key::kF3;
    case 'S':
      return key::kF4;
    case 'Z':
      return kShiftTab;
    default:
      return 0;
  }
}

// ESC [ n ~ keys.
int TildeKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return key::kHome;
    case 2:
      return key::kIns;
    case 3:
      return key::kDel;
    case 4:
    case 8:
      return key::kEnd;
    case 5:
      return key::kPgUp;
    case 6:
      return key::kPgDn;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      // Counts on kF1 to kF5 being consecutive: 15 gives kF1 + 4. The terminal's numbers skip 16,
      // so the next group counts from 17.
      return key::kF1 + number - 11;
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return key::kF6 + number - 17;
    case 23:
      return kF11;
    case 24:
      return kF12;
    default:
      return 0;
  }
}

}  // namespace

bool EscapeSequenceComplete(std::string_view bytes) {
  // ESC [ alone must not pass, as '[' itself lies in the range of final bytes tested below.
  if (bytes.size() < 3) return false;
  if (bytes[1] == 'O') return true;
  // The Linux console's function keys: ESC [ [ A to ESC [ [ E.
  if (bytes[1] == '[' && bytes[2] == '[') return bytes.size() >= 4;
  const char last = bytes.back();
  return last >= 0x40 && last <= 0x7e;
}

std::vector<int> DecodeEscapeSequence(std::string_view sequence) {
  if (sequence.size() < 3) return {};
  const char final_byte = sequence.back();
  if (sequence[1] == 'O') {
    const int scan = LetterKey(final_byte);
    return scan != 0 ? Extended(scan) : std::vector<int>{};
  }
  if (sequence[1] != '[') return {};
  // Tested before the parameter loop, which would refuse the second '['. ESC [ [ C gives kF1 + 2.
  if (sequence.size() == 4 && sequence[2] == '[' && final_byte >= 'A' && final_byte <= 'E') {
    return Extended(key::kF1 + (final_byte - 'A'));
  }
  // Parameters: the key number first, modifiers after ';' (ignored).
  int number = 0;
  bool first_parameter = true;
  // Stops short of the final byte. ESC [ 1 ; 5 C leaves number at 1, passes over the 5 and gives
  // 0, kRight.
  for (std::size_t i = 2; i + 1 < sequence.size(); ++i) {
    const char c = sequence[i];
    if (c >= '0' && c <= '9' && first_parameter) {
      number = number * 10 + (c - '0');
      // The highest number TildeKey knows is 24; stopping here keeps a long run of digits from
      // overflowing int.
      if (number > 1000) return {};
    } else if (c == ';') {
      first_parameter = false;
    } else if (c < '0' || c > '9') {
      return {};  // private or intermediate bytes: no key
    }
  }
  const int scan = final_byte == '~' ? TildeKey(number) : LetterKey(final_byte);
  return scan != 0 ? Extended(scan) : std::vector<int>{};
}

}  // namespace nodra
