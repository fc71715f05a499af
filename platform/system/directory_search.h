#pragma once
// Find first / find next over a path pattern, as the PC's disk operating
// system offers it: "data/*.X_Y", "*.*", "/home/me/work/A?.ESD". The part
// after the last '/' is the name pattern (see wildcard.h), the part before it
// the directory (none: the current directory). Entries come one at a time,
// each with an error code: 0 found, 18 no more entries, 3 path not found,
// 5 access denied.
//
// The search state is this object: a caller holds one per search in
// progress. The directory is read when the search starts; entries come with
// "." and ".." first, then in the order of their names (ignoring case).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/dos_codes.h"

namespace platform {

struct DirectoryEntry {
  std::string name;
  std::uint8_t attributes = 0;  // dos_attribute bits
  std::uint64_t size = 0;       // bytes; 0 for a directory
  std::int64_t modified = 0;    // seconds since 1970
  bool IsDirectory() const { return (attributes & dos_attribute::kDirectory) != 0; }
};

class DirectorySearch {
 public:
  // Starts a search. The mask chooses which kinds of entries besides plain
  // files take part (directory, hidden, system); 63 takes every entry.
  // Names beginning with a dot (other than "." and "..") count as hidden.
  int FindFirst(std::string_view pattern, int attribute_mask = dos_attribute::kAllEntries);
  // The next entry of the search; 18 once none is left (or none was started).
  int FindNext();
  // The entry the last successful call found.
  const DirectoryEntry& Entry() const { return entry_; }
  int LastError() const { return error_; }

 private:
  int Take();

  std::vector<DirectoryEntry> found_;
  std::size_t next_ = 0;
  DirectoryEntry entry_;
  int error_ = dos_error::kNoMoreFiles;
};

}  // namespace platform
