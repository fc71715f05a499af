/*
 * Feed carries the unfinished line and the CR state from piece to piece, so Finish must follow the
 * last piece to hand over an unended line.
 */
#include "platform/system/text_lines.h"

namespace platform {

void TextLineSplitter::EndLine(std::vector<std::string>& lines) {
  lines.push_back(std::move(line_));
  // The move leaves the string's content unspecified.
  line_.clear();
  open_line_ = false;
}

void TextLineSplitter::Feed(std::string_view piece, std::vector<std::string>& lines) {
  for (const char c : piece) {
    if (ended_) return;
    if (c == '\n') {
      // For "a\r\nb" the CR has already ended "a"; the LF adds no empty line, even when it starts
      // the next piece.
      if (!after_cr_) EndLine(lines);
      after_cr_ = false;
      continue;
    }
    after_cr_ = false;
    if (c == '\r') {
      EndLine(lines);
      after_cr_ = true;
      continue;
    }
    if (options_.ctrl_z_ends && c == '\x1a') {
      ended_ = true;
      return;
    }
    if (c == '\0') held_nul_ = true;
    if (options_.longest == 0 || line_.size() < options_.longest) line_.push_back(c);
    open_line_ = true;
  }
}

void TextLineSplitter::Finish(std::vector<std::string>& lines) {
  // Text ending in LF gets no extra empty line.
  if (open_line_) EndLine(lines);
  after_cr_ = false;
}

std::vector<std::string> SplitTextLines(std::string_view text, TextLineSplitter::Options options) {
  TextLineSplitter splitter(options);
  std::vector<std::string> lines;
  splitter.Feed(text, lines);
  splitter.Finish(lines);
  return lines;
}

}  // namespace platform
