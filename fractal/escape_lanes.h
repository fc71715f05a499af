#pragma once
// The escape-time loop over the rows of one column, several rows at a time
// in vector registers. Lanes supplies the operations of one register width
// (see escape_kernel_sse2.cpp and escape_kernel_avx2.cpp). Each lane does
// exactly the double operations of the scalar loop, in its order, so every
// count is the scalar count:
//   zi' = (2 * zr) * zi + ci, zr' = (zr2 - zi2) + cr, m = zr'^2 + zi'^2.
// A lane whose point has escaped (m not below the bound) stops counting for
// good, even if its iterate later comes back below the bound; the block of
// rows goes on until every lane has stopped or the limit is reached.
//
// Include only from the kernel files: everything here must be compiled for
// the instruction set of the file that uses it.

#include <cstdint>

#include "fractal/escape_kernel.h"

namespace nodra {
namespace lanes {

// Independent groups of lanes in flight at once, so that one step's chain of
// dependent operations does not leave the arithmetic units idle.
constexpr int kGroups = 2;

template <class Lanes, bool kJulia>
void CountBlocks(const EscapeRule& rule, double x, const double* ys, int rows,
                 std::int32_t* counts) {
  using Doubles = typename Lanes::Doubles;
  using Counts = typename Lanes::Counts;
  constexpr int kWidth = Lanes::kWidth;
  constexpr int kBlock = kWidth * kGroups;
  const Doubles modulus = Lanes::Splat(rule.modulus);
  const Doubles two = Lanes::Splat(2.0);
  const Doubles x_lanes = Lanes::Splat(x);
  const Doubles p = Lanes::Splat(rule.p);
  const Doubles q = Lanes::Splat(rule.q);
  const Doubles zero = Lanes::Splat(0.0);
  // m starts at 0 for every lane: the first test is 0 < modulus.
  const Doubles start_active = Lanes::Less(zero, modulus);
  const int max_iterations = rule.max_iterations;

  for (int first = 0; first < rows; first += kBlock) {
    // Rows past the end repeat the last row: they cost no extra steps and
    // their counts are dropped.
    alignas(32) double y[kBlock];
    for (int k = 0; k < kBlock; ++k) y[k] = ys[first + k < rows ? first + k : rows - 1];

    Doubles zr[kGroups], zi[kGroups], zr2[kGroups], zi2[kGroups], ci[kGroups];
    Doubles active[kGroups];
    Counts n[kGroups];
    for (int g = 0; g < kGroups; ++g) {
      const Doubles y_lanes = Lanes::Load(y + g * kWidth);
      zr[g] = kJulia ? x_lanes : zero;
      zi[g] = kJulia ? y_lanes : zero;
      ci[g] = kJulia ? q : y_lanes;
      zr2[g] = Lanes::Mul(zr[g], zr[g]);
      zi2[g] = Lanes::Mul(zi[g], zi[g]);
      active[g] = start_active;
      n[g] = Lanes::NoCounts();
    }
    const Doubles cr = kJulia ? p : x_lanes;

    bool any = Lanes::Any(start_active);
    for (int step = 0; any && step < max_iterations; ++step) {
      Doubles still = Lanes::Splat(0.0);
      for (int g = 0; g < kGroups; ++g) {
        zi[g] = Lanes::Add(Lanes::Mul(Lanes::Mul(two, zr[g]), zi[g]), ci[g]);
        zr[g] = Lanes::Add(Lanes::Sub(zr2[g], zi2[g]), cr);
        zr2[g] = Lanes::Mul(zr[g], zr[g]);
        zi2[g] = Lanes::Mul(zi[g], zi[g]);
        n[g] = Lanes::CountActive(n[g], active[g]);
        const Doubles m = Lanes::Add(zr2[g], zi2[g]);
        active[g] = Lanes::And(active[g], Lanes::Less(m, modulus));
        still = Lanes::Or(still, active[g]);
      }
      any = Lanes::Any(still);
    }

    alignas(32) std::int64_t done[kBlock];
    for (int g = 0; g < kGroups; ++g) Lanes::Store(done + g * kWidth, n[g]);
    for (int k = 0; k < kBlock && first + k < rows; ++k) {
      counts[first + k] = static_cast<std::int32_t>(done[k]);
    }
  }
}

template <class Lanes>
void CountColumn(const EscapeRule& rule, double x, const double* ys, int rows,
                 std::int32_t* counts) {
  if (rule.julia) {
    CountBlocks<Lanes, true>(rule, x, ys, rows, counts);
  } else {
    CountBlocks<Lanes, false>(rule, x, ys, rows, counts);
  }
}

}  // namespace lanes
}  // namespace nodra
