#include "platform/graphics/colour_reduction.h"

#include <algorithm>

namespace platform {

namespace {

struct Entry {
  std::uint8_t index;
  Rgb colour;
  std::uint32_t uses;
};

int Channel(const Rgb& c, int channel) { return channel == 0 ? c.r : channel == 1 ? c.g : c.b; }

// The channel with the widest spread in a group, and that spread.
std::pair<int, int> WidestChannel(const std::vector<Entry>& group) {
  int best_channel = 0;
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
  return {best_channel, best_range};
}

Rgb WeightedMean(const std::vector<Entry>& group) {
  double total = 0, r = 0, g = 0, b = 0;
  for (const Entry& e : group) {
    const double w = std::max<std::uint32_t>(e.uses, 1);
    total += w;
    r += w * e.colour.r;
    g += w * e.colour.g;
    b += w * e.colour.b;
  }
  auto round = [](double v) { return static_cast<std::uint8_t>(std::clamp(v + 0.5, 0.0, 255.0)); };
  return Rgb{round(r / total), round(g / total), round(b / total)};
}

}  // namespace

ReducedPalette ReducePalette(const std::vector<Rgb>& palette,
                             const std::array<std::uint32_t, 256>& uses, int registers) {
  ReducedPalette reduced;
  std::vector<Entry> in_use;
  for (int i = 0; i < 256; ++i) {
    if (uses[i] == 0) continue;
    const Rgb colour = i < static_cast<int>(palette.size()) ? palette[i] : Rgb{};
    in_use.push_back(Entry{static_cast<std::uint8_t>(i), colour, uses[i]});
  }
  registers = std::max(registers, 1);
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

  std::vector<std::vector<Entry>> groups{in_use};
  while (static_cast<int>(groups.size()) < registers) {
    std::size_t widest = 0;
    int widest_range = 0;
    int widest_channel = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
      if (groups[g].size() < 2) continue;
      const auto [channel, range] = WidestChannel(groups[g]);
      if (range > widest_range) {
        widest = g;
        widest_range = range;
        widest_channel = channel;
      }
    }
    if (widest_range == 0) break;  // every group is one colour
    std::vector<Entry>& group = groups[widest];
    std::sort(group.begin(), group.end(), [&](const Entry& a, const Entry& b) {
      return Channel(a.colour, widest_channel) < Channel(b.colour, widest_channel);
    });
    std::uint64_t total = 0;
    for (const Entry& e : group) total += e.uses;
    std::uint64_t running = 0;
    std::size_t split = 1;
    for (std::size_t i = 0; i + 1 < group.size(); ++i) {
      running += group[i].uses;
      split = i + 1;
      if (2 * running >= total) break;
    }
    std::vector<Entry> upper(group.begin() + static_cast<std::ptrdiff_t>(split), group.end());
    group.resize(split);
    groups.push_back(std::move(upper));
  }
  for (const std::vector<Entry>& group : groups) {
    for (const Entry& e : group) {
      reduced.register_of[e.index] = static_cast<std::uint8_t>(reduced.colours.size());
    }
    reduced.colours.push_back(WeightedMean(group));
  }
  return reduced;
}

}  // namespace platform
