/*
 * Builds the escape sequences for a picture as strings: the image is packed as PNG, turned into
 * base64 text and cut into framed chunks. Writing them to the terminal is left to the caller.
 */
#include "platform/graphics/kitty_encoder.h"

#include <algorithm>

#include "platform/graphics/png_writer.h"

namespace platform {

std::string Base64(const std::string& bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Rounds up to whole groups of three: 4 bytes give 6 / 3 * 4 = 8 digits.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += kDigits[(v >> 6) & 63];
    out += kDigits[v & 63];
  }
  if (i < bytes.size()) {
    // One byte left over gives two digits and "==", two bytes give three digits and "=".
    const bool two = i + 1 < bytes.size();
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       (two ? static_cast<unsigned char>(bytes[i + 1]) << 8 : 0);
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += two ? kDigits[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string EncodeKitty(const Framebuffer& image, int image_id) {
  std::string png;
  std::string error;
  // A picture that cannot be encoded, such as an empty one, gives "" and the reason is dropped.
  if (!EncodePng(image, 1, png, error)) return "";
  const std::string payload = Base64(png);
  // The protocol takes at most 4096 base64 bytes per escape sequence.
  constexpr std::size_t kChunk = 4096;
  std::string out;
  out.reserve(payload.size() + payload.size() / kChunk * 16 + 64);
  for (std::size_t at = 0; at < payload.size(); at += kChunk) {
    // A payload of 5000 bytes goes out as 4096 with m=1, then 904 with m=0, which ends the
    // transfer.
    const bool more = at + kChunk < payload.size();
    out += "\x1b_G";
    if (at == 0) {
      // Transmit and show, no reply wanted, cursor stays where it is.
      out += "a=T,f=100,q=2,C=1,i=" + std::to_string(image_id) + ",p=1,";
    }
    out += more ? "m=1;" : "m=0;";
    out.append(payload, at, std::min(kChunk, payload.size() - at));
    out += "\x1b\\";
  }
  return out;
}

std::string KittyDeleteAll() {
  return "\x1b_Ga=d,d=A,q=2\x1b\\";
}

}  // namespace platform
