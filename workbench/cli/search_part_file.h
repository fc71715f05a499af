#pragma once
// The file one slice of an exhaustive search is written to, for the merge
// of all slices: which slice of how many, the criterion, the data the
// search ran on (exact, so the merge reports the same statistics as one
// whole run), and the slice's ranked candidates with their places in the
// search's enumeration. JSON; every number reads back to the same double.
//
// A part says exactly what it belongs to: "search" is a digest of what
// makes the search (the data, the search definition's contents, the
// criterion, the number of equations and N), the same in every part of
// one search; "digest" covers that, K and every one of the part's rows, so
// that a part edited after the search wrote it (a changed StdDev, a row
// deleted) is found out. Both guard against mix-ups and edits, not against
// someone who recomputes them.

#include <string>
#include <vector>

#include "workbench/fitting/search_table.h"

namespace velmor {

struct Workbench;

namespace cli {

// The data of the search: the table, its column names, the independent
// column and the transposes, as the workbench holds them.
struct SearchData {
  std::string x_name;
  std::string y_name;
  int independent = 1;
  std::string x_transpose = "X";
  std::string y_transpose = "Y";
  std::vector<std::array<double, 3>> points;  // X data, Y data, weight
  bool operator==(const SearchData&) const = default;
};

struct SearchPart {
  std::string file;        // the data file the search read
  std::string definition;  // the search definition file
  std::string columns;     // the columns read and the weighting, in words
  // The search definition's six lines as the search used them.
  std::string definition_text;
  int part = 1;
  int parts = 1;
  std::int64_t equations = 0;  // of the whole search
  SearchData data;
  SearchTable table;
  // Read from a file: the digest of the search it belongs to, as
  // recomputed from its contents (the parts of one search share it).
  std::string search_digest;
};

SearchData DataOfWorkbench(const Workbench& wb);
// The data into the workbench, the transposes compiled; false when one does
// not compile.
bool PutData(Workbench& wb, const SearchData& data);

std::string SearchPartText(const SearchPart& part);
// False, with problem said, when the text is not a search part, a number
// is out of its range, or the contents do not match the part's digest.
bool ParseSearchPart(const std::string& text, SearchPart& part, std::string& problem);

// A part's text with its two digests made to match its contents, for a
// part put together by hand (tests, the fuzzer); text that is no JSON
// object comes back as it is.
std::string WithMatchingDigests(const std::string& text);

}  // namespace cli
}  // namespace velmor
