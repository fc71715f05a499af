/*
 * Turns the exhaustive search's settings into six lines of text and back, and runs the dialogs
 * around both directions. Reading goes from the chosen stem to a path, then to a bounded block of
 * bytes, then through a parser that accepts the file or leaves the settings alone. Saving builds a
 * path from the typed name and hands it to the writer through wb.SearchFileName. The results
 * differ in sense: ReadSearchDefinition returns true on success, WriteSearchDefinition returns
 * true when nothing was saved.
 */
#include "workbench/fitting/search_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/dos_codes.h"
#include "platform/system/file_services.h"
#include "platform/system/system_reason.h"
#include "platform/system/text_lines.h"
#include "platform/text/upper_case.h"
#include "workbench/screen/confirm_overwrite.h"
#include "workbench/screen/field_input.h"
#include "workbench/screen/file_notices.h"
#include "workbench/screen/save_outcome.h"
#include "workbench/screen/screen_names.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr int kSearchFileLines = 6;
// Six short lines; anything much larger is not a search definition.
constexpr std::size_t kLargestSearchFile = 4096;
constexpr const char* kExtension = ".ESD";

// The flag arrays start at 1, so character i - 1 stands for flag i: with flags 1 and 3 set out of
// 4 the line is "*.*.".
std::string FlagLine(const bool* flags, int count) {
  std::string line;
  for (int i = 1; i <= count; ++i) line += flags[i] ? '*' : '.';
  return line;
}

// A line shorter than the list switches the remaining flags off, and surplus characters are
// ignored. Anything but '*' reads as off. Slot 0 is not touched.
template <std::size_t N>
void ReadFlags(const std::string& line, std::array<bool, N>& flags) {
  for (std::size_t i = 1; i < N; ++i) flags[i] = i <= line.size() && line[i - 1] == '*';
}

// A whole number at the start of the line (blanks before it allowed, the
// rest of the line ignored) that fits a 16-bit counter.
bool ReadCount(const std::string& line, int& value) {
  std::size_t k = 0;
  while (k < line.size() && (line[k] == ' ' || line[k] == '\t')) ++k;
  bool negative = false;
  if (k < line.size() && (line[k] == '+' || line[k] == '-')) negative = line[k++] == '-';
  const std::size_t first = k;
  long n = 0;
  while (k < line.size() && line[k] >= '0' && line[k] <= '9') {
    n = n * 10 + (line[k] - '0');
    // Tested after each digit, so n is at most 327679 when it is refused and cannot overflow. The
    // sign is applied later: -32768 is refused too, while -5 passes and is left to KeepTermLimits.
    if (n > 32767) return false;
    ++k;
  }
  if (k == first) return false;
  value = static_cast<int>(negative ? -n : n);
  return true;
}

void ReadErrorNotice(Workbench& wb, const std::string& path, const std::string& line,
                     const std::string& reason = "") {
  FileReadNotice(wb.ui, wb.SearchError, path, line, reason, NoticeSound::kBeep);
}

// Up to limit bytes of the file, and 0; or why it cannot be read.
int ReadStart(const std::string& path, std::size_t limit, std::string& bytes) {
  platform::InputFile file;
  if (const int error = file.Open(path); error != 0) return error;
  bytes.assign(limit, '\0');
  std::size_t got = 0;
  while (got < limit) {
    int error = 0;
    const std::size_t n = file.Read(bytes.data() + got, limit - got, error);
    if (error != 0) return error;
    if (n == 0) break;
    got += n;
  }
  bytes.resize(got);
  return 0;
}

// The chosen entry's name on disk: the chooser gives it less its
// extension, which is found again as the directory spells it.
std::string ChosenPath(const Workbench& wb, const std::string& stem) {
  // With an error code passed in, a directory that cannot be opened gives an empty loop instead of
  // an exception, and the path built after the loop is used.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(wb.CurrentDirectory, error)) {
    const std::string name = entry.path().filename().string();
    // Five characters are the least that leave a stem before the extension. The extension matches
    // in either case, the stem only exactly: "run" finds "run.esd" but not "RUN.ESD".
    if (name.size() >= 5 && platform::UpperCase(name.substr(name.size() - 4)) == kExtension &&
        name.substr(0, name.size() - 4) == stem)
      return wb.CurrentDirectory + name;
  }
  // CurrentDirectory is joined without a separator here and above, so it has to end in one.
  return wb.CurrentDirectory + stem + kExtension;
}

void OutcomeBox(Workbench& wb, bool abandoned, bool had_extension) {
  SaveOutcomeLook look;
  look.frame = kFrameBlank;
  look.abandoned = "FILE SAVE HAS BEEN ABANDONED";
  look.extension_hint = "(do not specify file extension)";
  look.keep_end = true;
  ShowSaveOutcome(wb.ui, look, abandoned, had_extension, wb.SearchFileName);
}

}  // namespace

std::string SearchFileText(const SearchDefinition& definition, bool percent_error) {
  std::string text;
  text += FlagLine(definition.XtranActive.data(), kCatalogueTransforms) + "\r\n";
  text += FlagLine(definition.YtranActive.data(), kCatalogueTransforms) + "\r\n";
  text += FlagLine(definition.FunctionActive.data(), kCatalogueFunctions) + "\r\n";
  text += std::to_string(definition.MaxTerms) + "\r\n";
  text += std::to_string(definition.MinTerms) + "\r\n";
  text += percent_error ? "*\r\n" : ".\r\n";
  return text;
}

bool ParseSearchFile(const std::string& bytes, SearchDefinition& definition, bool& percent_error) {
  if (bytes.size() > kLargestSearchFile) return false;
  std::vector<std::string> lines = platform::SplitTextLines(bytes, {});
  // Surplus lines are dropped before the NUL check, so apart from the size limit nothing after
  // line six can cause a refusal.
  if (lines.size() > std::size_t{kSearchFileLines}) lines.resize(kSearchFileLines);
  for (const std::string& line : lines)
    if (line.find('\0') != std::string::npos) return false;
  if (static_cast<int>(lines.size()) < kSearchFileLines) return false;
  int max_terms = 0;
  int min_terms = 0;
  if (!ReadCount(lines[3], max_terms) || !ReadCount(lines[4], min_terms)) return false;

  // Every refusal is behind this point. The copy starts from the caller's values so that members
  // the file does not hold, such as SearchConfirmed, survive the assignment.
  SearchDefinition read = definition;
  ReadFlags(lines[0], read.XtranActive);
  ReadFlags(lines[1], read.YtranActive);
  ReadFlags(lines[2], read.FunctionActive);
  read.MinTerms = min_terms;
  read.MaxTerms = max_terms;
  KeepTermLimits(read, TermLimit::kMin);
  definition = read;
  percent_error = lines[5] == "*";
  return true;
}

bool ReadSearchDefinition(Workbench& wb, const SearchFileChooser& choose) {
  auto& ui = wb.ui;
  ui.TitledPage("CHOOSE EQUATION SEARCH FILE");
  ui.Screen().GotoXY(30, 7);
  std::string chosen;
  choose(wb, "*.ESD", "CHOOSE EQUATION SEARCH FILE", chosen);
  if (chosen.empty()) return false;
  wb.SearchFileName = chosen;
  const std::string path = ChosenPath(wb, chosen);
  ui.FullScreen();

  std::string bytes;
  // One byte more than the limit is asked for: a larger file then arrives as 4097 bytes and the
  // parser refuses it by size, instead of accepting its cut-off start.
  if (const int error = ReadStart(path, kLargestSearchFile + 1, bytes); error != 0) {
    // The line the chooser's last directory search gives, and why the file
    // itself cannot be read.
    ReadErrorNotice(wb, path, platform::DosErrorText(wb.SearchError),
                    platform::SystemReasonText(error));
    return false;
  }
  if (!ParseSearchFile(bytes, wb.Search, wb.FitCriteria)) {
    ReadErrorNotice(wb, path, "NOT AN EQUATION SEARCH DEFINITION FILE");
    return false;
  }
  return true;
}

void SaveSearchDefinition(Workbench& wb) {
  auto& ui = wb.ui;
  ui.TitledPage("SAVING EQUATION SEARCH DEFINITION FILE");
  std::string answer;
  InputText(ui, kFrameDouble, 30, 8, 10, "Input name of save file", answer);
  ui.FullScreen();
  answer = TypedFileName(answer);
  wb.SearchFileName = answer;

  bool abandoned = false;
  bool had_extension = false;
  const std::string typed = DiskName(answer);
  std::string name = typed.empty() || typed.front() == '/' ? typed : wb.CurrentDirectory + typed;
  const std::size_t slash = name.rfind('/');
  const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  // Only the last path part is tested, so a dot in a directory name is allowed. An empty last part
  // abandons the save before anything is written.
  if (base.find('.') != std::string::npos) {
    abandoned = true;
    had_extension = true;
  } else if (base.empty()) {
    abandoned = true;
  } else {
    // WriteSearchDefinition takes its path from SearchFileName, so the full name must be stored
    // before the call.
    wb.SearchFileName = name + kExtension;
    abandoned = WriteSearchDefinition(wb);
  }
  OutcomeBox(wb, abandoned, had_extension);
}

bool WriteSearchDefinition(Workbench& wb) {
  struct stat existing {};
  if (::stat(wb.SearchFileName.c_str(), &existing) == 0 &&
      !ConfirmOverwrite(wb.ui, wb.SearchFileName))
    return true;
  const platform::FileSaveResult saved =
      platform::ReplaceFileContents(wb.SearchFileName, SearchFileText(wb.Search, wb.FitCriteria));
  if (!saved.Saved()) {
    FileWriteNotice(wb.ui, "--> ERROR WRITING TO FILE ...",
                    "(Equation Search Definition NOT Saved)",
                    platform::SystemReasonText(saved.error), NoticeSound::kBeep);
    return true;
  }
  return false;
}

}  // namespace velmor
