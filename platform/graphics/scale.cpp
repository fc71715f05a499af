/*
 * Resizes by nearest neighbour: the source column of each target column is worked out once, then
 * reused for every row.
 */
#include "platform/graphics/scale.h"

#include <vector>

namespace platform {

Framebuffer ScaleNearest(const Framebuffer& source, int width, int height) {
  Framebuffer target(width, height, source.Palette());
  if (source.Width() <= 0 || source.Height() <= 0) return target;
  std::vector<int> source_x(static_cast<std::size_t>(target.Width()));
  for (int x = 0; x < target.Width(); ++x) {
    // Doubled units keep the centres whole: from 4 columns to 2, (1*4)/4 = 1 and (3*4)/4 = 3, so
    // the index stays below Width().
    source_x[x] = static_cast<int>((2LL * x + 1) * source.Width() / (2LL * target.Width()));
  }
  for (int y = 0; y < target.Height(); ++y) {
    const int sy = static_cast<int>((2LL * y + 1) * source.Height() / (2LL * target.Height()));
    const std::uint8_t* from = source.Row(sy);
    std::uint8_t* to = target.Row(y);
    for (int x = 0; x < target.Width(); ++x) to[x] = from[source_x[x]];
  }
  return target;
}

}  // namespace platform
