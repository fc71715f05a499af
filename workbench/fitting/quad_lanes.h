#pragma once
// Four doubles in one vector register (two under a build without AVX), for
// the search's loops that test every lane's operands before they trust the
// plain operations: the lanes' masks of a comparison have all bits set
// where it holds. The helpers are always inlined into the functions built
// for each processor, so the way a vector is passed between functions does
// not arise; GCC and clang warn of it (-Wpsabi), so the warning is off for
// every file that includes this one.

#include <cstdint>
#include <cstring>

#include "workbench/numeric/guarded.h"

#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

namespace velmor {

using Quad = double __attribute__((vector_size(32)));
using QuadMask = std::int64_t __attribute__((vector_size(32)));

[[gnu::always_inline]] inline Quad LoadQuad(const double* from) {
  Quad q;
  std::memcpy(&q, from, sizeof q);
  return q;
}

[[gnu::always_inline]] inline void StoreQuad(double* to, Quad q) {
  std::memcpy(to, &q, sizeof q);
}

// DirectOperand in each lane.
[[gnu::always_inline]] inline QuadMask DirectQuad(Quad v) {
  // A cast between vectors of one size keeps the bits.
  const Quad magnitude = (Quad)((QuadMask)v & INT64_MAX);
  return (magnitude > kDirectLow) & (magnitude < kDirectHigh);
}

// DirectQuad of a square, never negative (nor NaN where its root is not).
[[gnu::always_inline]] inline QuadMask DirectSquareQuad(Quad square) {
  return (square > kDirectLow) & (square < kDirectHigh);
}

// Every lane of the mask set.
[[gnu::always_inline]] inline bool AllLanes(QuadMask m) {
  return (m[0] & m[1] & m[2] & m[3]) != 0;
}

}  // namespace velmor
