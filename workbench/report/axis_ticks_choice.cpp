/*
 * Chooses where the ticks of a plot axis stand and what their labels read. LinearTicks pads the
 * range, takes a round step from NiceStep, walks the axis in minor steps and labels the positions
 * that fall on a whole step. LogTicks works in decades: with three or more powers of ten on the
 * axis it labels those, with fewer it tries digit multiples, and as a last resort it borrows the
 * ticks of LinearTicks. The axis ends stay where the padding put them and are not rounded out to a
 * tick.
 */
#include "workbench/report/axis_ticks_choice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmor::report {
namespace {

// Slack for rounding, in steps or in decades: without it a log10 of 2.9999999999 instead of 3
// would floor to the wrong decade, and a tick right on an axis end could be lost.
constexpr double kTolerance = 1e-9;

std::string Superscript(int k) {
  static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string digits = std::to_string(k < 0 ? -static_cast<long long>(k) : k);
  std::string out = k < 0 ? "⁻" : "";
  for (char c : digits) out += kDigits[c - '0'];
  return out;
}

// "−" (the minus sign) in place of the hyphen a number is printed with.
std::string WithMinusSign(std::string text) {
  if (!text.empty() && text[0] == '-') text.replace(0, 1, "−");
  return text;
}

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 12), value);
  std::string out = text;
  // "-0" and "-0.0" read as 0.
  if (out.find_first_not_of("-0.") == std::string::npos && out[0] == '-') out.erase(0, 1);
  return WithMinusSign(out);
}

// The decimals a step above 0 needs: 0.05 has log10 -1.3, floored to -2, so 2 decimals; 20 gives
// -1, raised to 0.
int DecimalsFor(double step) {
  return std::max(0, static_cast<int>(-std::floor(std::log10(step) + kTolerance)));
}

// The ticks value = first + k * step up to high, snapped to 0 near it.
std::vector<double> Steps(double low, double high, double step) {
  std::vector<double> values;
  const double first = std::ceil(low / step - kTolerance);
  // Multiplying k afresh avoids the error a running sum would gather; the cap of 1000 ends the
  // loop even where k is too large for adding 1 to change it.
  for (double k = first; k * step <= high + step * kTolerance && values.size() < 1000; k += 1.0) {
    double v = k * step;
    if (std::fabs(v) < step * kTolerance) v = 0.0;
    values.push_back(v);
  }
  return values;
}

// How many minor intervals one step of 1, 2 or 5 (times a power of ten)
// falls into.
int MinorDivisions(double step) {
  const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + kTolerance));
  if (std::fabs(mantissa - 2.0) < 0.01) return 4;
  return 5;
}

}  // namespace

// For span 10.8 and 5 wanted, raw is 2.16, which becomes 2. A span that is zero, negative or not
// finite gives 1 before log10 sees it.
double NiceStep(double span, int wanted) {
  if (!(span > 0.0) || !std::isfinite(span)) return 1.0;
  const double raw = span / std::max(wanted, 1);
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double f = raw / magnitude;
  const double nice = f < 1.5 ? 1.0 : f < 3.5 ? 2.0 : f < 7.5 ? 5.0 : 10.0;
  return nice * magnitude;
}

std::string DecadeLabel(int k) {
  return "10" + Superscript(k);
}

std::string TickLabel(double value, double step) {
  const double size = std::fabs(value);
  if (size < std::fabs(step) * 1e-6) value = 0.0;
  if (value == 0.0 || (size < 1e5 && size >= 1e-3) || !std::isfinite(value))
    return Fixed(value, DecimalsFor(step));
  const int e = static_cast<int>(std::floor(std::log10(size) + kTolerance));
  const double scale = std::pow(10.0, e);
  const double mantissa = value / scale;
  // The step is scaled like the value: 2500000 with step 500000 has mantissa 2.5 and scaled step
  // 0.5, hence one decimal.
  const int decimals = std::min(6, DecimalsFor(step / scale));
  std::string m = Fixed(mantissa, decimals);
  // "1.0" times a power reads as the power alone.
  if (std::fabs(std::fabs(mantissa) - 1.0) < 1e-9) m = mantissa < 0 ? "−1" : "1";
  if (m == "1") return DecadeLabel(e);
  if (m == "−1") return "−" + DecadeLabel(e);
  return m + "×" + DecadeLabel(e);
}

AxisTicks LinearTicks(double low, double high, int wanted, double pad) {
  if (high < low) std::swap(low, high);
  // Equal ends, or ends no further apart than rounding: 5 to 5 becomes 4.5 to 5.5, and 0 to 0
  // becomes -1 to 1.
  if (!(high - low > std::max(std::fabs(low), std::fabs(high)) * 1e-12)) {
    const double spread = low != 0.0 ? std::fabs(low) * 0.1 : 1.0;
    low -= spread;
    high += spread;
    pad = 0.0;
  }
  AxisTicks axis;
  const double span = high - low;
  axis.low = low - pad * span;
  axis.high = high + pad * span;
  const double step = NiceStep(axis.high - axis.low, wanted);
  const double minor = step / MinorDivisions(step);
  // With 0 to 10, 5 wanted and a pad of 0.04 the axis runs from -0.4 to 10.4; the step is 2 and
  // the minor step 0.5, so 0, 2 and 4 get labels while 0.5, 1 and 1.5 stay blank.
  for (double v : Steps(axis.low, axis.high, minor)) {
    const double k = v / step;
    const bool major = std::fabs(k - std::round(k)) < 1e-6;
    axis.ticks.push_back({major ? (std::fabs(v) < step * kTolerance ? 0.0 : v) : v,
                          major ? TickLabel(v, step) : ""});
  }
  return axis;
}

AxisTicks LogTicks(double low, double high, int wanted, double pad_share) {
  if (high < low) std::swap(low, high);
  AxisTicks axis;
  axis.log = true;
  if (!(low > 0.0)) low = high > 0.0 ? high / 10.0 : 1.0;
  if (!(high > low * (1.0 + 1e-12))) {
    low /= 2.0;
    high *= 2.0;
  }
  const double la = std::log10(low), lb = std::log10(high);
  const double pad = pad_share * (lb - la);
  axis.low = std::pow(10.0, la - pad);
  axis.high = std::pow(10.0, lb + pad);
  const double a = la - pad, b = lb + pad;
  const int first = static_cast<int>(std::ceil(a - kTolerance));
  const int last = static_cast<int>(std::floor(b + kTolerance));
  // Counts the powers of ten on the axis, not its length: 1 to 100 without padding holds three.
  const int decades = last - first + 1;
  auto inside = [&](double v) {
    const double l = std::log10(v);
    return l >= a - kTolerance && l <= b + kTolerance;
  };
  if (decades >= 3) {
    // Every decade labelled, or every n-th on a long axis; 2..9 between
    // them while there is room to see them.
    const int every = std::max(1, (decades + wanted - 1) / std::max(wanted, 1));
    // Starting one decade early catches the digits below the first power: an axis from 0.76 gets
    // 0.8 and 0.9 from k = -1.
    for (int k = first - 1; k <= last; ++k) {
      if (k >= first) {
        const bool labelled = (k - first) % every == 0;
        axis.ticks.push_back({std::pow(10.0, k), labelled ? DecadeLabel(k) : ""});
      }
      if (every == 1 && decades <= 8)
        for (int m = 2; m <= 9; ++m) {
          const double v = m * std::pow(10.0, k);
          if (inside(v)) axis.ticks.push_back({v, ""});
        }
    }
    std::sort(axis.ticks.begin(), axis.ticks.end(),
              [](const AxisTick& p, const AxisTick& q) { return p.value < q.value; });
    return axis;
  }
  // Less than three decades: 1, 2 and 5 times the powers of ten, or every
  // digit, as long as that gives three labels; else linear steps.
  for (const std::vector<int>& digits : {std::vector<int>{1, 2, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9}}) {
    std::vector<AxisTick> ticks;
    int labels = 0;
    for (int k = first - 1; k <= last; ++k)
      for (int m = 1; m <= 9; ++m) {
        const double v = m * std::pow(10.0, k);
        if (!inside(v)) continue;
        // The digit list decides the labels; the ticks are the same in both passes. On 2 to 5 the
        // first pass labels just 2 and 5, too few, and the second labels 2, 3, 4 and 5.
        const bool labelled = std::find(digits.begin(), digits.end(), m) != digits.end();
        labels += labelled;
        ticks.push_back({v, labelled ? TickLabel(v, std::pow(10.0, k)) : ""});
      }
    if (labels >= 3) {
      axis.ticks = ticks;
      return axis;
    }
  }
  // Reached by short ranges such as 2.1 to 2.9, which hold no digit multiple. The axis ends
  // already include the padding, hence 0 here.
  const AxisTicks linear = LinearTicks(axis.low, axis.high, wanted, 0.0);
  for (const AxisTick& t : linear.ticks)
    if (t.value > 0.0 && t.value >= axis.low && t.value <= axis.high) axis.ticks.push_back(t);
  return axis;
}

}  // namespace velmor::report
