/*
 * Maps the palette indices a picture uses to a limited number of registers. Indices with pixels
 * are gathered with their counts, and if they fit, each gets a register of its own. Otherwise they
 * start as one group, which is split again and again. The same weighted sums choose the group to
 * split, the place to cut it and the final mean colour. A register number is a position in
 * colours, so register_of is filled in before the matching colour is appended.
 */
#include "platform/graphics/colour_reduction.h"

#include <algorithm>

namespace platform {

namespace {

struct Entry {
  std::uint8_t index;
  Rgb colour;
  std::uint32_t uses;
};

int Channel(const Rgb& c, int channel) {
  return channel == 0 ? c.r : channel == 1 ? c.g : c.b;
}

double Weight(const Entry& e) {
  // The floor of 1 keeps the total weight of a non-empty group above zero, and Mean divides by it.
  return std::max<std::uint32_t>(e.uses, 1);
}

// Sums that give a group's squared error: weight, weighted channels and
// weighted squared length.
struct Moments {
  // Minus fills these by position, so their order must stay as it is. Example for Error: reds 0
  // and 10, one pixel each, give w = 2, r = 10, rr = 100, so 100 - 100 / 2 = 50, which is 25 for
  // each distance of 5 from the mean.
  double w = 0, r = 0, g = 0, b = 0, rr = 0;
  void Add(const Entry& e) {
    const double weight = Weight(e);
    w += weight;
    r += weight * e.colour.r;
    g += weight * e.colour.g;
    b += weight * e.colour.b;
    rr += weight * (e.colour.r * e.colour.r + e.colour.g * e.colour.g + e.colour.b * e.colour.b);
  }
  // The sums are additive, so the upper part of a split is the total less the lower part, with no
  // second pass over the entries.
  Moments Minus(const Moments& o) const { return {w - o.w, r - o.r, g - o.g, b - o.b, rr - o.rr}; }
  // Sum of weighted squared distances from the mean.
  double Error() const { return w > 0 ? rr - (r * r + g * g + b * b) / w : 0; }
};

Moments MomentsOf(const std::vector<Entry>& group) {
  Moments m;
  for (const Entry& e : group) m.Add(e);
  return m;
}

int WidestChannel(const std::vector<Entry>& group) {
  int best_channel = 0;
  // Starting below zero lets red win even when no channel varies; on equal ranges the earlier
  // channel stays.
  int best_range = -1;
  for (int channel = 0; channel < 3; ++channel) {
    int low = 255, high = 0;
    for (const Entry& e : group) {
      low = std::min(low, Channel(e.colour, channel));
      high = std::max(high, Channel(e.colour, channel));
    }
    if (high - low > best_range) {
      best_range = high - low;
      best_channel = channel;
    }
  }
  return best_channel;
}

// Sorts the group along its widest channel and returns the split (first
// index of the upper part) that leaves the least error in the two parts.
std::size_t BestSplit(std::vector<Entry>& group) {
  const int channel = WidestChannel(group);
  std::sort(group.begin(), group.end(), [&](const Entry& a, const Entry& b) {
    return Channel(a.colour, channel) < Channel(b.colour, channel);
  });
  const Moments total = MomentsOf(group);
  Moments lower;
  std::size_t best = 1;
  double best_error = -1;
  // Stops before the last entry so that neither part is empty. With equally used reds 0, 10 and
  // 100, cutting after the first leaves an error of 4050 and after the second 50, so the result is
  // 2.
  for (std::size_t i = 0; i + 1 < group.size(); ++i) {
    lower.Add(group[i]);
    const double error = lower.Error() + total.Minus(lower).Error();
    if (best_error < 0 || error < best_error) {
      best_error = error;
      best = i + 1;
    }
  }
  return best;
}

Rgb Mean(const std::vector<Entry>& group) {
  const Moments m = MomentsOf(group);
  // Adding a half before the cast cuts off the fraction rounds to nearest: 127.5 becomes 128.
  auto round = [](double v) { return static_cast<std::uint8_t>(std::clamp(v + 0.5, 0.0, 255.0)); };
  return Rgb{round(m.r / m.w), round(m.g / m.w), round(m.b / m.w)};
}

}  // namespace

ReducedPalette ReducePalette(const std::vector<Rgb>& palette,
                             const std::array<std::uint32_t, 256>& uses, int registers) {
  ReducedPalette reduced;
  std::vector<Entry> in_use;
  for (int i = 0; i < 256; ++i) {
    if (uses[i] == 0) continue;
    // An index past the end of the palette takes the default colour instead of reading outside it.
    const Rgb colour = i < static_cast<int>(palette.size()) ? palette[i] : Rgb{};
    in_use.push_back(Entry{static_cast<std::uint8_t>(i), colour, uses[i]});
  }
  registers = std::max(registers, 1);
  // With no pixels counted there is still one colour, and the zeroed register_of points every
  // index at it.
  if (in_use.empty()) {
    reduced.colours.push_back(Rgb{});
    return reduced;
  }
  if (static_cast<int>(in_use.size()) <= registers) {
    for (const Entry& e : in_use) {
      reduced.register_of[e.index] = static_cast<std::uint8_t>(reduced.colours.size());
      reduced.colours.push_back(e.colour);
    }
    return reduced;
  }

  // Split the group with the most error until the registers are used up.
  std::vector<std::vector<Entry>> groups{in_use};
  while (static_cast<int>(groups.size()) < registers) {
    std::size_t worst = 0;
    double worst_error = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
      // A group of one entry counts as no error, so it is never chosen and BestSplit gets at least
      // two entries.
      const double error = groups[g].size() > 1 ? MomentsOf(groups[g]).Error() : 0;
      if (error > worst_error) {
        worst = g;
        worst_error = error;
      }
    }
    if (worst_error <= 0) break;  // every group is one colour
    std::vector<Entry>& group = groups[worst];
    const std::size_t split = BestSplit(group);
    // The upper part is copied out before the resize drops it. The push_back must come last, since
    // it may move the groups and leave the reference dangling.
    std::vector<Entry> upper(group.begin() + static_cast<std::ptrdiff_t>(split), group.end());
    group.resize(split);
    groups.push_back(std::move(upper));
  }
  for (const std::vector<Entry>& group : groups) {
    for (const Entry& e : group) {
      // All members share the position that the mean appended after this loop will take.
      reduced.register_of[e.index] = static_cast<std::uint8_t>(reduced.colours.size());
    }
    reduced.colours.push_back(Mean(group));
  }
  return reduced;
}

}  // namespace platform
