// nodra's eight-lane kernel. This file alone is compiled for AVX-512F (never
// for fused multiply-add); it is called only where the processor and the
// operating system have it. The lanes' stop flags live in mask registers.

#include <immintrin.h>

#include "fractal/escape_lanes.h"
#include "fractal/escape_vector.h"

namespace nodra {

namespace {

struct Avx512Lanes {
  using Doubles = __m512d;
  using Counts = __m512i;
  using Mask = __mmask8;
  static constexpr bool kRefillInLoop = false;
  static constexpr int kWidth = 8;
  static constexpr int kGroups = 4;
  static Doubles Splat(double v) { return _mm512_set1_pd(v); }
  static Doubles Load(const double* p) { return _mm512_load_pd(p); }
  static Doubles Add(Doubles a, Doubles b) { return _mm512_add_pd(a, b); }
  static Doubles Sub(Doubles a, Doubles b) { return _mm512_sub_pd(a, b); }
  static Doubles Mul(Doubles a, Doubles b) { return _mm512_mul_pd(a, b); }
  // Set where a < b; ordered and quiet, so a NaN gives false as the scalar
  // test does.
  static Mask Less(Doubles a, Doubles b) { return _mm512_cmp_pd_mask(a, b, _CMP_LT_OQ); }
  static Mask And(Mask a, Mask b) { return static_cast<Mask>(a & b); }
  static Mask Or(Mask a, Mask b) { return static_cast<Mask>(a | b); }
  static Mask NoLanes() { return 0; }
  static bool Any(Mask mask) { return mask != 0; }
  static Counts NoCounts() { return _mm512_setzero_si512(); }
  static Counts CountActive(Counts n, Mask active) {
    return _mm512_mask_add_epi64(n, active, n, _mm512_set1_epi64(1));
  }
  static void Store(std::int64_t* p, Counts n) { _mm512_store_si512(p, n); }
};

}  // namespace

void CountColumnAvx512(const EscapeRule& rule, double x, const double* ys, int rows,
                       std::int32_t* counts) {
  lanes::CountColumn<Avx512Lanes>(rule, x, ys, rows, counts);
}

}  // namespace nodra
