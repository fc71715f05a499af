/*
 * Converts a search part between its struct, its JSON text and the workbench. Writing fills the
 * fields first and then adds two digests, one of the search and one of this part. Reading goes the
 * other way: it checks the marker and version, range-checks the fields while filling the struct,
 * and compares both digests last. Rows, terms and points count from 1 in the workbench's tables
 * and from 0 in the JSON arrays, so the loops on both sides shift by one.
 */
#include "workbench/cli/search_part_file.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "workbench/equation/stored_formula.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {
namespace {

using Json = nlohmann::ordered_json;

// The first key of the file, and what it says.
constexpr char kMarker[] = "velmorSearchPart";
// 2: the part carries its search's digest and its own.
constexpr int kVersion = 2;

// The fields that say which search a part belongs to.
constexpr const char* kSearchFields[] = {"searchDefinition", "percentError", "rank",
                                         "equations",        "parts",        "data"};

// FNV-1a, 64 bits, as 16 hexadecimal digits: a check against mix-ups.
std::string Digest(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    // The cast keeps a byte above 127 from being sign-extended where char is signed, which would
    // flip the upper bits and make the digest depend on the platform.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  // Sixteen digits and the closing zero; the format pads a small hash with leading zeros to that
  // width.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

// Invalid UTF-8 in a name (a Latin-1 header) is replaced, not a failure.
std::string Dump(const Json& json, int indent = -1) {
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// The digest of the search the part in json belongs to.
std::string SearchDigest(const Json& json) {
  // Copied in the list's order, so the order of these top-level fields in the file does not
  // matter. A field that is absent is skipped and so changes the digest.
  Json identity = Json::object();
  for (const char* field : kSearchFields)
    if (json.contains(field)) identity[field] = json.at(field);
  return Digest(Dump(identity));
}

// The digest of the part itself: its search, K and its rows.
std::string PartDigest(const Json& json) {
  // Built on the search's digest, so a change to the search fields, to K or to a row shows here.
  // The file, definition and columns texts are not covered. A missing part or rows throws.
  return Digest(SearchDigest(json) + "/" + Dump(json.at("part")) + "/" + Dump(json.at("rows")));
}

// A whole number from low to high, or an exception naming what: a number
// beyond the integer range (8.9e48) or with a fraction is none.
template <typename Integer>
Integer Whole(const Json& json, Integer low, Integer high, const char* what) {
  const std::string range = std::string(what) + " is a whole number from " + std::to_string(low) +
                            " to " + std::to_string(high);
  if (json.is_number_unsigned()) {
    // Every number from 0 up is unsigned to the reader, 0 too.
    const auto value = json.get<std::uint64_t>();
    // low is compared only when it is above 0: a negative one would turn into a huge unsigned
    // number and refuse valid values.
    if (value > static_cast<std::uint64_t>(high) ||
        (low > 0 && value < static_cast<std::uint64_t>(low)))
      throw std::invalid_argument(range);
    return static_cast<Integer>(value);
  }
  // Of parsed numbers, just the negative ones come this far.
  if (json.is_number_integer()) {
    const auto value = json.get<std::int64_t>();
    if (value < static_cast<std::int64_t>(low) || value > static_cast<std::int64_t>(high))
      throw std::invalid_argument(range);
    return static_cast<Integer>(value);
  }
  // A number written with a point or an exponent ends here, even 3.0, as do texts, booleans and
  // null.
  throw std::invalid_argument(range);
}

// A finite number; anything else is no figure of a fit.
double Number(const Json& json) {
  const double value = json.get<double>();
  if (!std::isfinite(value)) throw std::invalid_argument("a number is not finite");
  return value;
}

}  // namespace

SearchData DataOfWorkbench(const Workbench& wb) {
  SearchData data;
  data.x_name = wb.VariableName[1];
  data.y_name = wb.VariableName[2];
  data.independent = wb.IndependentVar;
  data.x_transpose = wb.XdataTranspose;
  data.y_transpose = wb.YdataTranspose;
  // The smaller of the two bounds keeps the loop inside the columns even if PointCount is larger
  // than the room there is.
  for (int i = 1; i <= std::min(wb.PointCount, PointCapacity(wb)); ++i) {
    const auto row = static_cast<std::size_t>(i);
    data.points.push_back(
        {wb.DataSet[kColumnX][row], wb.DataSet[kColumnY][row], wb.DataSet[kColumnWeight][row]});
  }
  return data;
}

bool PutData(Workbench& wb, const SearchData& data) {
  wb.VariableName[1] = data.x_name;
  wb.VariableName[2] = data.y_name;
  // Anything but 2 is taken as 1. The dependent variable is the other of the two: 3 - 1 = 2 and 3
  // - 2 = 1.
  wb.IndependentVar = data.independent == 2 ? 2 : 1;
  wb.DependentVar = 3 - wb.IndependentVar;
  wb.PointCount = 0;
  MakeRoomForPoints(wb, static_cast<int>(data.points.size()));
  for (const auto& [x, y, w] : data.points) {
    // Incremented before use, so the first point goes to row 1 and PointCount ends as the number
    // of points.
    const auto row = static_cast<std::size_t>(++wb.PointCount);
    wb.DataSet[kColumnX][row] = x;
    wb.DataSet[kColumnY][row] = y;
    wb.DataSet[kColumnWeight][row] = w;
  }
  wb.NoData = wb.PointCount == 0;
  // The names and points are already replaced when a transpose fails to compile, so after false
  // the workbench holds the new data without usable formulas for it. The Y transpose is not tried
  // once X has failed.
  return CompileStoredFormula(wb, FormulaMode::kXTranspose, data.x_transpose) &&
         CompileStoredFormula(wb, FormulaMode::kYTranspose, data.y_transpose);
}

std::string SearchPartText(const SearchPart& part) {
  Json json;
  json[kMarker] = kVersion;
  json["file"] = part.file;
  json["definition"] = part.definition;
  json["columns"] = part.columns;
  json["searchDefinition"] = part.definition_text;
  json["part"] = part.part;
  json["parts"] = part.parts;
  json["percentError"] = part.table.PercentError;
  json["rank"] = RankCriterionName(part.table.Rank);
  json["equations"] = part.equations;
  Json points = Json::array();
  for (const auto& p : part.data.points) points.push_back({p[0], p[1], p[2]});
  json["data"] = {{"xName", part.data.x_name},
                  {"yName", part.data.y_name},
                  {"independent", part.data.independent},
                  {"xTranspose", part.data.x_transpose},
                  {"yTranspose", part.data.y_transpose},
                  {"points", points}};
  Json rows = Json::array();
  for (int r = 1; r <= part.table.Count; ++r) {
    const SearchCandidate& c = part.table.Rows[static_cast<std::size_t>(r)];
    Json functions = Json::array(), xtrans = Json::array(), coefficients = Json::array();
    // Just the terms in use are written; the lengths of the three arrays then tell the reader
    // Nterms.
    for (int i = 1; i <= c.Row.Nterms; ++i) {
      functions.push_back(c.Row.Function[static_cast<std::size_t>(i)]);
      xtrans.push_back(c.Row.Xtran[static_cast<std::size_t>(i)]);
      coefficients.push_back(c.Row.Coef[static_cast<std::size_t>(i)]);
    }
    rows.push_back({{"index", c.Index},
                    {"pass", c.Pass},
                    {"ytran", c.Row.Ytran},
                    {"functions", functions},
                    {"xtrans", xtrans},
                    {"coefficients", coefficients},
                    {"StdDev", c.Row.StdDev},
                    {"CorrCoeff", c.Row.CorrCoeff},
                    {"PctCorr", c.Row.PctCorr},
                    {"key", c.Key}});
  }
  json["rows"] = rows;
  // Has to follow the fields above, since the digests are taken over them. Both go through Dump,
  // so a name with invalid UTF-8 gives the same digest before writing as after reading back.
  json["search"] = SearchDigest(json);
  json["digest"] = PartDigest(json);
  return Dump(json, 1) + "\n";
}

bool ParseSearchPart(const std::string& text, SearchPart& part, std::string& problem) {
  // Clears what the caller passed in. After a failure part may be half filled and is not to be
  // used.
  part = SearchPart{};
  try {
    const Json json = Json::parse(text);
    if (!json.is_object() || !json.contains(kMarker)) {
      problem = "not a search part written by velmor search";
      return false;
    }
    // Tested before other fields are read, so that a file of another version is told to run again
    // and not that some key is missing.
    if (json.at(kMarker) != kVersion) {
      problem = "a search part of another version of velmor; run its search again";
      return false;
    }
    part.definition_text = json.at("searchDefinition").get<std::string>();
    part.file = json.at("file").get<std::string>();
    part.definition = json.at("definition").get<std::string>();
    if (json.contains("columns")) part.columns = json.at("columns").get<std::string>();
    constexpr int kMostParts = std::numeric_limits<int>::max();
    // Read before part, as it is that field's upper limit: with parts 4, a part of 5 is refused.
    part.parts = Whole(json.at("parts"), 1, kMostParts, "parts");
    part.part = Whole(json.at("part"), 1, part.parts, "part");
    part.equations = Whole(json.at("equations"), std::int64_t{0},
                           std::numeric_limits<std::int64_t>::max(), "equations");
    part.table.PercentError = json.at("percentError").get<bool>();
    // A part written before the ranking criteria were ranked in the
    // workbench's order.
    if (json.contains("rank") &&
        !ParseRankCriterion(json.at("rank").get<std::string>(), part.table.Rank))
      throw std::invalid_argument("the rank criterion is none of stddev, aicc, bic, adjr2, press");
    const Json& data = json.at("data");
    part.data.x_name = data.at("xName").get<std::string>();
    part.data.y_name = data.at("yName").get<std::string>();
    part.data.independent = Whole(data.at("independent"), 1, 2, "independent");
    part.data.x_transpose = data.at("xTranspose").get<std::string>();
    part.data.y_transpose = data.at("yTranspose").get<std::string>();
    for (const Json& p : data.at("points")) {
      if (!p.is_array() || p.size() != 3) throw std::invalid_argument("a point is not [x, y, w]");
      part.data.points.push_back({Number(p[0]), Number(p[1]), Number(p[2])});
    }
    const Json& rows = json.at("rows");
    // Bounds the row number that the loop below counts up to and writes at.
    if (rows.size() > static_cast<std::size_t>(kCandidateRows))
      throw std::invalid_argument("more than 60 rows");
    for (const Json& r : rows) {
      SearchCandidate c;
      c.Index =
          Whole(r.at("index"), std::int64_t{0}, std::numeric_limits<std::int64_t>::max(), "index");
      c.Pass = Whole(r.at("pass"), 0, 1, "pass");
      c.Row.Ytran = Whole(r.at("ytran"), 1, kCatalogueTransforms, "ytran");
      const Json& functions = r.at("functions");
      const Json& xtrans = r.at("xtrans");
      const Json& coefficients = r.at("coefficients");
      const std::size_t n = functions.size();
      // The three arrays must agree in length and fit the term tables before the loop indexes
      // them; a row without terms is refused too.
      if (n < 1 || n > static_cast<std::size_t>(kMaxTerms) || xtrans.size() != n ||
          coefficients.size() != n)
        throw std::invalid_argument("a row's terms do not match");
      c.Row.Nterms = static_cast<int>(n);
      for (std::size_t i = 1; i <= n; ++i) {
        c.Row.Function[i] = Whole(functions[i - 1], 1, kCatalogueFunctions, "a function code");
        c.Row.Xtran[i] = Whole(xtrans[i - 1], 1, kCatalogueTransforms, "an X transform code");
        c.Row.Coef[i] = Number(coefficients[i - 1]);
      }
      c.Row.StdDev = Number(r.at("StdDev"));
      c.Row.CorrCoeff = Number(r.at("CorrCoeff"));
      c.Row.PctCorr = Number(r.at("PctCorr"));
      // Not stored by itself: pass 1 stands for a percent-error row, pass 0 for the other kind.
      c.Row.PercentError = c.Pass == 1;
      // A row without a key keeps the value a new SearchCandidate has.
      if (r.contains("key")) c.Key = Number(r.at("key"));
      part.table.Rows[static_cast<std::size_t>(++part.table.Count)] = c;
    }
    // Last, so that every number has been range-checked on the way.
    if (!json.contains("digest") || !json.at("digest").is_string() ||
        json.at("digest").get<std::string>() != PartDigest(json)) {
      problem = "the part does not match its digest: it was changed after velmor search wrote it";
      return false;
    }
    part.search_digest = SearchDigest(json);
    // The part's digest is computed from the search fields and does not read the stored "search"
    // text, so a change to that text alone is caught here. The merge compares the computed value.
    if (!json.contains("search") || json.at("search") != part.search_digest) {
      problem = "the part does not match its search's digest";
      return false;
    }
  } catch (const std::exception& e) {
    // The reader's own tag ("[json.exception...] ") says nothing to a user.
    std::string why = e.what();
    if (!why.empty() && why.front() == '[')
      if (const std::size_t end = why.find("] "); end != std::string::npos) why.erase(0, end + 2);
    problem = "not a search part: " + why;
    return false;
  }
  return true;
}

// Recomputes both digests over what the text now holds, so that a part changed on purpose can be
// read again; the range checks of ParseSearchPart still apply to it. Text that is not JSON, or has
// no part or rows, comes back unchanged.
std::string WithMatchingDigests(const std::string& text) {
  try {
    Json json = Json::parse(text);
    if (!json.is_object() || !json.contains("part") || !json.contains("rows")) return text;
    json["search"] = SearchDigest(json);
    json["digest"] = PartDigest(json);
    return Dump(json, 1);
  } catch (const std::exception&) {
    return text;
  }
}

}  // namespace velmor::cli
