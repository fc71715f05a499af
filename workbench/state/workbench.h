#pragma once
// The workbench's whole working state: the data table, the active equation,
// the stored formulas, the plot and display settings, the file names and the
// flags by which tasks talk to the main loop. One Workbench lives for the
// whole run. It is made of records (below) that computations take on their
// own, so that a signature says what a function reads and writes; screens
// and the menus take the whole Workbench. Tables are 1-based
// and hold at least kMaxPoints rows; the command line makes room for more
// (MakeRoomForPoints) while the interactive workbench keeps to kMaxPoints
// where data enter. The toolkit and the graphics device the work is
// shown through belong to the running program (Session), which hands them
// in; this record knows them only by name.

#include <array>
#include <string>

#include "workbench/state/data_table.h"
#include "workbench/state/display_curves.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/evaluation_flags.h"
#include "workbench/state/fit_results.h"
#include "workbench/state/parser_state.h"
#include "workbench/state/point_column.h"
#include "workbench/state/search_definition.h"
#include "workbench/state/spline_tables.h"
#include "workbench/state/work_data.h"

namespace platform {
class GraphicsDevice;
}  // namespace platform

namespace velmor {

class Toolkit;

struct PlotSettings {
  std::string PlotTitle = "Velmor Results";
  bool SubTitleGiven = false;
  std::string SubTitle;
  bool XaxisLabelGiven = false;
  std::string XaxisLabel = "X Axis";
  bool YaxisLabelGiven = false;
  std::string YaxisLabel = "Y Axis";
  bool XaxisLog = false;
  bool YaxisLog = false;
  bool GridPattern = true;
  bool UserSizedXrange = false;
  double UserXmin = 1.0;
  double UserXmax = 10.0;
  bool PlotFullXrange = false;
  bool ProgCalcsYrange = true;
  double UserYmin = 1.0;
  double UserYmax = 10.0;
  bool LimitYrange = true;
  bool UserPointSize = false;
  int PointSize = 4;
  bool AnnotateGraph = true;  // set at program start only
};

struct DisplayFormats {
  bool SetDecimalPoints = false;
  int XdataDecimalP = 2;
  int YdataDecimalP = 2;
  int XtranDecimalP = 2;
  int YtranDecimalP = 2;
};

// Layout constants and working flags of the plot, and the pixel layout of
// the plot last drawn: the frame's top-left corner, the margins right of and
// below it, its size and the text extents the margins were made from.
struct PlotLayout {
  bool GraphicsUntried = true;
  bool GraphicsAvailable = false;
  bool LogError = false;
  int PlotLeft = 0;
  int PlotTop = 0;
  int PlotRightMargin = 0;
  int PlotBottomMargin = 0;
  int PlotWidth = 1;
  int PlotHeight = 1;
  int TitleHeight = 0;
  int SubTitleHeight = 0;
  int XlabelHeight = 0;
  int YlabelHeight = 0;
  int XtickLabelWidth = 0;
  int XtickLabelHeight = 0;
  int YtickLabelWidth = 0;
  int YtickLabelHeight = 0;
  int TextGap = 2;
  int XTickGap = 2;
  int YTickGap = 2;
  int TitleMagnification = 2;
  int SubTitleMagnification = 1;
  int LabelMagnification = 1;
  int TickMagnification = 1;
  int Font = 0;
};

// The ranges and axes of the plot being drawn, decided anew for every plot.
// Data*: the range of the plotted data, and after scaling DataXmin..DataXmax
// is the X interval the curves are drawn over. Curve*: the Y range of data
// and sampled curves together. Axis*: the axis ends, held as log10 of the
// end values on a logarithmic axis once scaling is done. Steps are in axis
// values (never log10); tick counts are numbers of intervals; label
// decimals of -1 mean scientific notation; *LogLinearSteps: a logarithmic
// axis whose ticks stand at linear values.
struct PlotScaling {
  double DataXmin = 1e100, DataXmax = -1e100;
  double DataYmin = 1e100, DataYmax = -1e100;
  double CurveYmin = 1e100, CurveYmax = -1e100;
  double AxisXmin = 0.0, AxisXmax = 1.0;
  double AxisYmin = 0.0, AxisYmax = 1.0;
  double Xstep = 1.0, Ystep = 1.0;
  int XtickCount = 1, YtickCount = 1;
  int XlabelWidth = 1, YlabelWidth = 1;
  int XlabelDecimals = 0, YlabelDecimals = 0;
  bool XlogLinearSteps = true, YlogLinearSteps = true;
  // The curves drawn: DisplayCurveCount limited to CandidateCount for a
  // linear combination, 1 for the other kinds.
  int CurveCount = 1;
};

// The remembered item of each main-program menu.
struct MenuPositions {
  int Bar = 1;
  int Files = 1;
  int Data = 1;
  int Equations = 1;
  int Graphics = 1;
  int Math = 1;
  int CurveFit = 1;
  int Spline = 1;
  int PlotAxes = 1;
  int PlotLabels = 1;
};

// The records a computation takes (DataTable, WorkData, EquationState,
// DisplayCurves, EvaluationFlags, FitResults, SplineSettings, SplineTables)
// are parts of the Workbench: a function that reads the working data takes
// a `const WorkData&`, and the whole Workbench is handed to it as one.
struct Workbench : DataTable,
                   WorkData,
                   DisplayCurves,
                   EquationState,
                   EvaluationFlags,
                   FitResults,
                   SplineSettings,
                   SplineTables {
  Workbench(Toolkit& toolkit, platform::GraphicsDevice& graphics)
      : ui(toolkit), Graphics(graphics) {}
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  Toolkit& ui;

  ParserState Parser;

  PlotSettings Plot;
  PlotLayout Layout;
  PlotScaling Scaling;
  platform::GraphicsDevice& Graphics;
  DisplayFormats Formats;

  // Files and directories.
  std::string LastFileName;
  std::string SaveFileName;
  std::string CurrentDirectory;  // ends with "/"
  // Code of the last directory search of the file chooser: 0 found, 18 no
  // (further) entry, 3 path not found, 5 access denied.
  int SearchError = 0;
  std::string SearchFileName = "DEFAULT";
  // The exhaustive search's settings (kept for the whole run).
  SearchDefinition Search;

  // Run-time flags and menu variables.
  bool KeepRunning = true;
  bool ShowHowToUse = true;
  bool PlotRequest = false;
  bool IntegrationDone = false;
  // The last integration, for the plot's shading and subtitle: the integral
  // and its limits. Shown only while IntegrationDone is set.
  double NetArea = 0.0;
  double IntegrationLow = 0.0;
  double IntegrationHigh = 0.0;
  bool SuppressDataWarnings = false;
  int MenuGroup = 0;
  int MenuChoice = 0;
  int MenuKey = 0;
  MenuPositions Positions;
  int EscChar = 27;
  // Set by the spreadsheet's "Main Menu" option: the editor ends.
  bool ExitToMainMenu = false;
};

// Grows every point column (the DataSet, the working data set, the spline
// tables) to hold at least `points` and kMaxPoints rows; new rows weigh 1.0.
// Never shrinks.
void MakeRoomForPoints(Workbench& wb, int points);

// Sets every item with a start value to it (except FitCriteria,
// SearchFileName and AnnotateGraph, which are set once at program start).
void InitialiseWorkbench(Workbench& wb);
// The full path of the current directory, ending with "/".
std::string ProgramDirectory();

}  // namespace velmor
