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

TEST_F(CommandTest, FitPrintsTheRankedTableAsText) {
  WriteFile("exact.csv", kExactLine);
  const CommandResult r = Run({"fit", "exact.csv"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, R"golden(File: exact.csv (4 points; X "x", Y "y")
Columns: X column 1 ("x"), Y column 2 ("y"); every weight 1
Fit: common forms, total error; 5 fits
  StdDev, CorrCoeff and PctCorr are the workbench's own figures, in the data's
  Y, as its screens show them.
  n, p, SSE, R2 (1 - SSE/SST about the weighted mean), adjusted R2, residual
  SD (n - p degrees of freedom), AIC (n ln(SSE/n) + 2p) and the coefficients'
  standard errors and 95% intervals are added by the command line.
  The added statistics are for a linear combination in its transformed Y,
  weighted by w under total error and by w/Z^2 under percent error (Z the
  transformed y): the least-squares problem the fit solved.

#1  y = c1  + c2 x
    Straight Line, total error
    workbench: StdDev 0  CorrCoeff 1  PctCorr 1
    added:     n 4  p 2  SSE 0  R2 1  adjusted R2 1
               residual SD 0 (2 d.f.)  AIC -
    c1 = -2                   SE 0                   95% [-2, -2]
    c2 = 2                    SE 0                   95% [2, 2]

#2  y = c1  + c2 x + c3 (x)^2
    Parabola, total error
    workbench: StdDev 0  CorrCoeff 1  PctCorr 1
    added:     n 4  p 3  SSE 0  R2 1  adjusted R2 1
               residual SD 0 (1 d.f.)  AIC -
    c1 = -2                   SE 0                   95% [-2, -2]
    c2 = 2                    SE 0                   95% [2, 2]
    c3 = 0                    SE 0                   95% [0, 0]

#3  y = c1 x + c2 (x)^2
    Parabola at Origin, total error
    workbench: StdDev 1.025978352  CorrCoeff 0.7977240352  PctCorr 0.8586975578
    added:     n 4  p 2  SSE 4.210526316  R2 0.7894736842  adjusted R2 0.6842105263
               residual SD 1.4509525 (2 d.f.)  AIC 4.205173178
    c1 = -0.2105263158        SE 1.647629036         95% [-7.299701885, 6.878649254]
    c2 = 0.5263157895         SE 0.6227452403        95% [-2.153140719, 3.205772298]

#4  y = c1 x
    Line Through Origin, total error
    workbench: StdDev 1.195228609  CorrCoeff 0.5773502692  PctCorr 0.8112726208
    added:     n 4  p 1  SSE 5.714285714  R2 0.7142857143  adjusted R2 0.7142857143
               residual SD 1.380131119 (3 d.f.)  AIC 3.426699776
    c1 = 1.142857143          SE 0.3688555568        95% [-0.03100586101, 2.316720147]

#5  y = c1  + c2 ln(x)
    Logarithmic, total error
    workbench: StdDev 1.398715453  CorrCoeff 0.5976670596  PctCorr 0.8326578638
    added:     n 4  p 2  SSE 7.825619673  R2 0.6087190163  adjusted R2 0.4130785245
               residual SD 1.978082363 (2 d.f.)  AIC 6.684434255
    c1 = 1.98327944           SE 1.135315586         95% [-2.901589266, 6.868148145]
    c2 = 0.04004875494        SE 0.02270439623       95% [-0.05764037748, 0.1377378874]
)golden");
}

TEST_F(CommandTest, FitPrintsOneCsvRowPerFit) {
  WriteFile("exact.csv", kExactLine);
  const CommandResult r = Run({"fit", "exact.csv", "--format", "csv"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(
      r.out,
      R"golden(file,method,rank,equation,form,criterion,stoppedBy,StdDev,CorrCoeff,PctCorr,n,p,SSE,R2,adjustedR2,residualSD,df,AIC,name1,value1,se1,lower1,upper1,name2,value2,se2,lower2,upper2,name3,value3,se3,lower3,upper3,name4,value4,se4,lower4,upper4,name5,value5,se5,lower5,upper5,name6,value6,se6,lower6,upper6,name7,value7,se7,lower7,upper7,name8,value8,se8,lower8,upper8,name9,value9,se9,lower9,upper9,name10,value10,se10,lower10,upper10
exact.csv,common forms,1,y = c1  + c2 x,Straight Line,total error,,0,1,1,4,2,0,1,1,0,2,,c1,-2,0,-2,-2,c2,2,0,2,2,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,
exact.csv,common forms,2,y = c1  + c2 x + c3 (x)^2,Parabola,total error,,0,1,1,4,3,0,1,1,0,1,,c1,-2,0,-2,-2,c2,2,0,2,2,c3,0,0,0,0,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,
exact.csv,common forms,3,y = c1 x + c2 (x)^2,Parabola at Origin,total error,,1.025978352085154,0.7977240352174656,0.8586975578426175,4,2,4.2105263157894735,0.7894736842105263,0.6842105263157895,1.4509525002200234,2,4.205173177550202,c1,-0.21052631578947145,1.6476290360524766,-7.299701885375133,6.87864925379619,c2,0.5263157894736834,0.6227452403262754,-2.15314071875465,3.2057722977020164,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,
exact.csv,common forms,4,y = c1 x,Line Through Origin,total error,,1.1952286093343936,0.5773502691896256,0.8112726208286105,4,1,5.714285714285714,0.7142857142857143,0.7142857142857143,1.3801311186847085,3,3.4266997757549293,c1,1.1428571428571428,0.36885555678165877,-0.03100586100601177,2.3167201467202974,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,
exact.csv,common forms,5,y = c1  + c2 ln(x),Logarithmic,total error,,1.3987154529500387,0.5976670595895905,0.8326578638378643,4,2,7.825619673284929,0.6087190163357535,0.4130785245036303,1.9780823634627716,2,6.684434254579838,c1,1.983279439540471,1.1353155860782107,-2.9015892660260514,6.868148145106994,c2,0.04004875494057452,0.022704396230214207,-0.05764037747667001,0.13773788735781906,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,
)golden");
}

// Three points: the parabola fits them with no degree of freedom left, so
// its residual SD, adjusted R2 and intervals are null.
TEST_F(CommandTest, FitPrintsJson) {
  WriteFile("three.csv", "x,y\n0,-2\n1,0\n2,2\n");
  const CommandResult r = Run({"fit", "three.csv", "--format=json"});
  EXPECT_EQ(r.status, 0);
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
  "figures": {
    "workbench": "StdDev, CorrCoeff and PctCorr are the workbench's own figures, in the data's Y, as its screens show them.",
    "added": "n, p, SSE, R2 (1 - SSE/SST about the weighted mean), adjusted R2, residual SD (n - p degrees of freedom), AIC (n ln(SSE/n) + 2p) and the coefficients' standard errors and 95% intervals are added by the command line.",
    "addedScale": "for a linear combination in its transformed Y, weighted by w under total error and by w/Z^2 under percent error (Z the transformed y): the least-squares problem the fit solved"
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
        "AIC": null
      },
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
        "AIC": null
      },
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
        "AIC": 2.721005220346257
      },
      "coefficients": [
        {
          "name": "c1",
          "value": 0.9930211466181821,
          "standardError": 0.9862091206178106,
          "lower95": -11.537953852634526,
          "upper95": 13.523996145870889
        },
        {
          "name": "c2",
          "value": 0.029998568631221117,
          "standardError": 0.017081232706420518,
          "lower95": -0.1870390712828014,
          "upper95": 0.2470362085452436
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
        "adjustedR2": 0.0,
        "residualSD": 2.0,
        "degreesOfFreedom": 1,
        "AIC": 4.863046217355342
      },
      "coefficients": [
        {
          "name": "c1",
          "value": -0.999999999999998,
          "standardError": 4.123105625617661,
          "lower95": -53.38902422797165,
          "upper95": 51.38902422797165
        },
        {
          "name": "c2",
          "value": 0.9999999999999989,
          "standardError": 2.23606797749979,
          "lower95": -27.411937526116404,
          "upper95": 29.411937526116404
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
        "adjustedR2": 0.4,
        "residualSD": 1.5491933384829668,
        "degreesOfFreedom": 2,
        "AIC": 3.4100108877372066
      },
      "coefficients": [
        {
          "name": "c1",
          "value": 0.8,
          "standardError": 0.6928203230275509,
          "lower95": -2.1809652541003954,
          "upper95": 3.780965254100395
        }
      ]
    }
  ]
}
)golden");
}

}  // namespace
}  // namespace velmor::testing
