#pragma once
// Escape-time loops written the way one would write them for speed without
// nodra: the yardsticks nodra's kernels are measured against. They count
// the same picture (the same running-sum coordinates, the same arithmetic,
// no fused multiply-add) and return the sum of the counts, so a run also
// shows that they did the same work as nodra.
//   PlainAvx512: eight rows in one AVX-512 register, a block of rows until
//     its last lane escapes.
//   ThreeVectorAvx2: twelve rows in three AVX2 registers in flight at once,
//     a block until its last lane escapes.
// Each counts the columns first .. width-1 in steps of stride, so that
// several threads can share a picture.

#include <immintrin.h>

#include <cstdint>
#include <vector>

namespace bench {

struct EscapePicture {
  std::vector<double> xs, ys;  // column and row coordinates
  double modulus = 4;
  int max_iterations = 256;
};

__attribute__((target("avx512f"))) inline std::int64_t PlainAvx512(const EscapePicture& picture,
                                                                   int first, int stride) {
  const int rows = static_cast<int>(picture.ys.size());
  const int width = static_cast<int>(picture.xs.size());
  const __m512d modulus = _mm512_set1_pd(picture.modulus);
  const __m512d two = _mm512_set1_pd(2.0);
  const __m512i one = _mm512_set1_epi64(1);
  std::int64_t total = 0;
  alignas(64) double y[8];
  alignas(64) std::int64_t counts[8];
  for (int column = first; column < width; column += stride) {
    const __m512d cr = _mm512_set1_pd(picture.xs[static_cast<std::size_t>(column)]);
    for (int row = 0; row < rows; row += 8) {
      for (int k = 0; k < 8; ++k)
        y[k] = picture.ys[static_cast<std::size_t>(row + k < rows ? row + k : rows - 1)];
      const __m512d ci = _mm512_load_pd(y);
      __m512d zr = _mm512_setzero_pd(), zi = _mm512_setzero_pd();
      __m512d zr2 = zr, zi2 = zi;
      __m512i n = _mm512_setzero_si512();
      __mmask8 active = 0xff;
      for (int step = 0; active != 0 && step < picture.max_iterations; ++step) {
        zi = _mm512_add_pd(_mm512_mul_pd(_mm512_mul_pd(two, zr), zi), ci);
        zr = _mm512_add_pd(_mm512_sub_pd(zr2, zi2), cr);
        zr2 = _mm512_mul_pd(zr, zr);
        zi2 = _mm512_mul_pd(zi, zi);
        n = _mm512_mask_add_epi64(n, active, n, one);
        active &= _mm512_cmp_pd_mask(_mm512_add_pd(zr2, zi2), modulus, _CMP_LT_OQ);
      }
      _mm512_store_si512(counts, n);
      for (int k = 0; k < 8 && row + k < rows; ++k) total += counts[k];
    }
  }
  return total;
}

__attribute__((target("avx2"))) inline std::int64_t ThreeVectorAvx2(const EscapePicture& picture,
                                                                    int first, int stride) {
  constexpr int kVectors = 3;
  const int rows = static_cast<int>(picture.ys.size());
  const int width = static_cast<int>(picture.xs.size());
  const __m256d modulus = _mm256_set1_pd(picture.modulus);
  const __m256d two = _mm256_set1_pd(2.0);
  std::int64_t total = 0;
  alignas(32) double y[4 * kVectors];
  alignas(32) std::int64_t counts[4 * kVectors];
  for (int column = first; column < width; column += stride) {
    const __m256d cr = _mm256_set1_pd(picture.xs[static_cast<std::size_t>(column)]);
    for (int row = 0; row < rows; row += 4 * kVectors) {
      for (int k = 0; k < 4 * kVectors; ++k)
        y[k] = picture.ys[static_cast<std::size_t>(row + k < rows ? row + k : rows - 1)];
      __m256d zr[kVectors], zi[kVectors], zr2[kVectors], zi2[kVectors], ci[kVectors],
          active[kVectors];
      __m256i n[kVectors];
      for (int v = 0; v < kVectors; ++v) {
        ci[v] = _mm256_load_pd(y + 4 * v);
        zr[v] = zi[v] = zr2[v] = zi2[v] = _mm256_setzero_pd();
        n[v] = _mm256_setzero_si256();
        active[v] = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
      }
      bool any = true;
      for (int step = 0; any && step < picture.max_iterations; ++step) {
        __m256d still = _mm256_setzero_pd();
        for (int v = 0; v < kVectors; ++v) {
          zi[v] = _mm256_add_pd(_mm256_mul_pd(_mm256_mul_pd(two, zr[v]), zi[v]), ci[v]);
          zr[v] = _mm256_add_pd(_mm256_sub_pd(zr2[v], zi2[v]), cr);
          zr2[v] = _mm256_mul_pd(zr[v], zr[v]);
          zi2[v] = _mm256_mul_pd(zi[v], zi[v]);
          n[v] = _mm256_sub_epi64(n[v], _mm256_castpd_si256(active[v]));
          active[v] = _mm256_and_pd(
              active[v], _mm256_cmp_pd(_mm256_add_pd(zr2[v], zi2[v]), modulus, _CMP_LT_OQ));
          still = _mm256_or_pd(still, active[v]);
        }
        any = _mm256_movemask_pd(still) != 0;
      }
      for (int v = 0; v < kVectors; ++v)
        _mm256_store_si256(reinterpret_cast<__m256i*>(counts + 4 * v), n[v]);
      for (int k = 0; k < 4 * kVectors && row + k < rows; ++k) total += counts[k];
    }
  }
  return total;
}

}  // namespace bench
