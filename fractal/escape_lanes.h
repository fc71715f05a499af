#pragma once
// The escape-time loop over the rows of one column, several rows at a time
// in vector registers. Lanes supplies the operations of one register width
// (see escape_kernel_sse2.cpp, escape_kernel_avx2.cpp and
// escape_kernel_avx512.cpp). Each lane does exactly the double operations of
// the scalar loop, in its order, so every count is the scalar count:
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

// Every group steps in one loop that also refills it: best where the
// processor tests a group's flags cheaply between steps (AVX2, SSE2).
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

// The rows in flight: kGroups vectors of them, each with its iterate, its
// lanes still counting and how many steps it may still take.
template <class Lanes>
struct Flight {
  using Doubles = typename Lanes::Doubles;
  static constexpr int kGroups = Lanes::kGroups;
  Doubles zr[kGroups], zi[kGroups], zr2[kGroups], zi2[kGroups], ci[kGroups];
  typename Lanes::Mask active[kGroups];
  typename Lanes::Counts n[kGroups];
  int left[kGroups];   // steps the group may still take
  bool busy[kGroups];  // the group holds rows whose counts are wanted
};

// Steps every group at most until times; stops early once some group has
// no lane counting (kUntilAll false: while every group holds rows) or once
// no group has (kUntilAll true: the column's last rows). Returns the steps
// taken. The flight is copied into locals for the loop so that it stays in
// registers, and the loop tests as little as it can: one counter, and the
// lanes' flags.
template <class Lanes, bool kUntilAll>
[[gnu::always_inline]] inline int Fly(Flight<Lanes>& flight, typename Lanes::Doubles cr,
                                      typename Lanes::Doubles modulus, int until) {
  constexpr int kGroups = Lanes::kGroups;
  Flight<Lanes> f = flight;
  const typename Lanes::Doubles two = Lanes::Splat(2.0);
  int steps = 0;
  while (steps < until) {
#pragma GCC unroll 8
    for (int g = 0; g < kGroups; ++g) {
      f.zi[g] = Lanes::Add(Lanes::Mul(Lanes::Mul(two, f.zr[g]), f.zi[g]), f.ci[g]);
      f.zr[g] = Lanes::Add(Lanes::Sub(f.zr2[g], f.zi2[g]), cr);
      f.zr2[g] = Lanes::Mul(f.zr[g], f.zr[g]);
      f.zi2[g] = Lanes::Mul(f.zi[g], f.zi[g]);
      f.n[g] = Lanes::CountActive(f.n[g], f.active[g]);
      const typename Lanes::Doubles m = Lanes::Add(f.zr2[g], f.zi2[g]);
      f.active[g] = Lanes::And(f.active[g], Lanes::Less(m, modulus));
    }
    ++steps;
    bool stop;
    if constexpr (kUntilAll) {
      typename Lanes::Mask any = f.active[0];
#pragma GCC unroll 8
      for (int g = 1; g < kGroups; ++g) any = Lanes::Or(any, f.active[g]);
      stop = !Lanes::Any(any);
    } else {
      stop = false;
#pragma GCC unroll 8
      for (int g = 0; g < kGroups; ++g) stop |= !Lanes::Any(f.active[g]);
    }
    if (stop) break;
  }
  flight = f;
  return steps;
}

// The groups step in a loop of their own (Fly) that stops when a group has
// finished; the refill is outside it: best where the loop's own tests are
// few (AVX-512's mask registers).
template <class Lanes, bool kJulia>
void CountFlyingThenRefilling(const EscapeRule& rule, double x, const double* ys, int rows,
                              std::int32_t* counts) {
  using Doubles = typename Lanes::Doubles;
  using Mask = typename Lanes::Mask;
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
  const Doubles x_lanes = Lanes::Splat(x);
  const Doubles cr = kJulia ? Lanes::Splat(rule.p) : x_lanes;
  const Doubles q = Lanes::Splat(rule.q);

  Flight<Lanes> flight;
  int first[kGroups];  // each group's first row
  int next = 0;        // the first row no group has taken yet
  int busy = 0;        // groups holding rows

  // Group g takes the next kWidth rows; rows past the end repeat the last
  // row, cost no extra steps, and their counts are dropped. With no rows
  // left it goes idle: no lane of it counts, and nothing of it is kept.
  const auto take = [&](int g) {
    flight.busy[g] = next < rows;
    flight.left[g] = max_iterations;
    if (!flight.busy[g]) {
      flight.active[g] = Lanes::NoLanes();
      return;
    }
    ++busy;
    first[g] = next;
    alignas(64) double y[kWidth];
    for (int k = 0; k < kWidth; ++k) y[k] = ys[next + k < rows ? next + k : rows - 1];
    next += kWidth;
    const Doubles y_lanes = Lanes::Load(y);
    flight.zr[g] = kJulia ? x_lanes : zero;
    flight.zi[g] = kJulia ? y_lanes : zero;
    flight.ci[g] = kJulia ? q : y_lanes;
    flight.zr2[g] = Lanes::Mul(flight.zr[g], flight.zr[g]);
    flight.zi2[g] = Lanes::Mul(flight.zi[g], flight.zi[g]);
    flight.active[g] = start_active;
    flight.n[g] = Lanes::NoCounts();
  };
  const auto store = [&](int g) {
    alignas(64) std::int64_t done[kWidth];
    Lanes::Store(done, flight.n[g]);
    for (int k = 0; k < kWidth && first[g] + k < rows; ++k) {
      counts[first[g] + k] = static_cast<std::int32_t>(done[k]);
    }
    --busy;
  };
  for (int g = 0; g < kGroups; ++g) take(g);
  while (busy > 0) {
    // No busy group may step past its limit.
    int until = max_iterations;
    for (int g = 0; g < kGroups; ++g) {
      if (flight.busy[g] && flight.left[g] < until) until = flight.left[g];
    }
    const int steps = busy == kGroups ? Fly<Lanes, false>(flight, cr, modulus, until)
                                      : Fly<Lanes, true>(flight, cr, modulus, until);
    for (int g = 0; g < kGroups; ++g) {
      if (!flight.busy[g]) continue;
      flight.left[g] -= steps;
      if (!Lanes::Any(flight.active[g]) || flight.left[g] == 0) {
        store(g);
        take(g);
      }
    }
  }
}

template <class Lanes>
void CountColumn(const EscapeRule& rule, double x, const double* ys, int rows,
                 std::int32_t* counts) {
  if constexpr (Lanes::kRefillInLoop) {
    if (rule.julia) {
      CountRefillingInLoop<Lanes, true>(rule, x, ys, rows, counts);
    } else {
      CountRefillingInLoop<Lanes, false>(rule, x, ys, rows, counts);
    }
  } else {
    if (rule.julia) {
      CountFlyingThenRefilling<Lanes, true>(rule, x, ys, rows, counts);
    } else {
      CountFlyingThenRefilling<Lanes, false>(rule, x, ys, rows, counts);
    }
  }
}

}  // namespace lanes
}  // namespace nodra
