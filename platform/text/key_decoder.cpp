#include "platform/text/key_decoder.h"

#include <algorithm>
#include <array>

#include "platform/text/cp437.h"
#include "platform/text/pc_keys.h"

namespace platform {
namespace {

constexpr std::uint8_t kEscByte = 0x1B;

constexpr KeySequence Extended(std::string_view bytes, int scan_code) {
  return KeySequence{bytes, true, scan_code};
}
constexpr KeySequence Ordinary(std::string_view bytes, int code) {
  return KeySequence{bytes, false, code};
}

// The one normalisation table. Modified forms (xterm's "ESC[1;5A",
// "ESC[5;2~", "ESC O5P", rxvt's "ESC[5^" and "ESC[5$") are reduced to the
// plain forms below before the lookup, so they need no rows of their own.
constexpr std::array kTable = {
    // Cursor keys: normal mode (CSI) and application mode (SS3), all terminals.
    Extended("\x1b[A", key::kUp),
    Extended("\x1b[B", key::kDown),
    Extended("\x1b[C", key::kRight),
    Extended("\x1b[D", key::kLeft),
    Extended("\x1bOA", key::kUp),
    Extended("\x1bOB", key::kDown),
    Extended("\x1bOC", key::kRight),
    Extended("\x1bOD", key::kLeft),
    // rxvt: Shift+arrow and Ctrl+arrow.
    Extended("\x1b[a", key::kUp),
    Extended("\x1b[b", key::kDown),
    Extended("\x1b[c", key::kRight),
    Extended("\x1b[d", key::kLeft),
    Extended("\x1bOa", key::kUp),
    Extended("\x1bOb", key::kDown),
    Extended("\x1bOc", key::kRight),
    Extended("\x1bOd", key::kLeft),
    // Home and End: xterm (CSI and SS3), the VT220 forms of tmux/screen and the
    // Linux console, and rxvt's own.
    Extended("\x1b[H", key::kHome),
    Extended("\x1b[F", key::kEnd),
    Extended("\x1bOH", key::kHome),
    Extended("\x1bOF", key::kEnd),
    Extended("\x1b[1~", key::kHome),
    Extended("\x1b[4~", key::kEnd),
    Extended("\x1b[7~", key::kHome),
    Extended("\x1b[8~", key::kEnd),
    // The editing block.
    Extended("\x1b[2~", key::kIns),
    Extended("\x1b[3~", key::kDel),
    Extended("\x1b[5~", key::kPgUp),
    Extended("\x1b[6~", key::kPgDn),
    // F1 to F4: xterm and tmux/screen (SS3); VT220 and rxvt (CSI n ~); the
    // Linux console (ESC [ [ letter, which also covers F5).
    Extended("\x1bOP", key::kF1),
    Extended("\x1bOQ", key::kF2),
    Extended("\x1bOR", key::kF3),
    Extended("\x1bOS", key::kF4),
    Extended("\x1b[11~", key::kF1),
    Extended("\x1b[12~", key::kF2),
    Extended("\x1b[13~", key::kF3),
    Extended("\x1b[14~", key::kF4),
    Extended("\x1b[[A", key::kF1),
    Extended("\x1b[[B", key::kF2),
    Extended("\x1b[[C", key::kF3),
    Extended("\x1b[[D", key::kF4),
    Extended("\x1b[[E", key::kF5),
    // F5 to F10: the same in every terminal.
    Extended("\x1b[15~", key::kF5),
    Extended("\x1b[17~", key::kF6),
    Extended("\x1b[18~", key::kF7),
    Extended("\x1b[19~", key::kF8),
    Extended("\x1b[20~", key::kF9),
    Extended("\x1b[21~", key::kF10),
    // Shift+Tab, the PC's back-tab.
    Extended("\x1b[Z", key::kShiftTab),
    // The numeric keypad in application mode sends its characters as SS3.
    Ordinary("\x1bOM", key::kEnter),
    Ordinary("\x1bOj", '*'),
    Ordinary("\x1bOk", '+'),
    Ordinary("\x1bOl", ','),
    Ordinary("\x1bOm", '-'),
    Ordinary("\x1bOn", '.'),
    Ordinary("\x1bOo", '/'),
    Ordinary("\x1bOX", '='),
    Ordinary("\x1bOp", '0'),
    Ordinary("\x1bOq", '1'),
    Ordinary("\x1bOr", '2'),
    Ordinary("\x1bOs", '3'),
    Ordinary("\x1bOt", '4'),
    Ordinary("\x1bOu", '5'),
    Ordinary("\x1bOv", '6'),
    Ordinary("\x1bOw", '7'),
    Ordinary("\x1bOx", '8'),
    Ordinary("\x1bOy", '9'),
};

const KeySequence* Find(std::string_view bytes) {
  for (const KeySequence& entry : kTable)
    if (entry.bytes == bytes) return &entry;
  return nullptr;
}

bool IsPlainParameters(std::string_view body) {
  return !body.empty() && std::all_of(body.begin(), body.end(),
                                      [](char c) { return (c >= '0' && c <= '9') || c == ';'; });
}

bool IsFinalByte(std::uint8_t byte) {
  return byte >= 0x40 && byte <= 0x7E;
}

// The unmodified form of a complete sequence that carries modifier
// parameters, or an empty string when it has none that can be dropped.
std::string StripModifiers(std::string_view sequence) {
  const char introducer = sequence[1];
  const char final_byte = sequence.back();
  const std::string_view body = sequence.substr(2, sequence.size() - 3);
  if (!IsPlainParameters(body)) return {};
  if (introducer == '[' &&
      (final_byte == '~' || final_byte == '^' || final_byte == '$' || final_byte == '@')) {
    // "ESC [ key ; modifier ~" and rxvt's "ESC [ key ^" (Ctrl), "$" (Shift), "@" (both).
    const std::string_view first = body.substr(0, body.find(';'));
    if (first.empty()) return {};
    return std::string("\x1b[") + std::string(first) + "~";
  }
  // "ESC [ 1 ; modifier letter" and the older "ESC O modifier letter". Other
  // parameters before a letter are no key but a terminal's report (the
  // window size "ESC [ 4 ; height ; width t" must not become keypad 4).
  if (introducer == '[') {
    const std::size_t semicolon = body.find(';');
    if (semicolon == std::string_view::npos || body.substr(0, semicolon) != "1" ||
        semicolon + 1 == body.size() || body.find(';', semicolon + 1) != std::string_view::npos)
      return {};
  }
  return std::string("\x1bO") + final_byte;
}

std::size_t Utf8Length(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;  // a continuation byte, an overlong lead or no lead at all
}

}  // namespace

std::span<const KeySequence> KeySequenceTable() {
  return kTable;
}

void KeyDecoder::Feed(std::string_view bytes) {
  for (char ch : bytes) Feed(static_cast<std::uint8_t>(ch));
}

void KeyDecoder::Feed(std::uint8_t byte) {
  if (discarding_) {
    if (byte >= 0x20 && byte <= 0x3F) return;
    discarding_ = false;
    if (IsFinalByte(byte)) return;  // the end of the swallowed sequence
    Feed(byte);
    return;
  }
  if (pending_.empty()) {
    FeedPlain(byte);
  } else if (static_cast<std::uint8_t>(pending_[0]) == kEscByte) {
    FeedEscape(byte);
  } else {
    FeedUtf8(byte);
  }
}

void KeyDecoder::FeedPlain(std::uint8_t byte) {
  switch (byte) {
    case kEscByte:
      pending_.assign(1, static_cast<char>(byte));
      return;
    case 0x0D:
    case 0x0A:
      EmitOrdinary(key::kEnter);
      return;
    case 0x7F:
    case 0x08:
      EmitOrdinary(key::kBackspace);
      return;
    case 0x00:
      return;  // a 0 would announce an extended key that never comes
    default:
      break;
  }
  if (byte < 0x80) {
    EmitOrdinary(byte);
    return;
  }
  utf8_length_ = Utf8Length(byte);
  if (utf8_length_ != 0) pending_.assign(1, static_cast<char>(byte));
}

void KeyDecoder::FeedUtf8(std::uint8_t byte) {
  if ((byte & 0xC0) != 0x80) {
    pending_.clear();  // a broken character; the byte starts afresh
    Feed(byte);
    return;
  }
  pending_.push_back(static_cast<char>(byte));
  if (pending_.size() < utf8_length_) return;
  const auto lead = static_cast<std::uint8_t>(pending_[0]);
  char32_t ch = lead & (utf8_length_ == 2 ? 0x1F : utf8_length_ == 3 ? 0x0F : 0x07);
  for (std::size_t i = 1; i < pending_.size(); ++i)
    ch = (ch << 6) | (static_cast<std::uint8_t>(pending_[i]) & 0x3F);
  pending_.clear();
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (ch < kSmallest[utf8_length_] || ch > 0x10FFFF) return;
  // Characters whose code-page-437 code is a control code (♪ is 13, ← is 27)
  // are glyphs to the user, never Enter or Esc: they are dropped.
  const int code = UnicodeToCp437(ch);
  if (code >= 0x20 && code != 0x7F) EmitOrdinary(code);
}

void KeyDecoder::FeedEscape(std::uint8_t byte) {
  if (pending_.size() == 1) {
    if (byte == '[' || byte == 'O') {
      pending_.push_back(static_cast<char>(byte));
    } else if (byte == kEscByte) {
      EmitOrdinary(key::kEsc);  // Esc pressed twice: the second may start a sequence
    } else {
      // Esc followed at once by a key that starts no sequence (Alt+key in
      // most terminals): both keys as typed.
      EmitOrdinary(key::kEsc);
      pending_.clear();
      Feed(byte);
    }
    return;
  }
  bool complete = false;
  if (pending_[1] == '[') {
    const bool linux_function_key = pending_.size() >= 3 && pending_[2] == '[';
    if (pending_.size() == 2 && byte == '[') {
      pending_.push_back('[');  // the Linux console's "ESC [ [ A" to "ESC [ [ E"
      return;
    }
    if (linux_function_key) {
      if (!IsFinalByte(byte)) return AbandonEscape(byte);
      complete = true;
    } else if (byte == '$' || IsFinalByte(byte)) {
      complete = true;  // rxvt ends its Shift forms with '$'
    } else if (byte < 0x20 || byte > 0x3F) {
      return AbandonEscape(byte);
    }
  } else {  // SS3: optional modifier digits, then one final byte
    if (IsFinalByte(byte)) {
      complete = true;
    } else if (byte < 0x30 || byte > 0x3F) {
      return AbandonEscape(byte);
    }
  }
  if (!complete && pending_.size() >= kMaximumSequence) {
    pending_.clear();
    discarding_ = true;  // nothing that long is a key: swallow it to its end
    return;
  }
  pending_.push_back(static_cast<char>(byte));
  if (complete) FinishEscape();
}

void KeyDecoder::FinishEscape() {
  const KeySequence* entry = Find(pending_);
  if (entry == nullptr) {
    const std::string plain = StripModifiers(pending_);
    if (!plain.empty()) entry = Find(plain);
  }
  pending_.clear();
  if (entry == nullptr) return;  // a sequence for a key the PC does not have
  if (entry->extended) {
    EmitExtended(entry->code);
  } else {
    EmitOrdinary(entry->code);
  }
}

void KeyDecoder::AbandonEscape(std::uint8_t byte) {
  if (pending_.size() == 2) {
    // Esc, then '[' or 'O' typed, then something that ends no sequence.
    EmitOrdinary(key::kEsc);
    EmitOrdinary(static_cast<std::uint8_t>(pending_[1]));
  }
  pending_.clear();
  Feed(byte);
}

void KeyDecoder::Timeout() {
  discarding_ = false;
  if (!pending_.empty() && static_cast<std::uint8_t>(pending_[0]) == kEscByte &&
      pending_.size() <= 2) {
    EmitOrdinary(key::kEsc);
    if (pending_.size() == 2) EmitOrdinary(static_cast<std::uint8_t>(pending_[1]));
  }
  pending_.clear();
}

int KeyDecoder::NextCode() {
  const int code = codes_.front();
  codes_.pop_front();
  scan_code_due_ = !scan_code_due_ && code == 0;
  return code;
}

void KeyDecoder::DiscardCodes() {
  const bool keep_scan_code = scan_code_due_ && !codes_.empty();
  const int scan_code = keep_scan_code ? codes_.front() : 0;
  codes_.clear();
  if (keep_scan_code) codes_.push_back(scan_code);
}

}  // namespace platform
