#include "workbench/files/data_file_scan.h"

#include <vector>

#include "platform/system/file_services.h"
#include "workbench/equation/tokenizer.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr std::size_t kNameLines = 2;
// Bytes taken from the file at a time.
constexpr std::size_t kReadPiece = 64 << 10;

int NumberTokens(ParserState& parser, const std::string& line) {
  parser.LineBuffer = line;
  TokenizeExpression(parser);
  int n = 0;
  for (int k = 1; k <= parser.TokenCount; ++k)
    if (parser.TokenTable[static_cast<std::size_t>(k)].TokenClass == kTokenNumber) ++n;
  return n;
}

}  // namespace

DataFileScan::DataFileScan(bool append)
    : append_(append), splitter_({static_cast<std::size_t>(kMaxText), true}) {}

// Counts the rows among the new lines as the reader will: two numbers make
// a row, except on a key line when replacing and on the name lines when
// appending. The reader may take fewer (lines of an equation section are
// read by position), never more, so stopping after the 201st row here
// never stops it early; a stop it does not reach is reported as CutShort.
void DataFileScan::Count(std::size_t first_new) {
  for (std::size_t k = first_new; k < lines_.size(); ++k) {
    const std::string& line = lines_[k];
    if (append_ && k < kNameLines) continue;
    if (!append_ && line.find('=') != std::string::npos) continue;
    if (NumberTokens(parser_, line) >= 2) ++rows_;
  }
}

bool DataFileScan::Feed(std::string_view piece) {
  if (cut_short_ || too_long_ || finished_ || splitter_.HeldNul()) return false;
  bytes_ += piece.size();
  const std::size_t first_new = lines_.size();
  splitter_.Feed(piece, lines_);
  Count(first_new);
  if (splitter_.HeldNul()) return false;
  if (rows_ > kMaxPoints) {
    cut_short_ = !splitter_.Ended();
    return false;
  }
  if (lines_.size() > kMostLines || bytes_ > kMostBytes) {
    too_long_ = true;
    return false;
  }
  if (splitter_.Ended()) {  // Ctrl-Z: the file ends here
    Finish();
    return false;
  }
  return true;
}

void DataFileScan::Finish() {
  if (cut_short_ || too_long_ || finished_) return;
  finished_ = true;
  const std::size_t first_new = lines_.size();
  splitter_.Finish(lines_);
  Count(first_new);
}

std::string DataFileScan::WhyNotADataFile() const {
  if (splitter_.HeldNul()) return "it holds a NUL byte";
  if (too_long_)
    return "more than " + std::to_string(kMostLines) + " lines or " +
           std::to_string(kMostBytes >> 20) + " MB without the rows of a table";
  return "";
}

int ScanDataFile(const std::string& path, DataFileScan& scan, bool* opened) {
  if (opened != nullptr) *opened = false;
  platform::InputFile file;
  if (const int error = file.Open(path); error != 0) return error;
  if (opened != nullptr) *opened = true;
  std::vector<char> piece(kReadPiece);
  for (;;) {
    int error = 0;
    const std::size_t n = file.Read(piece.data(), piece.size(), error);
    if (error != 0) return error;
    if (n == 0) break;
    if (!scan.Feed(std::string_view(piece.data(), n))) return 0;
  }
  scan.Finish();
  return 0;
}

}  // namespace velmor
