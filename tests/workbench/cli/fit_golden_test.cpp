/*
 * Runs the fit command on a few points and compares the printed report, character by character,
 * with a stored one in each of three formats: text, CSV and JSON. Each test writes its data with
 * WriteFile, passes the command's words to Run and checks the returned status and output. The text
 * and CSV tests share one data set, so their figures can be checked against each other, while the
 * JSON test uses a shorter one that leaves too few degrees of freedom for some statistics.
 * Wording, spacing, rank order and the last printed digit all count, so a deliberate change to a
 * report needs its stored text changed too.
 */
#include <string>

#include "cli_fixture.h"

namespace velmor::testing {
namespace {

// Data on the exact line y = 2x - 2 through x = 0 and y = 0: every form with
// 1/x, 1/y or ln(y) fails on them, which leaves five rows: the straight line
// and the parabola fitting exactly, the two forms through the origin, and
// the logarithmic form, whose ln(x) counts as -100 at x = 0 as everywhere in
// the workbench.
constexpr char kExactLine[] = "x,y\n0,-2\n1,0\n2,2\n3,4\n";

// The expected ranks follow rising StdDev, which in these rows is sqrt(SSE/n): for #3,
// sqrt(4.2105/4) = 1.02598, then 1.19523 and 1.39872. They do not follow AIC: #4 has 3.43 against
// 4.21 for #3 and still comes after it. The two exact fits tie at 0, and the line with its two
// coefficients is expected ahead of the parabola with three.
TEST_F(CommandTest, FitPrintsTheRankedTableAsText) {
  // The header row supplies the names x and y that the report quotes. Four points leave the
  // three-coefficient parabola one degree of freedom, so its residual SD and intervals can still
  // be printed.
  WriteFile("exact.csv", kExactLine);
  // With no --format the command prints text, and a single named file gives one report with no
  // summary of failed files.
  const CommandResult r = Run({"fit", "exact.csv"});
  // Thirteen forms are left out of this run and the status is still 0: a form that cannot be
  // computed on the data is part of the result, not a failure of the command.
  EXPECT_EQ(r.status, 0);
  // The reasons for the left-out forms and the note on the guarded ln(x) belong to the report on
  // standard output, so standard error has to stay empty.
  EXPECT_EQ(r.err, "");
  // R2 has two baselines here. Forms with a constant compare SSE with the squares about the mean,
  // 20 for these y, so #5 has 1 - 7.8256/20 = 0.6087; forms through the origin use the squares
  // about zero, 24, so #3 has 1 - 4.2105/24 = 0.8246. PRESS for #4 sums (e/(1-h))^2 with h =
  // x^2/14: 4 + 1.5148 + 0.16 + 2.56 = 8.2348. The PRESS of #5 is huge because point 1 sits at
  // ln(x) = -100: fitted without it, the curve predicts about -356 there, against y = -2.
  EXPECT_EQ(r.out, R"golden(File: exact.csv (4 points; X "x", Y "y")
Columns: X column 1 ("x"), Y column 2 ("y"); every weight 1
Fit: common forms, total error; 5 fits
Left out, as they cannot be fitted to these data:
  Reciprocal: 1/x cannot be computed at point 1 (x = 0)
  Hyperbola: 1/x cannot be computed at point 1 (x = 0)
  Reciprocal Straight Line: 1/y cannot be computed at point 2 (y = 0)
  Reciprocal Hyperbola: 1/x cannot be computed at point 1 (x = 0)
  Linearized Power Curve: ln(y) cannot be computed at point 1 (y = -2)
  Reciprocal Modified Line: 1/x cannot be computed at point 1 (x = 0)
  Linearized Exponential: ln(y) cannot be computed at point 1 (y = -2)
  Linearized Modified Exponential: ln(y) cannot be computed at point 1 (y =
  -2)
  Reciprocal Logarithmic: 1/y cannot be computed at point 2 (y = 0)
  Line and Reciprocal: 1/x cannot be computed at point 1 (x = 0)
  2nd Order Hyperbola: 1/x cannot be computed at point 1 (x = 0)
  Linearized Hoerl Function: ln(y) cannot be computed at point 1 (y = -2)
  Linearized Modified Hoerl Function: ln(y) cannot be computed at point 1 (y =
  -2)
  StdDev, CorrCoeff and PctCorr are the workbench's own figures, in the data's
  Y, as its screens show them.
  n, p, SSE, R2 (1 - SSE/SST about the weighted mean; about zero, marked, for
  a model of y without a constant term), adjusted R2, residual SD (n - p
  degrees of freedom), AIC (n ln(SSE/n) + 2p), AICc (AIC + 2p(p+1)/(n-p-1)),
  BIC (n ln(SSE/n) + p ln n) and PRESS (the leave-one-out prediction error)
  are added by the command line, in the data's Y for every row; AIC, AICc and
  BIC are empty for an exact fit (SSE at the rounding level of the data). The
  coefficients' standard errors and 95% intervals are in the fitted Y.
  The added statistics are of the back-transformed fitted values against y,
  weighted by w; the coefficients' errors are of the problem each fit solved
  in its transformed Y (ln(y), 1/y, ...).

#1  y = c1  + c2 x
    Straight Line, total error
    workbench: StdDev 0  CorrCoeff 1  PctCorr 1
    in Y:      n 4  p 2  SSE 0  R2 1
               adjusted R2 1  residual SD 0 (2 d.f.)
               AIC -  AICc -  BIC -  PRESS 0
    note: exact fit: SSE at the rounding level of the data
    coefficients, SE and 95% interval in the fitted Y:
    c1 = -2                   SE 0                   95% [-2, -2]
    c2 = 2                    SE 0                   95% [2, 2]

#2  y = c1  + c2 x + c3 (x)^2
    Parabola, total error
    workbench: StdDev 0  CorrCoeff 1  PctCorr 1
    in Y:      n 4  p 3  SSE 0  R2 1
               adjusted R2 1  residual SD 0 (1 d.f.)
               AIC -  AICc -  BIC -  PRESS 0
    note: degenerate: a term contributes less than 1e-12 of the fit
    note: exact fit: SSE at the rounding level of the data
    coefficients, SE and 95% interval in the fitted Y:
    c1 = -2                   SE 0                   95% [-2, -2]
    c2 = 2                    SE 0                   95% [2, 2]
    c3 = 0                    SE 0                   95% [0, 0]

#3  y = c1 x + c2 (x)^2
    Parabola at Origin, total error
    workbench: StdDev 1.025978352  CorrCoeff 0.7977240352  PctCorr 0.8586975578
    in Y:      n 4  p 2  SSE 4.210526316  R2 (about 0) 0.8245614035
               adjusted R2 0.649122807  residual SD 1.4509525 (2 d.f.)
               AIC 4.205173178  AICc 16.20517318  BIC 2.9777619  PRESS 8.888888889
    coefficients, SE and 95% interval in the fitted Y:
    c1 = -0.2105263158        SE 1.647629036         95% [-7.299701885, 6.878649254]
    c2 = 0.5263157895         SE 0.6227452403        95% [-2.153140719, 3.205772298]

#4  y = c1 x
    Line Through Origin, total error
    workbench: StdDev 1.195228609  CorrCoeff 0.5773502692  PctCorr 0.8112726208
    in Y:      n 4  p 1  SSE 5.714285714  R2 (about 0) 0.7619047619
               adjusted R2 0.6825396825  residual SD 1.380131119 (3 d.f.)
               AIC 3.426699776  AICc 5.426699776  BIC 2.812994137  PRESS 8.234792899
    coefficients, SE and 95% interval in the fitted Y:
    c1 = 1.142857143          SE 0.3688555568        95% [-0.03100586101, 2.316720147]

#5  y = c1  + c2 ln(x)
    Logarithmic, total error
    workbench: StdDev 1.398715453  CorrCoeff 0.5976670596  PctCorr 0.8326578638
    in Y:      n 4  p 2  SSE 7.825619673  R2 0.6087190163
               adjusted R2 0.4130785245  residual SD 1.978082363 (2 d.f.)
               AIC 6.684434255  AICc 18.68443425  BIC 5.457022977  PRESS 125394.1852
    note: guarded: ln(x) took the workbench's replacement value (ln of x <= 0
    as -100, ...) at point 1
    coefficients, SE and 95% interval in the fitted Y:
    c1 = 1.98327944           SE 1.135315586         95% [-2.901589266, 6.868148145]
    c2 = 0.04004875494        SE 0.02270439623       95% [-0.05764037748, 0.1377378874]
)golden");
}

// The CSV holds only the header and the fitted rows; the left-out forms and the explanation of the
// statistics that the text report prints have no place in it. FitBatch relies on this layout: it
// finds the header by its first two column names and takes what follows that line as the rows.
TEST_F(CommandTest, FitPrintsOneCsvRowPerFit) {
  // These are the same points as in the text test, so each number here should round to the one
  // printed there: StdDev 1.025978352085154 appears in the text as 1.025978352.
  WriteFile("exact.csv", kExactLine);
  // The format is passed as a word of its own here, while the JSON test joins it to the option
  // with an equals sign, so both spellings are exercised.
  const CommandResult r = Run({"fit", "exact.csv", "--format", "csv"});
  // The exact fits have no AIC, AICc or BIC, and those cells are simply empty; missing statistics
  // do not change the status.
  EXPECT_EQ(r.status, 0);
  // The header has 23 fixed columns and then ten groups of five (name, value, standard error,
  // lower and upper limit). A row with fewer coefficients leaves the remaining groups empty, so a
  // two-coefficient fit has eight empty groups. Several notes share one cell, joined by a
  // semicolon, and the parabola's cell is quoted although it holds no comma. The numbers carry
  // about sixteen digits, so summing in a different order can change a last digit and fail this
  // test while the text report, rounded to ten, still matches.
  EXPECT_EQ(
      r.out,
      R"golden(file,method,rank,equation,form,criterion,stoppedBy,StdDev,CorrCoeff,PctCorr,n,p,SSE,R2,R2about,adjustedR2,residualSD,df,AIC,AICc,BIC,PRESS,notes,name1,value1,se1,lower1,upper1,name2,value2,se2,lower2,upper2,name3,value3,se3,lower3,upper3,name4,value4,se4,lower4,upper4,name5,value5,se5,lower5,upper5,name6,value6,se6,lower6,upper6,name7,value7,se7,lower7,upper7,name8,value8,se8,lower8,upper8,name9,value9,se9,lower9,upper9,name10,value10,se10,lower10,upper10
exact.csv,common forms,1,y = c1  + c2 x,Straight Line,total error,,0,1,1,4,2,0,1,mean,1,0,2,,,,0,exact fit: SSE at the rounding level of the data,c1,-2,0,-2,-2,c2,2,0,2,2,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,
exact.csv,common forms,2,y = c1  + c2 x + c3 (x)^2,Parabola,total error,,0,1,1,4,3,0,1,mean,1,0,1,,,,0,"degenerate: a term contributes less than 1e-12 of the fit; exact fit: SSE at the rounding level of the data",c1,-2,0,-2,-2,c2,2,0,2,2,c3,0,0,0,0,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,
exact.csv,common forms,3,y = c1 x + c2 (x)^2,Parabola at Origin,total error,,1.025978352085154,0.7977240352174656,0.8586975578426175,4,2,4.2105263157894735,0.8245614035087719,zero,0.6491228070175439,1.4509525002200234,2,4.205173177550202,16.2051731775502,2.9777618997899835,8.888888888888847,,c1,-0.21052631578947145,1.6476290360524766,-7.299701885375135,6.878649253796191,c2,0.5263157894736834,0.6227452403262753,-2.15314071875465,3.2057722977020164,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,
exact.csv,common forms,4,y = c1 x,Line Through Origin,total error,,1.1952286093343936,0.5773502691896256,0.8112726208286105,4,1,5.714285714285714,0.7619047619047619,zero,0.6825396825396824,1.3801311186847085,3,3.4266997757549293,5.42669977575493,2.81299413687482,8.234792899408285,,c1,1.1428571428571428,0.36885555678165877,-0.031005861006012436,2.3167201467202982,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,
exact.csv,common forms,5,y = c1  + c2 ln(x),Logarithmic,total error,,1.3987154529500387,0.5976670595895905,0.8326578638378643,4,2,7.825619673284929,0.6087190163357535,mean,0.4130785245036303,1.9780823634627716,2,6.684434254579838,18.684434254579838,5.457022976819618,125394.18523722571,"guarded: ln(x) took the workbench's replacement value (ln of x <= 0 as -100, ...) at point 1",c1,1.983279439540471,1.1353155860782107,-2.9015892660260523,6.868148145106995,c2,0.04004875494057452,0.022704396230214207,-0.057640377476670036,0.13773788735781908,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,
)golden");
}

// Three points: the parabola fits them with no degree of freedom left, so
// its residual SD, adjusted R2 and intervals are null.
TEST_F(CommandTest, FitPrintsJson) {
  // These are the first three points of the exact line, so x = 0 and y = 0 are both still present
  // and the same thirteen forms are left out. With n = 3, a two-coefficient form has n - p - 1 =
  // 0, which makes the correction in AICc a division by zero; its AICc is therefore null even
  // where AIC has a value.
  WriteFile("three.csv", "x,y\n0,-2\n1,0\n2,2\n");
  // A single file named on the command line gives one indented object over many lines; a batch
  // prints one object a line instead, even when its list names just one file.
  const CommandResult r = Run({"fit", "three.csv", "--format=json"});
  // Null statistics are an ordinary result for so few points, so the command still succeeds.
  EXPECT_EQ(r.status, 0);
  // The logarithmic form ranks third here, though it was last on four points: its StdDev is now
  // 0.808, below 1.155 and 1.265. The parabola through the origin has a null PRESS although one
  // degree of freedom remains. The point at x = 0 tells nothing about its coefficients, so leaving
  // out either other point leaves one equation for two unknowns. The line through the origin has p
  // = 1 and keeps its AICc: 3.41 + 2*1*2/(3-1-1) = 7.41. The comparison is of text, not of parsed
  // JSON, so key order and indentation matter, and the left-out reasons appear unwrapped, unlike
  // in the text report.
  EXPECT_EQ(r.out, R"golden({
  "file": "three.csv",
  "points": 3,
  "x": "x",
  "y": "y",
  "columns": "X column 1 (\"x\"), Y column 2 (\"y\"); every weight 1",
  "xTranspose": null,
  "yTranspose": null,
  "method": "common forms",
  "criterion": "total error",
  "leftOut": [
    "Reciprocal: 1/x cannot be computed at point 1 (x = 0)",
    "Hyperbola: 1/x cannot be computed at point 1 (x = 0)",
    "Reciprocal Straight Line: 1/y cannot be computed at point 2 (y = 0)",
    "Reciprocal Hyperbola: 1/x cannot be computed at point 1 (x = 0)",
    "Linearized Power Curve: ln(y) cannot be computed at point 1 (y = -2)",
    "Reciprocal Modified Line: 1/x cannot be computed at point 1 (x = 0)",
    "Linearized Exponential: ln(y) cannot be computed at point 1 (y = -2)",
    "Linearized Modified Exponential: ln(y) cannot be computed at point 1 (y = -2)",
    "Reciprocal Logarithmic: 1/y cannot be computed at point 2 (y = 0)",
    "Line and Reciprocal: 1/x cannot be computed at point 1 (x = 0)",
    "2nd Order Hyperbola: 1/x cannot be computed at point 1 (x = 0)",
    "Linearized Hoerl Function: ln(y) cannot be computed at point 1 (y = -2)",
    "Linearized Modified Hoerl Function: ln(y) cannot be computed at point 1 (y = -2)"
  ],
  "figures": {
    "workbench": "StdDev, CorrCoeff and PctCorr are the workbench's own figures, in the data's Y, as its screens show them.",
    "added": "n, p, SSE, R2 (1 - SSE/SST about the weighted mean; about zero, marked, for a model of y without a constant term), adjusted R2, residual SD (n - p degrees of freedom), AIC (n ln(SSE/n) + 2p), AICc (AIC + 2p(p+1)/(n-p-1)), BIC (n ln(SSE/n) + p ln n) and PRESS (the leave-one-out prediction error) are added by the command line, in the data's Y for every row; AIC, AICc and BIC are empty for an exact fit (SSE at the rounding level of the data). The coefficients' standard errors and 95% intervals are in the fitted Y.",
    "addedScale": "of the back-transformed fitted values against y, weighted by w; the coefficients' errors are of the problem each fit solved in its transformed Y (ln(y), 1/y, ...)"
  },
  "fits": [
    {
      "rank": 1,
      "equation": "y = c1  + c2 x",
      "form": "Straight Line",
      "criterion": "total error",
      "workbench": {
        "StdDev": 0.0,
        "CorrCoeff": 1.0,
        "PctCorr": 1.0
      },
      "added": {
        "n": 3,
        "p": 2,
        "SSE": 0.0,
        "R2": 1.0,
        "adjustedR2": 1.0,
        "residualSD": 0.0,
        "degreesOfFreedom": 1,
        "AIC": null,
        "AICc": null,
        "BIC": null,
        "PRESS": 0.0,
        "R2about": "mean"
      },
      "notes": [
        "exact fit: SSE at the rounding level of the data"
      ],
      "coefficients": [
        {
          "name": "c1",
          "value": -2.0,
          "standardError": 0.0,
          "lower95": -2.0,
          "upper95": -2.0
        },
        {
          "name": "c2",
          "value": 2.0,
          "standardError": 0.0,
          "lower95": 2.0,
          "upper95": 2.0
        }
      ]
    },
    {
      "rank": 2,
      "equation": "y = c1  + c2 x + c3 (x)^2",
      "form": "Parabola",
      "criterion": "total error",
      "workbench": {
        "StdDev": 0.0,
        "CorrCoeff": 1.0,
        "PctCorr": 1.0
      },
      "added": {
        "n": 3,
        "p": 3,
        "SSE": 0.0,
        "R2": 1.0,
        "adjustedR2": null,
        "residualSD": null,
        "degreesOfFreedom": 0,
        "AIC": null,
        "AICc": null,
        "BIC": null,
        "PRESS": null,
        "R2about": "mean"
      },
      "notes": [
        "degenerate: a term contributes less than 1e-12 of the fit",
        "exact fit: SSE at the rounding level of the data"
      ],
      "coefficients": [
        {
          "name": "c1",
          "value": -2.0,
          "standardError": null,
          "lower95": null,
          "upper95": null
        },
        {
          "name": "c2",
          "value": 2.0,
          "standardError": null,
          "lower95": null,
          "upper95": null
        },
        {
          "name": "c3",
          "value": 0.0,
          "standardError": null,
          "lower95": null,
          "upper95": null
        }
      ]
    },
    {
      "rank": 3,
      "equation": "y = c1  + c2 ln(x)",
      "form": "Logarithmic",
      "criterion": "total error",
      "workbench": {
        "StdDev": 0.8080221587763224,
        "CorrCoeff": 0.8220595040285175,
        "PctCorr": 0.9147540913992203
      },
      "added": {
        "n": 3,
        "p": 2,
        "SSE": 1.9586994272206453,
        "R2": 0.7551625715974193,
        "adjustedR2": 0.5103251431948386,
        "residualSD": 1.3995354326420768,
        "degreesOfFreedom": 1,
        "AIC": 2.721005220346257,
        "AICc": null,
        "BIC": 0.9182297976824767,
        "PRESS": 82112.43856597495,
        "R2about": "mean"
      },
      "notes": [
        "guarded: ln(x) took the workbench's replacement value (ln of x <= 0 as -100, ...) at point 1"
      ],
      "coefficients": [
        {
          "name": "c1",
          "value": 0.9930211466181821,
          "standardError": 0.9862091206178106,
          "lower95": -11.537953852634525,
          "upper95": 13.523996145870887
        },
        {
          "name": "c2",
          "value": 0.029998568631221117,
          "standardError": 0.017081232706420518,
          "lower95": -0.18703907128280137,
          "upper95": 0.24703620854524358
        }
      ]
    },
    {
      "rank": 4,
      "equation": "y = c1 x + c2 (x)^2",
      "form": "Parabola at Origin",
      "criterion": "total error",
      "workbench": {
        "StdDev": 1.1547005383792515,
        "CorrCoeff": 0.0,
        "PctCorr": 0.816496580927726
      },
      "added": {
        "n": 3,
        "p": 2,
        "SSE": 4.0,
        "R2": 0.5,
        "adjustedR2": -0.5,
        "residualSD": 2.0,
        "degreesOfFreedom": 1,
        "AIC": 4.863046217355342,
        "AICc": null,
        "BIC": 3.0602707946915624,
        "PRESS": null,
        "R2about": "zero"
      },
      "notes": [],
      "coefficients": [
        {
          "name": "c1",
          "value": -0.999999999999998,
          "standardError": 4.123105625617661,
          "lower95": -53.389024227971646,
          "upper95": 51.389024227971646
        },
        {
          "name": "c2",
          "value": 0.9999999999999989,
          "standardError": 2.23606797749979,
          "lower95": -27.4119375261164,
          "upper95": 29.4119375261164
        }
      ]
    },
    {
      "rank": 5,
      "equation": "y = c1 x",
      "form": "Line Through Origin",
      "criterion": "total error",
      "workbench": {
        "StdDev": 1.2649110640673518,
        "CorrCoeff": 0.0,
        "PctCorr": 0.7745966692414833
      },
      "added": {
        "n": 3,
        "p": 1,
        "SSE": 4.8,
        "R2": 0.4,
        "adjustedR2": 0.10000000000000003,
        "residualSD": 1.5491933384829668,
        "degreesOfFreedom": 2,
        "AIC": 3.4100108877372066,
        "AICc": 7.410010887737206,
        "BIC": 2.508623176405316,
        "PRESS": 8.999999999999998,
        "R2about": "zero"
      },
      "notes": [],
      "coefficients": [
        {
          "name": "c1",
          "value": 0.8,
          "standardError": 0.6928203230275509,
          "lower95": -2.1809652541003963,
          "upper95": 3.780965254100396
        }
      ]
    }
  ]
}
)golden");
}

}  // namespace
}  // namespace velmor::testing
