#pragma once
// Splitting a text file into lines as its bytes arrive, in pieces of any
// size. A line ends with LF, CR LF or CR alone, so files from any system
// read alike; the last line needs no end.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TextLineSplitter {
 public:
  struct Options {
    std::size_t longest = 0;   // characters kept of a line; 0 keeps them all
    bool ctrl_z_ends = false;  // Ctrl-Z (1Ah) ends the text, as on the PC
  };

  explicit TextLineSplitter(Options options) : options_(options) {}

  // The next piece of the text; the lines it completes go to lines.
  void Feed(std::string_view piece, std::vector<std::string>& lines);
  // The end of the text: an unfinished last line goes to lines.
  void Finish(std::vector<std::string>& lines);

  // Ctrl-Z was met (with ctrl_z_ends): whatever follows is no text.
  bool Ended() const { return ended_; }
  // A NUL byte stood in the text before its end: the file is no text.
  bool HeldNul() const { return held_nul_; }

 private:
  void EndLine(std::vector<std::string>& lines);

  Options options_;
  std::string line_;
  bool open_line_ = false;  // characters since the last line end
  bool after_cr_ = false;   // an LF now belongs to the CR before it
  bool ended_ = false;
  bool held_nul_ = false;
};

// The lines of a whole text at once.
std::vector<std::string> SplitTextLines(std::string_view text, TextLineSplitter::Options options);

}  // namespace platform
