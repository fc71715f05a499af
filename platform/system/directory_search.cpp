/*
 * Reads the whole directory when a search starts and then hands out the matches one by one.
 * FindFirst splits the pattern, filters by name and attributes, sorts, and takes the first entry;
 * FindNext only steps through that list, so later changes on disk do not show. If the directory
 * cannot be opened the list stays empty, and FindNext then reports no more files.
 */
#include "platform/system/directory_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/system/wildcard.h"

namespace platform {
namespace {

int ErrorOfOpening(int error_number) {
  switch (error_number) {
    case EACCES:
    case EPERM:
      return dos_error::kAccessDenied;
    case EMFILE:
    case ENFILE:
      return dos_error::kTooManyOpenFiles;
    default:
      return dos_error::kPathNotFound;  // no such directory, not a directory, name too long
  }
}

// Only A to Z change; other bytes, such as those of UTF-8 letters, stay as they are.
std::string Lowered(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// "." and ".." first, then by name without regard to case (ties by bytes).
bool ComesBefore(const DirectoryEntry& a, const DirectoryEntry& b) {
  const auto rank = [](const std::string& name) { return name == "." ? 0 : name == ".." ? 1 : 2; };
  if (rank(a.name) != rank(b.name)) return rank(a.name) < rank(b.name);
  const std::string la = Lowered(a.name), lb = Lowered(b.name);
  return la != lb ? la < lb : a.name < b.name;
}

}  // namespace

int DirectorySearch::FindFirst(std::string_view pattern, int attribute_mask) {
  found_.clear();
  next_ = 0;
  const std::size_t slash = pattern.rfind('/');
  const std::string directory(slash == std::string_view::npos ? "" : pattern.substr(0, slash + 1));
  const std::string_view name_pattern =
      slash == std::string_view::npos ? pattern : pattern.substr(slash + 1);

  const std::unique_ptr<DIR, int (*)(DIR*)> dir(
      opendir(directory.empty() ? "." : directory.c_str()), closedir);
  if (!dir) {
    error_ = ErrorOfOpening(errno);
    return error_;
  }
  // Only these three kinds can be filtered out; read-only and archive entries pass whatever the
  // mask.
  const int excluded = ~attribute_mask & (dos_attribute::kHidden | dos_attribute::kSystem |
                                          dos_attribute::kDirectory);
  while (const dirent* item = readdir(dir.get())) {
    const std::string name = item->d_name;
    if (!MatchesWildcard(name_pattern, name)) continue;
    DirectoryEntry entry;
    entry.name = name;
    struct stat info {};
    const std::string path = directory + name;
    // Links are followed; one whose target is gone is described by lstat instead. If both calls
    // fail, the entry is still listed, with size and time 0.
    if (stat(path.c_str(), &info) == 0 || lstat(path.c_str(), &info) == 0) {
      if (S_ISDIR(info.st_mode)) {
        entry.attributes |= dos_attribute::kDirectory;
      } else {
        entry.attributes |= dos_attribute::kArchive;
        entry.size = static_cast<std::uint64_t>(info.st_size);
      }
      // Read-only here means that neither owner, group nor others have a write bit.
      if ((info.st_mode & 0222) == 0) entry.attributes |= dos_attribute::kReadOnly;
      entry.modified = static_cast<std::int64_t>(info.st_mtime);
    }
    if (name[0] == '.' && name != "." && name != "..") entry.attributes |= dos_attribute::kHidden;
    if ((entry.attributes & excluded) != 0) continue;
    found_.push_back(std::move(entry));
  }
  std::sort(found_.begin(), found_.end(), ComesBefore);
  return Take();
}

int DirectorySearch::FindNext() {
  return Take();
}

int DirectorySearch::Take() {
  // At the end entry_ is left alone, so Entry() still gives the last one found.
  if (next_ >= found_.size()) {
    error_ = dos_error::kNoMoreFiles;
    return error_;
  }
  entry_ = found_[next_++];
  error_ = dos_error::kNone;
  return error_;
}

}  // namespace platform
