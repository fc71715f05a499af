// nodra's four-lane kernel. This file alone is compiled for AVX2 (never for
// fused multiply-add); it is called only where the processor has AVX2.

#include <immintrin.h>

#include "fractal/escape_lanes.h"
#include "fractal/escape_vector.h"

namespace nodra {

namespace {

struct Avx2Lanes {
  using Doubles = __m256d;
  using Counts = __m256i;
  using Mask = __m256d;
  static constexpr int kWidth = 4;
  static constexpr int kGroups = 3;
  static Doubles Splat(double v) { return _mm256_set1_pd(v); }
  static Doubles Load(const double* p) { return _mm256_load_pd(p); }
  static Doubles Add(Doubles a, Doubles b) { return _mm256_add_pd(a, b); }
  static Doubles Sub(Doubles a, Doubles b) { return _mm256_sub_pd(a, b); }
  static Doubles Mul(Doubles a, Doubles b) { return _mm256_mul_pd(a, b); }
  // All ones where a < b; ordered and quiet, so a NaN gives false as the
  // scalar test does.
  static Mask Less(Doubles a, Doubles b) { return _mm256_cmp_pd(a, b, _CMP_LT_OQ); }
  static Mask And(Mask a, Mask b) { return _mm256_and_pd(a, b); }
  static Mask NoLanes() { return _mm256_setzero_pd(); }
  static bool Any(Mask mask) { return _mm256_movemask_pd(mask) != 0; }
  static Counts NoCounts() { return _mm256_setzero_si256(); }
  static Counts CountActive(Counts n, Mask active) {
    return _mm256_sub_epi64(n, _mm256_castpd_si256(active));
  }
  static void Store(std::int64_t* p, Counts n) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(p), n);
  }
};

}  // namespace

void CountColumnAvx2(const EscapeRule& rule, double x, const double* ys, int rows,
                     std::int32_t* counts) {
  lanes::CountColumn<Avx2Lanes>(rule, x, ys, rows, counts);
}

}  // namespace nodra
