/*
 * Checks the options of a fit once, then fits each data file with them and reports the result.
 * FitCommand turns the words into a FitChoices; FitFile reads one file into a workbench of its
 * own, runs the one method chosen, fills the report and writes any saved file or plot. A single
 * file is reported here directly, while several files or a list go through FitBatch, which may
 * call FitFile from several threads. The status FitFile returns decides whether a report is
 * printed and whether a batch goes on.
 */
#include "workbench/cli/fit_command.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "platform/text/visible_text.h"
#include "workbench/cli/arguments.h"
#include "workbench/cli/batch_fits.h"
#include "workbench/cli/batch_nonlinear_fit.h"
#include "workbench/cli/batch_search.h"
#include "workbench/cli/batch_user_fit.h"
#include "workbench/cli/batch_workbench.h"
#include "workbench/cli/column_choice.h"
#include "workbench/cli/command_failure.h"
#include "workbench/cli/command_outputs.h"
#include "workbench/cli/exit_status.h"
#include "workbench/cli/file_list.h"
#include "workbench/cli/fit_batch.h"
#include "workbench/cli/fit_report.h"
#include "workbench/cli/help_texts.h"
#include "workbench/cli/input_data.h"
#include "workbench/cli/least_squares_report.h"
#include "workbench/cli/left_out_forms.h"
#include "workbench/cli/plot_options.h"
#include "workbench/cli/plot_picture.h"
#include "workbench/cli/report_writers.h"
#include "workbench/cli/selection_options.h"
#include "workbench/files/csv_reader.h"
#include "workbench/files/data_file_name.h"
#include "workbench/files/data_file_writer.h"
#include "workbench/fitting/student_t_table.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {
namespace {

std::vector<OptionRule> FitOptions() {
  std::vector<OptionRule> rules = {
      {"help", false},      {"forms", false},  {"search", true},       {"equation", true},
      {"start", true},      {"spline", true},  {"percent", false},     {"format", true},
      {"plot", true},       {"save", true},    {"columns", true},      {"max-sweeps", true},
      {"seconds", true},    {"weights", true}, {"sigma", true},        {"unweighted", false},
      {"files-from", true}, {"method", true},  {"derive", true, true}, {"absolute-sigma", false},
  };
  rules.insert(rules.end(), kPlotOptionRules.begin(), kPlotOptionRules.end());
  rules.insert(rules.end(), kSelectionOptionRules.begin(), kSelectionOptionRules.end());
  return rules;
}

// The interactive program shows "Illegal Math Operation" after such a fit;
// a script is told on standard error.
void NoteIllegalMath(const std::string& file, std::ostream& err) {
  CommandNote(err, file +
                       ": the equation meets an illegal math operation at some points; the "
                       "workbench's replacement values are used there");
}

// The spline kind and tension of --spline's value, or false.
bool ParseSpline(const std::string& value, SplineKind& kind, double& tension, bool& tension_given) {
  // "tensioned=0.4" sets the tension and tension_given; plain "tensioned" leaves tension_given
  // false, and FitFile then keeps the tension the workbench already has.
  tension_given = false;
  if (value == "natural") {
    kind = SplineKind::kCubic;
  } else if (value == "lines") {
    kind = SplineKind::kPointToPoint;
  } else if (value == "tensioned") {
    kind = SplineKind::kTensioned;
  } else if (value.rfind("tensioned=", 0) == 0) {
    kind = SplineKind::kTensioned;
    tension_given = true;
    if (!ParseCsvNumber(value.substr(10), tension) || tension < 0.0 || tension > 1.0) return false;
  } else {
    return false;
  }
  return true;
}

// Ten significant digits without trailing zeros: 0.5 is written "0.5", not "0.5000000000".
std::string TensionText(double tension) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", tension);
  return text;
}

// The report's name for a spline kind.
std::string SplineReportName(SplineKind kind, double tension) {
  switch (kind) {
    case SplineKind::kCubic:
      return "cubic spline (natural)";
    case SplineKind::kTensioned:
      return "tensioned spline, tension " + TensionText(tension);
    case SplineKind::kPointToPoint:
      return "point-to-point lines";
  }
  // Reached only by a value that is none of the kinds above.
  return "point-to-point lines";
}

// What the options ask of every file's fit, checked once for a batch.
struct FitChoices {
  ReportFormat format = ReportFormat::kText;
  std::optional<SplineKind> spline_kind;  // none: not a spline fit
  // Holds a user's value only when tension_given is true.
  double tension = 0.0;
  bool tension_given = false;
  UserFitLimits limits;
  bool pattern = false;  // --method pattern, else the least-squares fit
  PlotRequest plot;
  SelectionChoices selection;
};

// Reads and fits one file, into report; the exit status of that file alone.
// The t quantiles of its figures come from t_table, shared by every file.
int FitFile(const Arguments& args, const FitChoices& choices, const std::string& file,
            FitReport& report, std::ostream& err, StudentTTable& t_table);

}  // namespace

int FitCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  Arguments args;
  std::string problem;
  if (!ParseArguments(words, 1, FitOptions(), args, problem))
    return UsageFailure(err, "fit", problem);
  if (args.Has("help")) {
    out << kFitHelp;
    return kSuccess;
  }
  // Names given as words come first and those of the list are appended, which is also the order of
  // the reports.
  std::vector<std::string> files = args.positional;
  if (args.Has("files-from") && !ReadFileListFrom(args.Value("files-from"), files, problem))
    return InputFailure(err, problem);
  if (files.empty())
    return UsageFailure(
        err, "fit", args.Has("files-from") ? "the list of files is empty" : "no data file given");
  // Several files, or a list of them: a batch, one report after the other.
  const bool batch = args.Has("files-from") || files.size() > 1;
  // Each of these options names one output, which every file of a batch would write in turn. A
  // list that holds a single name counts as a batch as well.
  if (batch)
    for (const char* option : {"save", "plot"})
      if (args.Has(option))
        return UsageFailure(err, "fit", std::string("--") + option + " takes one data file");

  FitChoices choices;
  // No method option at all is valid and means the common forms, the last branch of FitFile.
  int methods = 0;
  for (const char* method : {"forms", "search", "equation", "spline"})
    if (args.Has(method)) ++methods;
  if (methods > 1)
    return UsageFailure(err, "fit",
                        "--forms, --search, --equation and --spline exclude each other");
  // An option that the chosen method would not use is refused rather than ignored. The order
  // matters for the message: without --equation, "--seconds" is told to belong to --equation, and
  // only with it is the method looked at.
  for (const char* option :
       {"start", "max-sweeps", "seconds", "method", "derive", "absolute-sigma"})
    if (args.Has(option) && !args.Has("equation"))
      return UsageFailure(err, "fit", std::string("--") + option + " belongs to --equation");
  // Without --method, a user equation is fitted by least squares, so --max-sweeps and --seconds
  // are refused unless "pattern" is written out.
  const std::string method = args.Has("method") ? args.Value("method") : "lm";
  if (method != "lm" && method != "pattern")
    return UsageFailure(err, "fit", "--method is lm or pattern, not \"" + method + "\"");
  choices.pattern = method == "pattern";
  for (const char* option : {"max-sweeps", "seconds"})
    if (args.Has(option) && !choices.pattern)
      return UsageFailure(err, "fit", std::string("--") + option + " belongs to --method pattern");
  for (const char* option : {"derive", "absolute-sigma"})
    if (args.Has(option) && choices.pattern)
      return UsageFailure(err, "fit", std::string("--") + option + " belongs to --method lm");

  // A reference, so the parsed format lands in choices and is also the one used for the output
  // below.
  ReportFormat& format = choices.format;
  if (args.Has("format") && !ParseReportFormat(args.Value("format"), format))
    return UsageFailure(err, "fit",
                        "--format is text, csv or json, not \"" + args.Value("format") + "\"");
  // emplace gives ParseSpline a value to write into, and && keeps it from running when the option
  // is absent; an empty spline_kind therefore means that no spline was asked for.
  if (args.Has("spline") && !ParseSpline(args.Value("spline"), choices.spline_kind.emplace(),
                                         choices.tension, choices.tension_given))
    return UsageFailure(
        err, "fit",
        "--spline is natural, tensioned, tensioned=T (T from 0 to 1) or lines, not \"" +
            args.Value("spline") + "\"");
  if (args.Has("save") && !HasDataExtension(args.Value("save")))
    return UsageFailure(err, "fit",
                        "--save needs a name ending in .X_Y, which the workbench reads");
  UserFitLimits& limits = choices.limits;
  // Read as a double and then tested for being whole: 2.5 fails because its floor is 2. The bound
  // of 2e9 keeps the conversion to a 64-bit integer exact.
  if (args.Has("max-sweeps")) {
    double sweeps = 0.0;
    if (!ParseCsvNumber(args.Value("max-sweeps"), sweeps) || sweeps < 1 ||
        sweeps != std::floor(sweeps) || sweeps > 2e9)
      return UsageFailure(
          err, "fit",
          "--max-sweeps is a whole number from 1, not \"" + args.Value("max-sweeps") + "\"");
    limits.max_sweeps = static_cast<std::int64_t>(sweeps);
  }
  // Written as !(seconds > 0.0) so that a value that is not a number is refused too, since every
  // comparison with it is false.
  if (args.Has("seconds") &&
      (!ParseCsvNumber(args.Value("seconds"), limits.seconds) || !(limits.seconds > 0.0)))
    return UsageFailure(err, "fit",
                        "--seconds is a number above 0, not \"" + args.Value("seconds") + "\"");

  {
    // The search definition is read as well, so it counts as an input that --save or --plot must
    // not replace. The check stands before the first fit, so a clash costs no computing.
    std::vector<std::string> inputs = files, outputs;
    if (args.Has("search")) inputs.push_back(args.Value("search"));
    for (const char* option : {"save", "plot"})
      if (args.Has(option)) outputs.push_back(args.Value(option));
    if (const std::string clash = OutputsOverInputs(outputs, inputs); !clash.empty())
      return UsageFailure(err, "fit", clash);
  }
  if (!ParsePlotRequest(args, choices.plot, problem)) return UsageFailure(err, "fit", problem);
  // The plot's band of a user equation is of the fit that ran: weighted
  // least squares (its sigma absolute or scaled), or the unweighted pattern
  // search.
  choices.plot.weighted_user_fit = !choices.pattern;
  choices.plot.absolute_sigma = args.Has("absolute-sigma");
  // The second argument is true for the common forms and the search, the two methods whose results
  // FitFile passes to SelectedRows.
  if (!ParseSelection(args, !args.Has("equation") && !args.Has("spline"), choices.selection,
                      problem))
    return UsageFailure(err, "fit", problem);
  // A plot follows the number of rows asked for, up to four curves: a top of 3 gives 3 curves, a
  // top of 10 gives 4.
  if (choices.selection.top > 1 && args.Has("plot"))
    choices.plot.curves = std::min(choices.selection.top, 4);

  // One table for the whole run. Every FitFile call gets it by reference, from several threads at
  // once in a parallel batch, so its use must allow that.
  StudentTTable t_table;
  if (!batch) {
    FitReport report;
    const int status = FitFile(args, choices, files[0], report, err, t_table);
    // A fit that did not converge is reported too, its best point marked.
    if (status == kSuccess || status == kNotConverged) WriteReport(report, format, out);
    return status;
  }
  // Files side by side on the threads VELMOR_THREADS allows; a search has
  // them for its own trials, one file after the other.
  const int threads = args.Has("search") ? 1 : SearchThreads(err);
  // The lambda may capture locals by reference because FitBatch joins its workers before it
  // returns. args and choices are const inside FitFile, so the threads only read them.
  return FitBatch(
      files, format,
      [&](const std::string& file, FitReport& report, std::ostream& messages) {
        return FitFile(args, choices, file, report, messages, t_table);
      },
      threads, out, err);
}

namespace {

// Works in a fixed order: read, compile, fit, pick a row, save, plot. An early return leaves the
// later outputs unwritten. In a batch the kind of failure matters: kInputError drops this file and
// goes on, while kUsageError ends the whole batch.
int FitFile(const Arguments& args, const FitChoices& choices, const std::string& file,
            FitReport& report, std::ostream& err, StudentTTable& t_table) {
  std::string problem;
  const std::optional<SplineKind> spline_kind = choices.spline_kind;
  CsvColumnChoice columns;
  // Done for each file because the answer depends on it: column options are refused for a
  // workbench data file, so one such file in a batch that has --columns ends the batch there.
  if (!ColumnsOption(args, file, columns, problem)) return UsageFailure(err, "fit", problem);
  BatchWorkbench batch;
  Workbench& wb = *batch;
  InputColumns used;
  if (!ReadInputFile(wb, file, columns, used, problem)) return InputFailure(err, problem);
  // Asked before the fit, so that names a data file cannot hold are reported before any time is
  // spent on fitting.
  if (args.Has("save"))
    if (const std::string names = NamesProblemForDataFile(wb, file); !names.empty())
      return InputFailure(err, names);
  NoteUnreadColumn(used, file, err);
  NoteTransposeMath(wb, file, err);
  // Set before any method runs; the least-squares options and the hint about --percent below read
  // it back from the workbench.
  wb.FitCriteria = args.Has("percent");

  if (args.Has("equation")) {
    // The equation is compiled first because the start values, and the derived quantities after
    // them, are read against the workbench that holds it.
    if (!CompileUserEquation(wb, args.Value("equation"), problem))
      return UsageFailure(err, "fit", problem);
    if (args.Has("start") && !SetStartValues(wb, args.Value("start"), problem))
      return UsageFailure(err, "fit", problem);
  }
  std::vector<DerivedQuantity> derived;
  // The count is tested first because at() throws when --derive was not given.
  if (args.repeated.count("derive") != 0) {
    for (const std::string& text : args.repeated.at("derive")) {
      DerivedQuantity d;
      if (!ParseDerived(wb, text, d, problem)) return UsageFailure(err, "fit", problem);
      derived.push_back(d);
    }
  }
  // Why a fit did not converge; it is still reported, and the file's status
  // is kNotConverged.
  std::string not_converged;

  // The definition is read anew into each file's workbench. A definition that cannot be read is an
  // input failure, so in a batch it is reported for every file instead of ending the run at the
  // first.
  if (args.Has("search") &&
      !ReadSearchDefinitionFile(wb, args.Value("search"), args.Has("percent"), problem))
    return InputFailure(err, problem);

  if (args.Has("search")) {
    // Slice 1 of 1 is the whole search. It takes its threads here, which is why FitCommand runs a
    // batch of searches on one thread.
    StoreSearchResult(wb, RunSearchSlice(wb, 1, 1, SearchThreads(err), choices.selection.rank));
    // Said before the test for no candidates, so that the notes on what was left out appear even
    // when nothing remains to report.
    NoteLeftOut(wb, file, err);
    if (wb.CandidateCount == 0)
      return InputFailure(err, file + ": no equation of the search can be fitted to these data");
    // The assignment replaces the whole report, so in every branch the header must come first and
    // the other fields after it.
    report = ReportHeader(wb, file, "exhaustive search");
    SelectedRows(wb, choices.selection, true, report, &t_table);
  } else if (args.Has("equation") && choices.pattern) {
    const UserFitOutcome outcome = RunUserFit(wb, choices.limits);
    if (wb.Pattern.FitParamCount > wb.WorkCount)
      CommandNote(err, file + ": more constants than points; the fit may not be a unique solution");
    report = ReportHeader(wb, file, "user equation (pattern search)");
    report.stopped_by = StopText(outcome);
    const bool math_error = AddActiveEquation(wb, report);
    if (math_error) NoteIllegalMath(file, err);
    // A limit that stopped the search is named first. A search that did converge still counts as
    // not converged when its best point meets an illegal operation, whereas the spline branch
    // below only notes that.
    if (outcome.end != UserFitEnd::kConverged)
      not_converged = StopText(outcome);
    else if (math_error)
      not_converged = "the equation meets an illegal math operation at the best point found";
  } else if (args.Has("equation")) {
    NonlinearFitOptions options;
    options.percent = wb.FitCriteria;
    options.absolute_sigma = args.Has("absolute-sigma");
    // The second argument tells the fit whether the user gave start values, which SetStartValues
    // has by now put into the workbench.
    const StartedFit started = RunLeastSquaresFit(wb, args.Has("start"), options);
    if (started.fit.parameters > started.fit.points)
      CommandNote(err, file + ": more constants than points; the fit may not be a unique solution");
    report = ReportHeader(wb, file, "user equation (least squares, Levenberg-Marquardt)");
    AddLeastSquaresFit(wb, report, started, DerivedValues(started.fit, derived),
                       options.absolute_sigma);
    if (!started.fit.converged) not_converged = started.fit.reason;
  } else if (spline_kind) {
    // The report's name is built from wb.SplineTension, not from choices, so it shows the tension
    // in use even when none was given.
    if (choices.tension_given) wb.SplineTension = choices.tension;
    if (!BuildSplineWithoutScreen(wb, *spline_kind, problem))
      return InputFailure(err, file + ": " + problem);
    report = ReportHeader(wb, file, SplineReportName(*spline_kind, wb.SplineTension));
    if (AddActiveEquation(wb, report)) NoteIllegalMath(file, err);
  } else {
    // Filled by FitFormsWithoutScreen and dereferenced below, which relies on its holding a value
    // whenever that call returns true.
    std::optional<TermColumns> term_columns;
    if (!FitFormsWithoutScreen(wb, term_columns))
      return InputFailure(err, file + ": none of the common forms can be fitted to these data");
    // Two decades are a factor of 100, as from 0.5 to 50. The hint is left out when --percent is
    // already in force.
    if (!wb.FitCriteria && YSpanDecades(wb) >= 2.0)
      CommandNote(err, file + ": the Y data span two or more decades; --percent is recommended");
    report = ReportHeader(wb, file, "common forms");
    report.left_out = LeftOutForms(wb);
    SelectedRows(wb, choices.selection, false, report, &t_table, &*term_columns);
  }
  // Comes before saving and plotting because both work from wb. A row that cannot be picked is a
  // usage error, so it ends a batch.
  if (wb.EquationKind == kLinearCombination && !PickRow(wb, choices.selection.pick, problem))
    return UsageFailure(err, "fit", problem);

  report.columns = ColumnsText(used);
  if (args.Has("save")) {
    if (const std::string failure = SaveCommandOutput(args.Value("save"), DataFileText(wb));
        !failure.empty())
      return InputFailure(err, failure);
  }
  // An empty vector tells the plot that the input gave no known sigmas.
  if (args.Has("plot") &&
      !WritePlotPicture(wb, choices.plot, used.sigma_known ? used.sigma : std::vector<double>{},
                        problem))
    return InputFailure(err, args.Value("plot") + ": " + problem);
  // Tested last, so that the best point found is still saved and plotted. The callers print a
  // report for kNotConverged just as for kSuccess.
  if (!not_converged.empty()) {
    err << "velmor: " << platform::VisibleText(file + ": did not converge: " + not_converged)
        << "\n";
    return kNotConverged;
  }
  return kSuccess;
}

}  // namespace

}  // namespace velmor::cli
