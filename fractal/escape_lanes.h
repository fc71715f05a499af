#pragma once
// The escape-time loop over the rows of one column, several rows at a time
// in vector registers. Lanes supplies the operations of one register width
// (see escape_kernel_sse2.cpp and escape_kernel_avx2.cpp; the AVX-512
// kernel, escape_kernel_avx512.cpp, refills lane by lane). Each lane does
// exactly the double operations of the scalar loop, in its order, so every
// count is the scalar count:
//   zi' = (2 * zr) * zi + ci, zr' = (zr2 - zi2) + cr, m = zr'^2 + zi'^2.
// A lane whose point has escaped (m not below the bound) stops counting for
// good, even if its iterate later comes back below the bound.
//
// Lanes::kGroups vectors of rows are in flight at once, so that one step's
// chain of dependent operations does not leave the arithmetic units idle.
// Each group runs on its own: when every lane of a group has stopped (or
// the group has taken the limit of steps) its counts are stored and it takes
// the next rows of the column, so a slow group never holds the others up.
//
// Include only from the kernel files: everything here must be compiled for
// the instruction set of the file that uses it.

#include <cstdint>

#include "fractal/escape_kernel.h"

namespace nodra {
namespace lanes {

// Every group steps in one loop that also refills it.
template <class Lanes, bool kJulia>
void CountRefillingInLoop(const EscapeRule& rule, double x, const double* ys, int rows,
                          std::int32_t* counts) {
  using Doubles = typename Lanes::Doubles;
  using Mask = typename Lanes::Mask;
  using Counts = typename Lanes::Counts;
  constexpr int kWidth = Lanes::kWidth;
  constexpr int kGroups = Lanes::kGroups;
  const int max_iterations = rule.max_iterations;
  const Doubles modulus = Lanes::Splat(rule.modulus);
  const Doubles zero = Lanes::Splat(0.0);
  // m starts at 0 for every lane: the first test is 0 < modulus. When it
  // fails, or no step is allowed, every count is 0.
  const Mask start_active = Lanes::Less(zero, modulus);
  if (max_iterations <= 0 || !Lanes::Any(start_active)) {
    for (int row = 0; row < rows; ++row) counts[row] = 0;
    return;
  }
  const Doubles two = Lanes::Splat(2.0);
  const Doubles x_lanes = Lanes::Splat(x);
  const Doubles cr = kJulia ? Lanes::Splat(rule.p) : x_lanes;
  const Doubles q = Lanes::Splat(rule.q);

  // The rows in flight: each group's iterate, its lanes still counting, its
  // counts, the steps it may still take and its first row (rows or more
  // when it is idle: no lane of it counts, and nothing of it is kept).
  Doubles zr[kGroups], zi[kGroups], zr2[kGroups], zi2[kGroups], ci[kGroups];
  Mask active[kGroups];
  Counts n[kGroups];
  int left[kGroups];
  int first[kGroups];
  int next = 0;  // the first row no group has taken yet
  int busy = 0;  // groups holding rows

  // Group g takes the next kWidth rows; rows past the end repeat the last
  // row, cost no extra steps, and their counts are dropped. Every index of
  // the arrays above is a constant once the loops over the groups are
  // unrolled, so that they stay in registers.
  const auto take = [&](int g) __attribute__((always_inline)) {
    first[g] = next;
    left[g] = max_iterations;
    if (next >= rows) {
      zr[g] = zi[g] = zr2[g] = zi2[g] = ci[g] = zero;
      active[g] = Lanes::NoLanes();
      n[g] = Lanes::NoCounts();
      return;
    }
    ++busy;
    alignas(64) double y[kWidth];
#pragma GCC unroll 16
    for (int k = 0; k < kWidth; ++k) y[k] = ys[next + k < rows ? next + k : rows - 1];
    next += kWidth;
    const Doubles y_lanes = Lanes::Load(y);
    zr[g] = kJulia ? x_lanes : zero;
    zi[g] = kJulia ? y_lanes : zero;
    ci[g] = kJulia ? q : y_lanes;
    zr2[g] = Lanes::Mul(zr[g], zr[g]);
    zi2[g] = Lanes::Mul(zi[g], zi[g]);
    active[g] = start_active;
    n[g] = Lanes::NoCounts();
  };
  const auto store = [&](int g) __attribute__((always_inline)) {
    alignas(64) std::int64_t done[kWidth];
    Lanes::Store(done, n[g]);
#pragma GCC unroll 16
    for (int k = 0; k < kWidth; ++k) {
      if (first[g] + k < rows) counts[first[g] + k] = static_cast<std::int32_t>(done[k]);
    }
    --busy;
  };
#pragma GCC unroll 8
  for (int g = 0; g < kGroups; ++g) take(g);
  while (busy > 0) {
#pragma GCC unroll 8
    for (int g = 0; g < kGroups; ++g) {
      zi[g] = Lanes::Add(Lanes::Mul(Lanes::Mul(two, zr[g]), zi[g]), ci[g]);
      zr[g] = Lanes::Add(Lanes::Sub(zr2[g], zi2[g]), cr);
      zr2[g] = Lanes::Mul(zr[g], zr[g]);
      zi2[g] = Lanes::Mul(zi[g], zi[g]);
      n[g] = Lanes::CountActive(n[g], active[g]);
      const Doubles m = Lanes::Add(zr2[g], zi2[g]);
      active[g] = Lanes::And(active[g], Lanes::Less(m, modulus));
    }
#pragma GCC unroll 8
    for (int g = 0; g < kGroups; ++g) {
      --left[g];
      // An idle group has no lane counting and is left alone.
      if (__builtin_expect(first[g] < rows && (!Lanes::Any(active[g]) || left[g] == 0), 0)) {
        store(g);
        take(g);
      }
    }
  }
}

template <class Lanes>
void CountColumn(const EscapeRule& rule, double x, const double* ys, int rows,
                 std::int32_t* counts) {
  if (rule.julia) {
    CountRefillingInLoop<Lanes, true>(rule, x, ys, rows, counts);
  } else {
    CountRefillingInLoop<Lanes, false>(rule, x, ys, rows, counts);
  }
}

}  // namespace lanes
}  // namespace nodra
