#pragma once
// The file one slice of an exhaustive search is written to, for the merge
// of all slices: which slice of how many, the criterion, the data the
// search ran on (exact, so the merge reports the same statistics as one
// whole run), and the slice's ranked candidates with their places in the
// search's enumeration. JSON; every number reads back to the same double.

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
  int part = 1;
  int parts = 1;
  std::int64_t equations = 0;  // of the whole search
  SearchData data;
  SearchTable table;
};

SearchData DataOfWorkbench(const Workbench& wb);
// The data into the workbench, the transposes compiled; false when one does
// not compile.
bool PutData(Workbench& wb, const SearchData& data);

std::string SearchPartText(const SearchPart& part);
// False, with problem said, when the text is not a search part.
bool ParseSearchPart(const std::string& text, SearchPart& part, std::string& problem);

}  // namespace cli
}  // namespace velmor
