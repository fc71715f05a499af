/*
 * Walks an axis from its lower to its upper end, formats each value with TickLabelText and keeps
 * the largest height and width met.
 */
#include "workbench/plot/measure_tick_labels.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/graphics/graphics_device.h"
#include "workbench/plot/tick_labels.h"

namespace velmor {

LabelExtent MeasureTickLabels(const platform::GraphicsDevice& device, double a, double b,
                              double step, int width, int decimals, bool log) {
  step = step == 0.0 ? 1.0 : std::fabs(step);
  if (a > b) std::swap(a, b);
  LabelExtent extent;
  double v = a;
  while (v <= b) {
    const std::string text = TickLabelText(v, width, decimals);
    extent.height = std::max(extent.height, device.TextHeight(text));
    extent.width = std::max(extent.width, device.TextWidth(text));
    if (log) {
      if (v == b) break;
      v = b;
    } else {
      const double next = v + step;
      // Near a large v a small step is lost in rounding, so v + step equals v and the loop would
      // never end.
      if (!(next > v)) break;
      v = next;
    }
  }
  return extent;
}

}  // namespace velmor
