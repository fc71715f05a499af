// nodra's two-lane kernel: SSE2, which every x86-64 processor has.

#include <emmintrin.h>

#include "fractal/escape_lanes.h"
#include "fractal/escape_vector.h"

namespace nodra {

namespace {

struct Sse2Lanes {
  using Doubles = __m128d;
  using Counts = __m128i;
  using Mask = __m128d;
  static constexpr int kWidth = 2;
  static constexpr int kGroups = 2;
  static Doubles Splat(double v) { return _mm_set1_pd(v); }
  static Doubles Load(const double* p) { return _mm_load_pd(p); }
  static Doubles Add(Doubles a, Doubles b) { return _mm_add_pd(a, b); }
  static Doubles Sub(Doubles a, Doubles b) { return _mm_sub_pd(a, b); }
  static Doubles Mul(Doubles a, Doubles b) { return _mm_mul_pd(a, b); }
  // All ones where a < b (false for a NaN, as the scalar test is).
  static Mask Less(Doubles a, Doubles b) { return _mm_cmplt_pd(a, b); }
  static Mask And(Mask a, Mask b) { return _mm_and_pd(a, b); }
  static Mask NoLanes() { return _mm_setzero_pd(); }
  static bool Any(Mask mask) { return _mm_movemask_pd(mask) != 0; }
  static Counts NoCounts() { return _mm_setzero_si128(); }
  // An active lane is all ones, -1 as an integer.
  static Counts CountActive(Counts n, Mask active) {
    return _mm_sub_epi64(n, _mm_castpd_si128(active));
  }
  static void Store(std::int64_t* p, Counts n) {
    _mm_store_si128(reinterpret_cast<__m128i*>(p), n);
  }
};

}  // namespace

void CountColumnSse2(const EscapeRule& rule, double x, const double* ys, int rows,
                     std::int32_t* counts) {
  lanes::CountColumn<Sse2Lanes>(rule, x, ys, rows, counts);
}

}  // namespace nodra
