#include "workbench/cli/search_part_file.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "workbench/equation/stored_formula.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {
namespace {

using Json = nlohmann::ordered_json;

// The first key of the file, and what it says.
constexpr char kMarker[] = "velmorSearchPart";
constexpr int kVersion = 1;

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
  for (int i = 1; i <= std::min(wb.PointCount, kMaxPoints); ++i) {
    const auto row = static_cast<std::size_t>(i);
    data.points.push_back(
        {wb.DataSet[kColumnX][row], wb.DataSet[kColumnY][row], wb.DataSet[kColumnWeight][row]});
  }
  return data;
}

bool PutData(Workbench& wb, const SearchData& data) {
  wb.VariableName[1] = data.x_name;
  wb.VariableName[2] = data.y_name;
  wb.IndependentVar = data.independent == 2 ? 2 : 1;
  wb.DependentVar = 3 - wb.IndependentVar;
  wb.PointCount = 0;
  for (const auto& [x, y, w] : data.points) {
    if (wb.PointCount >= kMaxPoints) break;
    const auto row = static_cast<std::size_t>(++wb.PointCount);
    wb.DataSet[kColumnX][row] = x;
    wb.DataSet[kColumnY][row] = y;
    wb.DataSet[kColumnWeight][row] = w;
  }
  wb.NoData = wb.PointCount == 0;
  return CompileStoredFormula(wb, 'X', data.x_transpose) &&
         CompileStoredFormula(wb, 'Y', data.y_transpose);
}

std::string SearchPartText(const SearchPart& part) {
  Json json;
  json[kMarker] = kVersion;
  json["file"] = part.file;
  json["definition"] = part.definition;
  json["columns"] = part.columns;
  json["part"] = part.part;
  json["parts"] = part.parts;
  json["percentError"] = part.table.PercentError;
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
                    {"PctCorr", c.Row.PctCorr}});
  }
  json["rows"] = rows;
  return json.dump(1) + "\n";
}

bool ParseSearchPart(const std::string& text, SearchPart& part, std::string& problem) {
  part = SearchPart{};
  try {
    const Json json = Json::parse(text);
    if (!json.is_object() || !json.contains(kMarker) || json.at(kMarker) != kVersion) {
      problem = "not a search part written by velmor search";
      return false;
    }
    part.file = json.at("file").get<std::string>();
    part.definition = json.at("definition").get<std::string>();
    if (json.contains("columns")) part.columns = json.at("columns").get<std::string>();
    part.part = json.at("part").get<int>();
    part.parts = json.at("parts").get<int>();
    part.equations = json.at("equations").get<std::int64_t>();
    part.table.PercentError = json.at("percentError").get<bool>();
    const Json& data = json.at("data");
    part.data.x_name = data.at("xName").get<std::string>();
    part.data.y_name = data.at("yName").get<std::string>();
    part.data.independent = data.at("independent").get<int>();
    part.data.x_transpose = data.at("xTranspose").get<std::string>();
    part.data.y_transpose = data.at("yTranspose").get<std::string>();
    for (const Json& p : data.at("points")) {
      if (!p.is_array() || p.size() != 3) throw std::invalid_argument("a point is not [x, y, w]");
      part.data.points.push_back({Number(p[0]), Number(p[1]), Number(p[2])});
    }
    if (part.parts < 1 || part.part < 1 || part.part > part.parts)
      throw std::invalid_argument("part " + std::to_string(part.part) + " of " +
                                  std::to_string(part.parts) + " cannot be");
    if (part.data.points.size() > static_cast<std::size_t>(kMaxPoints))
      throw std::invalid_argument("more than 200 points");
    const Json& rows = json.at("rows");
    if (rows.size() > static_cast<std::size_t>(kCandidateRows))
      throw std::invalid_argument("more than 60 rows");
    for (const Json& r : rows) {
      SearchCandidate c;
      c.Index = r.at("index").get<std::int64_t>();
      c.Pass = r.at("pass").get<int>();
      c.Row.Ytran = r.at("ytran").get<int>();
      const Json& functions = r.at("functions");
      const Json& xtrans = r.at("xtrans");
      const Json& coefficients = r.at("coefficients");
      const std::size_t n = functions.size();
      if (n < 1 || n > static_cast<std::size_t>(kMaxTerms) || xtrans.size() != n ||
          coefficients.size() != n)
        throw std::invalid_argument("a row's terms do not match");
      c.Row.Nterms = static_cast<int>(n);
      for (std::size_t i = 1; i <= n; ++i) {
        c.Row.Function[i] = functions[i - 1].get<int>();
        c.Row.Xtran[i] = xtrans[i - 1].get<int>();
        c.Row.Coef[i] = Number(coefficients[i - 1]);
        if (c.Row.Function[i] < 1 || c.Row.Function[i] > kCatalogueFunctions ||
            c.Row.Xtran[i] < 1 || c.Row.Xtran[i] > kCatalogueTransforms)
          throw std::invalid_argument("a term code is out of range");
      }
      if (c.Row.Ytran < 1 || c.Row.Ytran > kCatalogueTransforms)
        throw std::invalid_argument("a Y transform code is out of range");
      c.Row.StdDev = Number(r.at("StdDev"));
      c.Row.CorrCoeff = Number(r.at("CorrCoeff"));
      c.Row.PctCorr = Number(r.at("PctCorr"));
      c.Row.PercentError = c.Pass == 1;
      part.table.Rows[static_cast<std::size_t>(++part.table.Count)] = c;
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

}  // namespace velmor::cli
