#pragma once
// The ranges of a plot: the data range, then both axes from the data, the
// sampled curves and the user's range settings.

namespace velmor {

struct Workbench;

// Fills DataXmin..DataYmax from the working data set (or, after a typed-in
// user equation, starting from the user ranges); an empty width is widened
// by the factors 0.9 and 1.1.
void DataRange(Workbench& wb);

// Decides both axes into wb.Scaling, after DataRange and with
// Scaling.CurveCount set. On a logarithmic axis the ends end up as their
// log10; an end <= 0 sets LogError and becomes -100.
void ScaleAxes(Workbench& wb);

}  // namespace velmor
