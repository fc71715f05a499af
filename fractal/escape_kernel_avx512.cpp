// nodra's eight-lane kernel. This file alone is compiled for AVX-512F (and
// POPCNT, which every such processor has; never for fused multiply-add); it
// is called only where the processor and the operating system have it.
//
// Each lane does exactly the double operations of the scalar loop, in its
// order, so every count is the scalar count:
//   zi' = (2 * zr) * zi + ci, zr' = (zr2 - zi2) + cr, m = zr'^2 + zi'^2.
// A lane whose point has escaped (m not below the bound) stops counting for
// good, even if its iterate later comes back below the bound.
//
// kVectors vectors of eight rows are in flight, so that one step's chain of
// dependent operations does not leave the arithmetic units idle. Every lane
// runs on its own: every kBlock steps, each lane whose point is done hands
// its count out (a scatter to its row) and takes the column's next row (an
// expanding load), so no lane waits for the slowest of its neighbours. A
// lane that is done keeps stepping until the end of the block, but its
// flag, kept in a mask register, stops its count. The limit on the steps is
// looked at only where some lane reaches it.

#include <immintrin.h>

#include "fractal/escape_vector.h"

namespace nodra {

namespace {

constexpr int kVectors = 5;
constexpr int kBlock = 8;

// The rows in flight: each lane's iterate, count and row, the lanes still
// counting (active) and the lanes holding a row whose count is wanted.
struct Flight {
  __m512d zr[kVectors], zi[kVectors], zr2[kVectors], zi2[kVectors], ci[kVectors];
  __m512i n[kVectors], row[kVectors];
  __mmask8 active[kVectors], held[kVectors];
  int next = 0;  // the first row of the column no lane has taken yet
};

// What every lane of one column shares.
struct Column {
  const double* ys;
  int rows;
  std::int32_t* counts;
  __m512d x;   // the column's coordinate in every lane
  __m512d x2;  // its square (a Julia point's first zr2)
};

// The lowest count set bits of mask.
__mmask8 LowestBits(__mmask8 mask, int count) {
  unsigned kept = 0;
  unsigned rest = mask;
  for (int k = 0; k < count && rest != 0; ++k) {
    kept |= rest & (0u - rest);
    rest &= rest - 1;
  }
  return static_cast<__mmask8>(kept);
}

// The lanes done of vector v hand their counts out and take the column's
// next rows, lane by lane upwards. For the Mandelbrot set the row gives c's
// imaginary part and the iterate starts at 0; for a Julia set the point
// (x, y) is the first iterate. m starts at 0 either way, below the bound,
// so every new lane counts.
template <bool kJulia>
[[gnu::always_inline]] inline void Refill(Flight& f, int v, __mmask8 done, const Column& column) {
  if (done == 0) return;
  const __mmask8 finished = static_cast<__mmask8>(done & f.held[v]);
  if (finished != 0) {
    _mm512_mask_i64scatter_epi32(column.counts, finished, f.row[v],
                                 _mm512_mask_cvtepi64_epi32(_mm256_setzero_si256(), 0xff, f.n[v]),
                                 4);
  }
  const int left = column.rows - f.next;
  const __mmask8 take = __builtin_popcount(done) <= left ? done : LowestBits(done, left);
  const __m512d zero = _mm512_setzero_pd();
  const __m512i rows =
      _mm512_add_epi64(_mm512_set_epi64(7, 6, 5, 4, 3, 2, 1, 0), _mm512_set1_epi64(f.next));
  f.row[v] = _mm512_mask_expand_epi64(f.row[v], take, rows);
  if constexpr (kJulia) {
    f.zi[v] = _mm512_mask_expandloadu_pd(f.zi[v], take, column.ys + f.next);
    f.zr[v] = _mm512_mask_mov_pd(f.zr[v], take, column.x);
    f.zr2[v] = _mm512_mask_mov_pd(f.zr2[v], take, column.x2);
    f.zi2[v] = _mm512_mask_mul_pd(f.zi2[v], take, f.zi[v], f.zi[v]);
  } else {
    f.ci[v] = _mm512_mask_expandloadu_pd(f.ci[v], take, column.ys + f.next);
    f.zr[v] = _mm512_mask_mov_pd(f.zr[v], take, zero);
    f.zi[v] = _mm512_mask_mov_pd(f.zi[v], take, zero);
    f.zr2[v] = _mm512_mask_mov_pd(f.zr2[v], take, zero);
    f.zi2[v] = _mm512_mask_mov_pd(f.zi2[v], take, zero);
  }
  f.n[v] = _mm512_mask_mov_epi64(f.n[v], take, _mm512_setzero_si512());
  f.next += __builtin_popcount(take);
  f.active[v] = static_cast<__mmask8>((f.active[v] & ~done) | take);
  f.held[v] = static_cast<__mmask8>((f.held[v] & ~done) | take);
}

// steps steps of every vector (kBlock when the count is known).
template <int kSteps>
[[gnu::always_inline]] inline void Steps(Flight& f, __m512d cr, __m512d ci, __m512d modulus,
                                         bool julia, int steps = kSteps) {
  const __m512d two = _mm512_set1_pd(2.0);
  const __m512i one = _mm512_set1_epi64(1);
#pragma GCC unroll 8
  for (int s = 0; s < (kSteps > 0 ? kSteps : steps); ++s) {
#pragma GCC unroll 8
    for (int v = 0; v < kVectors; ++v) {
      const __m512d c = julia ? ci : f.ci[v];
      f.zi[v] = _mm512_add_pd(_mm512_mul_pd(_mm512_mul_pd(two, f.zr[v]), f.zi[v]), c);
      f.zr[v] = _mm512_add_pd(_mm512_sub_pd(f.zr2[v], f.zi2[v]), cr);
      f.zr2[v] = _mm512_mul_pd(f.zr[v], f.zr[v]);
      f.zi2[v] = _mm512_mul_pd(f.zi[v], f.zi[v]);
      f.n[v] = _mm512_mask_add_epi64(f.n[v], f.active[v], f.n[v], one);
      f.active[v] = _mm512_mask_cmp_pd_mask(f.active[v], _mm512_add_pd(f.zr2[v], f.zi2[v]), modulus,
                                            _CMP_LT_OQ);
    }
  }
}

// The most steps any lane still counting has counted (0 when none counts).
[[gnu::always_inline]] inline long long MostCounted(const Flight& f) {
  __m512i most = _mm512_setzero_si512();
#pragma GCC unroll 8
  for (int v = 0; v < kVectors; ++v) most = _mm512_mask_max_epi64(most, f.active[v], most, f.n[v]);
  alignas(64) long long lanes[8];
  _mm512_store_si512(lanes, most);
  long long top = 0;
  for (const long long n : lanes) top = n > top ? n : top;
  return top;
}

template <bool kJulia>
void CountColumn(const EscapeRule& rule, double x, const double* ys, int rows,
                 std::int32_t* counts) {
  const int limit = rule.max_iterations;
  const __m512d modulus = _mm512_set1_pd(rule.modulus);
  // m starts at 0 for every lane: the first test is 0 < modulus. When it
  // fails, or no step is allowed, every count is 0.
  if (limit <= 0 || !(0.0 < rule.modulus)) {
    for (int row = 0; row < rows; ++row) counts[row] = 0;
    return;
  }
  const Column column{ys, rows, counts, _mm512_set1_pd(x), _mm512_set1_pd(x * x)};
  const __m512d cr = kJulia ? _mm512_set1_pd(rule.p) : column.x;
  const __m512d ci = _mm512_set1_pd(rule.q);
  const __m512i limits = _mm512_set1_epi64(limit);

  Flight f;
#pragma GCC unroll 8
  for (int v = 0; v < kVectors; ++v) {
    f.zr[v] = f.zi[v] = f.zr2[v] = f.zi2[v] = f.ci[v] = _mm512_setzero_pd();
    f.n[v] = f.row[v] = _mm512_setzero_si512();
    f.active[v] = f.held[v] = 0;
    Refill<kJulia>(f, v, 0xff, column);
  }
  // The lanes step together. A lane counting has counted every step since
  // it took its row, so none reaches the limit before the step deadline;
  // blocks end there, where the lanes at the limit stop. A lane that takes
  // a row later reaches the limit later, so the deadline only needs to be
  // worked out anew when it is reached.
  long long step = 0;
  long long deadline = limit;
  for (;;) {
    const long long ahead = deadline - step;
    if (ahead >= kBlock) {
      Steps<kBlock>(f, cr, ci, modulus, kJulia);
      step += kBlock;
    } else {
      Steps<0>(f, cr, ci, modulus, kJulia, static_cast<int>(ahead));
      step = deadline;
    }
    const bool at_deadline = step == deadline;
    if (at_deadline) {
#pragma GCC unroll 8
      for (int v = 0; v < kVectors; ++v) {
        f.active[v] = _mm512_mask_cmp_epi64_mask(f.active[v], f.n[v], limits, _MM_CMPINT_LT);
      }
    }
    bool busy = false;
#pragma GCC unroll 8
    for (int v = 0; v < kVectors; ++v) {
      Refill<kJulia>(f, v, static_cast<__mmask8>(f.held[v] & ~f.active[v]), column);
      busy |= f.held[v] != 0;
    }
    if (!busy) return;
    if (at_deadline) deadline = step + (limit - MostCounted(f));
  }
}

}  // namespace

void CountColumnAvx512(const EscapeRule& rule, double x, const double* ys, int rows,
                       std::int32_t* counts) {
  if (rule.julia) {
    CountColumn<true>(rule, x, ys, rows, counts);
  } else {
    CountColumn<false>(rule, x, ys, rows, counts);
  }
}

}  // namespace nodra
