// The report as one JSON object. Figures that cannot be had (an exact fit's
// AIC, a residual SD without degrees of freedom) are null.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "workbench/cli/report_writers.h"

namespace velmor::cli {
namespace {

using Json = nlohmann::ordered_json;

// An empty figure becomes null instead of a missing key, so the key is there for a reader either
// way. The library prints a NaN or an infinity as null as well.
Json Value(const std::optional<double>& x) {
  return x ? Json(*x) : Json(nullptr);
}

// The dump escapes the controls below U+0020 and replaces bytes that are
// no UTF-8 with U+FFFD; DEL and the C1 controls (U+0080 to U+009F, which
// some terminals obey) are escaped here. They can stand only inside
// strings, so the text stays valid JSON.
std::string TerminalSafeJson(const std::string& dump) {
  std::string safe;
  safe.reserve(dump.size());
  // An escape takes six characters and the closing zero, so eight are enough.
  char escape[8];
  for (std::size_t k = 0; k < dump.size(); ++k) {
    const auto byte = static_cast<unsigned char>(dump[k]);
    // After the last byte next is 0, which lies outside 0x80 to 0x9F, so a final 0xC2 is copied as
    // it stands.
    const auto next = k + 1 < dump.size() ? static_cast<unsigned char>(dump[k + 1]) : 0;
    if (byte == 0x7F) {
      safe += "\\u007f";
    } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
      std::snprintf(escape, sizeof escape, "\\u%04x", next);
      safe += escape;
      ++k;
    } else {
      safe += dump[k];
    }
  }
  return safe;
}

// Builds the object that both writers print, its keys in the order they are assigned. An empty
// transpose is written as null, but several other fields leave their key out when they have
// nothing to say, so a reader must test for those keys.
Json ReportJson(const FitReport& report) {
  Json json;
  json["file"] = report.file;
  json["points"] = report.points;
  json["x"] = report.x_name;
  json["y"] = report.y_name;
  if (!report.columns.empty()) json["columns"] = report.columns;
  json["xTranspose"] = report.x_transpose.empty() ? Json(nullptr) : Json(report.x_transpose);
  json["yTranspose"] = report.y_transpose.empty() ? Json(nullptr) : Json(report.y_transpose);
  json["method"] = report.method;
  json["criterion"] = report.criterion;
  if (!report.stopped_by.empty()) json["stoppedBy"] = report.stopped_by;
  if (!report.left_out.empty()) json["leftOut"] = report.left_out;
  // The test is whether convergence is known, not whether it was reached: a fit that failed to
  // converge still writes false.
  if (report.converged) json["converged"] = *report.converged;
  if (!report.start.empty()) json["start"] = report.start;
  if (!report.ranked_by.empty()) json["rankedBy"] = report.ranked_by;
  // Zero is a real count here and is written; a negative value leaves the key out. For
  // fitsBeforeTop below, zero already means that there is nothing to say.
  if (report.spellings_dropped >= 0) json["distinctDropped"] = report.spellings_dropped;
  if (report.fits_before_top > 0) json["fitsBeforeTop"] = report.fits_before_top;
  json["figures"] = {{"workbench", kWorkbenchFiguresNote},
                     {"added", kAddedStatisticsNote},
                     {"addedScale", report.statistics_scale}};
  Json fits = Json::array();
  for (const ReportedFit& fit : report.fits) {
    const FitStatistics& s = fit.statistics;
    Json coefficients = Json::array();
    for (const ReportedCoefficient& c : fit.coefficients) {
      // A braced list whose elements are all pairs beginning with a string becomes a JSON object,
      // so each inner pair must keep its name first.
      coefficients.push_back({{"name", c.name},
                              {"value", c.value},
                              {"standardError", Value(c.standard_error)},
                              {"lower95", Value(c.lower95)},
                              {"upper95", Value(c.upper95)}});
    }
    fits.push_back(
        {{"rank", fit.rank},
         {"equation", fit.equation},
         {"form", fit.form.empty() ? Json(nullptr) : Json(fit.form)},
         {"criterion", fit.criterion},
         {"workbench",
          {{"StdDev", fit.std_dev}, {"CorrCoeff", fit.corr_coeff}, {"PctCorr", fit.pct_corr}}},
         {"added",
          {{"n", s.points},
           {"p", s.parameters},
           {"SSE", s.sse},
           {"R2", Value(s.r_squared)},
           {"adjustedR2", Value(s.adjusted_r_squared)},
           {"residualSD", Value(s.residual_sd)},
           {"degreesOfFreedom", s.degrees_of_freedom()},
           {"AIC", Value(s.aic)},
           {"AICc", Value(s.aicc)},
           {"BIC", Value(s.bic)},
           {"PRESS", Value(s.press)},
           {"R2about", s.uncentred ? "zero" : "mean"}}},
         {"notes", fit.flags},
         {"coefficients", coefficients}});
    if (report.converged) {
      // The reference stays good because nothing more is pushed to fits until the next turn of the
      // loop.
      Json& last = fits.back();
      last["correlation"] = fit.correlation.empty() ? Json(nullptr) : Json(fit.correlation);
      Json derived = Json::array();
      for (const ReportedDerived& d : fit.derived)
        derived.push_back({{"name", d.name},
                           {"expression", d.expression},
                           {"value", Value(d.value)},
                           {"standardError", Value(d.standard_error)},
                           {"lower95", Value(d.lower95)},
                           {"upper95", Value(d.upper95)}});
      last["derived"] = derived;
    }
  }
  // The array is copied into the object, so it has to be complete by now.
  json["fits"] = fits;
  return json;
}

}  // namespace

void WriteJsonReport(const FitReport& report, std::ostream& out) {
  // ensure_ascii is false, so characters beyond ASCII stay UTF-8 and TerminalSafeJson meets C1
  // controls as byte pairs. With the library's default error handler, a name that is not valid
  // UTF-8 would throw instead of being printed.
  out << TerminalSafeJson(ReportJson(report).dump(2, ' ', false, Json::error_handler_t::replace))
      << "\n";
}

void WriteJsonLine(const FitReport& report, std::ostream& out) {
  // An indent of -1 puts the object on one line; line breaks inside strings are escaped by the
  // dump, so one report stays one line.
  out << TerminalSafeJson(ReportJson(report).dump(-1, ' ', false, Json::error_handler_t::replace))
      << "\n";
}

}  // namespace velmor::cli
