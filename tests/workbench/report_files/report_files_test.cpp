// Report plots of fits on the headless workbench: the band of a fitted
// straight line worked by hand (in Y and through a transformed Y), and the
// files as they come out: the SVG read back as XML with the markers, the
// curve and the band where the layout puts them, the PDF turned into a
// picture and looked at in a few pixels, the PNG's size.

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "workbench/fitting/fitting_fixture.h"
#include "workbench/report/report_figure.h"
#include "workbench/report_files/cairo_figure.h"

namespace velmor::report {
namespace {

using velmor::testing::FittingTest;

// t(0.975) with 2 degrees of freedom.
constexpr double kT2 = 4.302652729911275;

class ReportFigureTest : public FittingTest {
 protected:
  // y = 0.7 + 1.2 x is the least-squares line through these points
  // (residuals 0.3, 0.1, -1.1, 0.7: SSE 1.8, s^2 = 0.9 with 2 d.f.).
  void LineData(int ytran = kTransformX) {
    auto y = [ytran](double v) { return ytran == kTransformLn ? std::exp(v) : v; };
    Points({{0, y(1)}, {1, y(2)}, {2, y(2)}, {3, y(5)}});
    Candidate(1, ytran, {{kFunctionOne, kTransformX}, {kFunctionX, kTransformX}}, {0.7, 1.2});
    wb.EquationKind = kLinearCombination;
    wb.NoEquation = false;
  }
  // Half width at x of the band of that line: C = 0.9 [[14, -6], [-6, 4]] / 20.
  static double HalfWidth(double x, double extra) {
    const double q = 0.9 / 20.0 * (14.0 - 12.0 * x + 4.0 * x * x);
    return kT2 * std::sqrt(q + extra);
  }

  std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "report_" + std::to_string(getpid()) + "_" + name;
  }
};

TEST_F(ReportFigureTest, ConfidenceAndPredictionBandsOfALineByHand) {
  LineData();
  const SampledFit confidence =
      SampleFit(ActiveEquationOf(wb), wb, 1, {0.0, 1.0, 3.0}, BandKind::kConfidence);
  ASSERT_TRUE(confidence.has_band);
  for (const CurveSample& s : confidence.samples) {
    ASSERT_TRUE(s.valid && s.banded) << s.x;
    EXPECT_NEAR(s.y, 0.7 + 1.2 * s.x, 1e-12);
    EXPECT_NEAR(s.high - s.y, HalfWidth(s.x, 0.0), 1e-9) << s.x;
    EXPECT_NEAR(s.y - s.low, HalfWidth(s.x, 0.0), 1e-9) << s.x;
  }
  const SampledFit prediction =
      SampleFit(ActiveEquationOf(wb), wb, 1, {1.0}, BandKind::kPrediction);
  EXPECT_NEAR(prediction.samples[0].high - 1.9, HalfWidth(1.0, 0.9), 1e-9);
  EXPECT_FALSE(SampleFit(ActiveEquationOf(wb), wb, 1, {1.0}, BandKind::kNone).has_band);
}

TEST_F(ReportFigureTest, ABandInATransformedYIsMappedBackThroughItsInverse) {
  // ln(y) = 0.7 + 1.2 x: the band of ln(y) as above, then e^ of its ends.
  LineData(kTransformLn);
  const CurveSample s =
      SampleFit(ActiveEquationOf(wb), wb, 1, {1.0}, BandKind::kConfidence).samples[0];
  ASSERT_TRUE(s.banded);
  EXPECT_NEAR(s.y, std::exp(1.9), 1e-9);
  EXPECT_NEAR(s.low, std::exp(1.9 - HalfWidth(1.0, 0.0)), 1e-9 * s.high);
  EXPECT_NEAR(s.high, std::exp(1.9 + HalfWidth(1.0, 0.0)), 1e-9 * s.high);
}

TEST_F(ReportFigureTest, AUserEquationGetsItsBandFromNumericalDerivatives) {
  // Y = C0 + C1*X fitted as the line above: the same band.
  Points({{0, 1}, {1, 2}, {2, 2}, {3, 5}});
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kUserEquation, "C0 + C1*X"));
  wb.UserEquation = "C0 + C1*X";
  wb.EquationKind = kUserDefined;
  wb.NoEquation = false;
  wb.UserConstant[0] = 0.7;
  wb.UserConstant[1] = 1.2;
  const CurveSample s =
      SampleFit(ActiveEquationOf(wb), wb, 1, {2.0}, BandKind::kConfidence).samples[0];
  ASSERT_TRUE(s.banded);
  EXPECT_NEAR(s.y, 3.1, 1e-12);
  EXPECT_NEAR(s.high - s.y, HalfWidth(2.0, 0.0), 1e-6);
  EXPECT_EQ(wb.UserConstant[0], 0.7);  // the constants are left as they were
}

TEST_F(ReportFigureTest, AWeightedUserFitsBandFollowsItsWeightsAndAbsoluteSigma) {
  // The line above with every weight 4 (sigma 1/2): scaled by s^2 the band
  // is the same; with sigma taken as absolute, C = (J^T W J)^-1 =
  // [[14, -6], [-6, 4]] / 80, at x = 2: g^T C g = (14 - 24 + 16) / 80.
  Weighted({{0, 1, 4}, {1, 2, 4}, {2, 2, 4}, {3, 5, 4}});
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kUserEquation, "C0 + C1*X"));
  wb.UserEquation = "C0 + C1*X";
  wb.EquationKind = kUserDefined;
  wb.NoEquation = false;
  wb.UserConstant[0] = 0.7;
  wb.UserConstant[1] = 1.2;
  UserFitWeighting weighting;
  CurveSample s =
      SampleFit(ActiveEquationOf(wb), wb, 1, {2.0}, BandKind::kConfidence, weighting).samples[0];
  EXPECT_NEAR(s.high - s.y, HalfWidth(2.0, 0.0), 1e-6);
  weighting.absolute_sigma = true;
  s = SampleFit(ActiveEquationOf(wb), wb, 1, {2.0}, BandKind::kConfidence, weighting).samples[0];
  EXPECT_NEAR(s.high - s.y, kT2 * std::sqrt(6.0 / 80.0), 1e-6);
}

TEST_F(ReportFigureTest, FigureTakesSigmaFromWeightsAndResidualsFromTheBestCurve) {
  Weighted({{0, 1, 4}, {1, 2, 4}, {2, 2, 0.25}, {3, 5, 1}});
  Candidate(1, kTransformX, {{kFunctionOne, kTransformX}, {kFunctionX, kTransformX}}, {0.7, 1.2});
  wb.EquationKind = kLinearCombination;
  wb.NoEquation = false;
  Figure figure;
  ASSERT_TRUE(BuildFigure(wb, FigureOptions{}, figure));
  ASSERT_EQ(figure.points.size(), 4u);
  EXPECT_TRUE(figure.any_sigma);
  EXPECT_DOUBLE_EQ(figure.points[0].sigma, 0.5);
  EXPECT_DOUBLE_EQ(figure.points[2].sigma, 2.0);
  EXPECT_NEAR(figure.points[2].residual, 2.0 - 3.1, 1e-12);
  EXPECT_EQ(figure.curves.front().equation, "y = 0.7 + 1.2 x");
  // All weights 1: no sigma is known.
  LineData();
  ASSERT_TRUE(BuildFigure(wb, FigureOptions{}, figure));
  EXPECT_FALSE(figure.any_sigma);
}

// The path elements of an SVG after its glyph definitions: style and the
// vertices of d.
struct SvgPath {
  std::string style;
  std::vector<std::pair<double, double>> points;
};

std::vector<SvgPath> DrawnPaths(const std::string& svg) {
  std::vector<SvgPath> paths;
  const std::size_t body = svg.find("</defs>");
  const std::string drawn = svg.substr(body == std::string::npos ? 0 : body);
  const std::regex element("<path style=\"([^\"]*)\" d=\"([^\"]*)\"");
  for (std::sregex_iterator it(drawn.begin(), drawn.end(), element), end; it != end; ++it) {
    SvgPath path;
    path.style = (*it)[1];
    std::istringstream d((*it)[2].str());
    std::string word;
    std::vector<double> numbers;
    while (d >> word)
      if (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-' || word[0] == '.')
        numbers.push_back(std::stod(word));
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
      path.points.push_back({numbers[i], numbers[i + 1]});
    paths.push_back(path);
  }
  return paths;
}

bool Has(const SvgPath& path, double x, double y, double within = 0.02) {
  for (const auto& [px, py] : path.points)
    if (std::fabs(px - x) < within && std::fabs(py - y) < within) return true;
  return false;
}

TEST_F(ReportFigureTest, SvgHoldsMarkersCurveAndBandWhereTheLayoutPutsThem) {
  // A parabola: cairo keeps every vertex of a bent line (it merges the
  // ones of a straight stretch).
  Points({{0, 1}, {1, 2}, {2, 2}, {3, 5}, {4, 9}});
  Candidate(1, kTransformX,
            {{kFunctionOne, kTransformX}, {kFunctionX, kTransformX}, {kFunctionX2, kTransformX}},
            {1.0, 0.2, 0.4});
  wb.EquationKind = kLinearCombination;
  wb.NoEquation = false;
  Figure figure;
  FigureOptions options;
  options.samples = 31;
  ASSERT_TRUE(BuildFigure(wb, options, figure));
  const PageSize size{800, 600, 96};
  std::string svg, error;
  ASSERT_TRUE(RenderFigure(figure, FigureFormat::kSvg, size, svg, error)) << error;
  // Well-formed XML, as a reader of the file would check it.
  const std::string file = TempPath("line.svg");
  std::ofstream(file, std::ios::binary) << svg;
  if (std::system("command -v xmllint >/dev/null 2>&1") == 0) {
    EXPECT_EQ(std::system(("xmllint --noout " + file).c_str()), 0);
  }
  std::remove(file.c_str());
  EXPECT_NE(svg.find("width=\"800px\" height=\"600px\""), std::string::npos);

  const FigureLayout layout = CairoLayout(figure, size);
  const std::vector<SvgPath> paths = DrawnPaths(svg);
  const double radius = 3.2 * layout.unit;
  // A marker is a filled circle started at its rightmost point.
  for (const FigurePoint& p : figure.points) {
    const double x = layout.x.Map(p.x) + radius, y = layout.y.Map(p.y);
    bool found = false;
    for (const SvgPath& path : paths)
      found = found || (path.style.find("fill:rgb(10%,10%,10%)") != std::string::npos &&
                        !path.points.empty() && std::fabs(path.points[0].first - x) < 0.02 &&
                        std::fabs(path.points[0].second - y) < 0.02);
    EXPECT_TRUE(found) << "no marker at " << x << "," << y;
  }
  const SvgPath* curve = nullptr;
  const SvgPath* band = nullptr;
  for (const SvgPath& path : paths) {
    if (path.style.find("stroke-width:2.2") != std::string::npos && curve == nullptr) curve = &path;
    if (path.style.find("fill-opacity:0.2") != std::string::npos && band == nullptr) band = &path;
  }
  ASSERT_NE(curve, nullptr);
  ASSERT_NE(band, nullptr);
  for (const CurveSample& s : figure.curves.front().fit.samples) {
    EXPECT_TRUE(Has(*curve, layout.x.Map(s.x), layout.y.Map(s.y))) << s.x;
    EXPECT_TRUE(Has(*band, layout.x.Map(s.x), layout.y.Map(s.high))) << s.x;
    EXPECT_TRUE(Has(*band, layout.x.Map(s.x), layout.y.Map(s.low))) << s.x;
  }
}

// The PNG at path as rows of RGB.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  std::array<int, 3> At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

bool ReadPng(const std::string& path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
}

TEST_F(ReportFigureTest, PdfTurnedIntoAPictureShowsPageMarkersAndBand) {
  if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftoppm";
  LineData();
  Figure figure;
  FigureOptions options;
  options.residuals = false;
  ASSERT_TRUE(BuildFigure(wb, options, figure));
  const PageSize size{800, 600, 96};
  std::string pdf, error;
  ASSERT_TRUE(RenderFigure(figure, FigureFormat::kPdf, size, pdf, error)) << error;
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  const std::string file = TempPath("line.pdf");
  const std::string stem = TempPath("line_pdf");
  std::ofstream(file, std::ios::binary) << pdf;
  // 96 dots to the inch: one pixel of the picture per page unit.
  ASSERT_EQ(std::system(("pdftoppm -r 96 -png -singlefile " + file + " " + stem).c_str()), 0);
  Picture picture;
  ASSERT_TRUE(ReadPng(stem + ".png", picture));
  std::remove(file.c_str());
  std::remove((stem + ".png").c_str());
  ASSERT_EQ(picture.width, 800);
  ASSERT_EQ(picture.height, 600);
  const FigureLayout layout = CairoLayout(figure, size);
  // White page outside the panel, dark marker centres, the band's light
  // blue between the curve and the band's edge.
  EXPECT_EQ(picture.At(2, 2), (std::array<int, 3>{255, 255, 255}));
  for (const FigurePoint& p : figure.points) {
    const auto c =
        picture.At(static_cast<int>(layout.x.Map(p.x)), static_cast<int>(layout.y.Map(p.y)));
    EXPECT_LT(c[0] + c[1] + c[2], 150) << p.x;
  }
  const CurveSample& s = figure.curves.front().fit.samples[200];
  const double inside = (layout.y.Map(s.y) + layout.y.Map(s.high)) / 2.0;
  const auto c = picture.At(static_cast<int>(layout.x.Map(s.x)), static_cast<int>(inside));
  EXPECT_GT(c[2], c[0] + 20) << c[0] << "," << c[1] << "," << c[2];  // bluish
  EXPECT_GT(c[0], 150);                                              // and light
}

TEST_F(ReportFigureTest, PngHasThePixelsTheSizeAndResolutionAskFor) {
  LineData();
  Figure figure;
  ASSERT_TRUE(BuildFigure(wb, FigureOptions{}, figure));
  std::string png, error;
  ASSERT_TRUE(RenderFigure(figure, FigureFormat::kPng, {1200, 800, 192}, png, error)) << error;
  const std::string file = TempPath("line.png");
  std::ofstream(file, std::ios::binary) << png;
  Picture picture;
  ASSERT_TRUE(ReadPng(file, picture));
  std::remove(file.c_str());
  EXPECT_EQ(picture.width, 2400);
  EXPECT_EQ(picture.height, 1600);
}

}  // namespace
}  // namespace velmor::report
