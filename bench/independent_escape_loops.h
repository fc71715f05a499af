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
// These two count the columns first .. width-1 in steps of stride. The
// strong loops below (namespace strong) keep every lane busy; all are run
// a column at a time through ColumnLoop, the columns handed out to a crew
// of threads kept from one picture to the next (LoopCrew, CountPicture).

#include <immintrin.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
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

// The strong loops: written for speed as one would without nodra, with as
// many vectors in flight as the registers hold. Each counts one column into
// counts and returns the sum.
//   LaneRefillAvx512<V>: V vectors of eight rows in flight; every few steps
//     each lane whose point is done hands its count out (a scatter) and
//     takes the column's next row (an expanding load), so no lane waits for
//     its neighbours. The limit is checked only in the blocks where a lane
//     could reach it.
//   LaneRefillAvx2<V>: the same with V vectors of four rows, the lanes
//     refilled through a table of permutations.
// Neither uses fused multiply-add: the counts are the scalar loop's.

namespace strong {

template <int kVectors>
struct Avx512Flight {
  __m512d zr[kVectors], zi[kVectors], zr2[kVectors], zi2[kVectors], ci[kVectors];
  __m512i n[kVectors], row[kVectors];
  __mmask8 active[kVectors], held[kVectors];
  int next;
};

// The low 32 bits of each 64-bit lane.
__attribute__((target("avx512f"), always_inline)) inline __m256i LowHalves(__m512i v) {
  return _mm512_mask_cvtepi64_epi32(_mm256_setzero_si256(), 0xff, v);
}

// Lane v's rows in done hand their counts out and take the next rows.
template <int kVectors>
__attribute__((target("avx512f,bmi2,popcnt"), always_inline)) inline void Refill(
    Avx512Flight<kVectors>& f, int v, __mmask8 done, const double* ys, int rows,
    std::int32_t* counts) {
  if (done == 0) return;
  const __m512d zero = _mm512_setzero_pd();
  _mm512_mask_i64scatter_epi32(counts, static_cast<__mmask8>(done & f.held[v]), f.row[v],
                               LowHalves(f.n[v]), 4);
  const int left = rows - f.next;
  const __mmask8 take = static_cast<__mmask8>(
      __builtin_popcount(done) <= left ? done : _pdep_u32((1u << (left > 0 ? left : 0)) - 1, done));
  f.ci[v] = _mm512_mask_expandloadu_pd(f.ci[v], take, ys + f.next);
  f.row[v] = _mm512_mask_expand_epi64(
      f.row[v], take,
      _mm512_add_epi64(_mm512_set_epi64(7, 6, 5, 4, 3, 2, 1, 0), _mm512_set1_epi64(f.next)));
  f.zr[v] = _mm512_mask_mov_pd(f.zr[v], take, zero);
  f.zi[v] = _mm512_mask_mov_pd(f.zi[v], take, zero);
  f.zr2[v] = _mm512_mask_mov_pd(f.zr2[v], take, zero);
  f.zi2[v] = _mm512_mask_mov_pd(f.zi2[v], take, zero);
  f.n[v] = _mm512_mask_mov_epi64(f.n[v], take, _mm512_setzero_si512());
  f.next += __builtin_popcount(take);
  f.active[v] = static_cast<__mmask8>(f.active[v] | take);
  f.held[v] = f.active[v];
}

// kBlock: steps between looks at the lanes.
template <int kVectors, int kBlock>
__attribute__((target("avx512f,bmi2,popcnt"))) inline std::int64_t LaneRefillAvx512(
    const EscapePicture& picture, int column, std::int32_t* counts) {
  const int rows = static_cast<int>(picture.ys.size());
  const double* ys = picture.ys.data();
  const int limit = picture.max_iterations;
  const __m512d cr = _mm512_set1_pd(picture.xs[static_cast<std::size_t>(column)]);
  const __m512d modulus = _mm512_set1_pd(picture.modulus);
  const __m512d two = _mm512_set1_pd(2.0);
  const __m512d zero = _mm512_setzero_pd();
  const __m512i one = _mm512_set1_epi64(1);
  const __m512i limits = _mm512_set1_epi64(limit);
  const __m512i near_limit = _mm512_set1_epi64(limit - kBlock);
  Avx512Flight<kVectors> f;
  f.next = 0;
  auto& zr = f.zr;
  auto& zi = f.zi;
  auto& zr2 = f.zr2;
  auto& zi2 = f.zi2;
  auto& ci = f.ci;
  auto& n = f.n;
  auto& row = f.row;
  auto& active = f.active;
  auto& held = f.held;
#pragma GCC unroll 8
  for (int v = 0; v < kVectors; ++v) {
    zr[v] = zi[v] = zr2[v] = zi2[v] = ci[v] = zero;
    n[v] = row[v] = _mm512_setzero_si512();
    active[v] = held[v] = 0;
    Refill(f, v, 0xff, ys, rows, counts);
  }
  for (;;) {
    bool near = false;
#pragma GCC unroll 8
    for (int v = 0; v < kVectors; ++v)
      near |= _mm512_mask_cmp_epi64_mask(active[v], n[v], near_limit, _MM_CMPINT_NLT) != 0;
    if (!near) {
#pragma GCC unroll 8
      for (int s = 0; s < kBlock; ++s) {
#pragma GCC unroll 8
        for (int v = 0; v < kVectors; ++v) {
          zi[v] = _mm512_add_pd(_mm512_mul_pd(_mm512_mul_pd(two, zr[v]), zi[v]), ci[v]);
          zr[v] = _mm512_add_pd(_mm512_sub_pd(zr2[v], zi2[v]), cr);
          zr2[v] = _mm512_mul_pd(zr[v], zr[v]);
          zi2[v] = _mm512_mul_pd(zi[v], zi[v]);
          n[v] = _mm512_mask_add_epi64(n[v], active[v], n[v], one);
          active[v] = _mm512_mask_cmp_pd_mask(active[v], _mm512_add_pd(zr2[v], zi2[v]), modulus,
                                              _CMP_LT_OQ);
        }
      }
    } else {
      for (int s = 0; s < kBlock; ++s) {
#pragma GCC unroll 8
        for (int v = 0; v < kVectors; ++v) {
          zi[v] = _mm512_add_pd(_mm512_mul_pd(_mm512_mul_pd(two, zr[v]), zi[v]), ci[v]);
          zr[v] = _mm512_add_pd(_mm512_sub_pd(zr2[v], zi2[v]), cr);
          zr2[v] = _mm512_mul_pd(zr[v], zr[v]);
          zi2[v] = _mm512_mul_pd(zi[v], zi[v]);
          n[v] = _mm512_mask_add_epi64(n[v], active[v], n[v], one);
          active[v] = _mm512_mask_cmp_pd_mask(active[v], _mm512_add_pd(zr2[v], zi2[v]), modulus,
                                              _CMP_LT_OQ);
          active[v] = _mm512_mask_cmp_epi64_mask(active[v], n[v], limits, _MM_CMPINT_LT);
        }
      }
    }
    bool any = false;
#pragma GCC unroll 8
    for (int v = 0; v < kVectors; ++v) {
      Refill(f, v, static_cast<__mmask8>(held[v] & ~active[v]), ys, rows, counts);
      any |= held[v] != 0;
    }
    if (!any) break;
  }
  std::int64_t total = 0;
  for (int r = 0; r < rows; ++r) total += counts[r];
  return total;
}

// Lane j of the table's entry for a set of lanes (bit j of the index): all
// ones where the lane is in the set; and which of the lanes given new rows
// (the lowest of a load, in order) it takes, as two 32-bit indices.
struct Avx2LaneTables {
  alignas(32) std::int64_t in_set[16][4];
  alignas(32) std::int32_t from[16][8];
  alignas(32) std::int64_t first[5][4];  // the lowest k lanes
  constexpr Avx2LaneTables() : in_set(), from(), first() {
    for (int set = 0; set < 16; ++set) {
      int k = 0;
      for (int lane = 0; lane < 4; ++lane) {
        const bool in = (set >> lane & 1) != 0;
        in_set[set][lane] = in ? -1 : 0;
        from[set][2 * lane] = 2 * (in ? k : 0);
        from[set][2 * lane + 1] = 2 * (in ? k : 0) + 1;
        if (in) ++k;
      }
    }
    for (int k = 0; k <= 4; ++k)
      for (int lane = 0; lane < 4; ++lane) first[k][lane] = lane < k ? -1 : 0;
  }
};
inline constexpr Avx2LaneTables kAvx2Lanes{};

template <int kVectors>
struct Avx2Flight {
  __m256d zr[kVectors], zi[kVectors], zr2[kVectors], zi2[kVectors], ci[kVectors], active[kVectors];
  __m256i n[kVectors];
  int held[kVectors];
  int row[kVectors][4];
  int next;
};

template <int kVectors>
__attribute__((target("avx2"), always_inline)) inline void Refill(Avx2Flight<kVectors>& f, int v,
                                                                  int done, const double* ys,
                                                                  int rows, std::int32_t* counts) {
  if (done == 0) return;
  alignas(32) std::int64_t n[4];
  _mm256_store_si256(reinterpret_cast<__m256i*>(n), f.n[v]);
  int take = 0;
  const int first = f.next;
  for (int lanes = done; lanes != 0; lanes &= lanes - 1) {
    const int lane = __builtin_ctz(static_cast<unsigned>(lanes));
    if ((f.held[v] >> lane & 1) != 0) counts[f.row[v][lane]] = static_cast<std::int32_t>(n[lane]);
    if (f.next < rows) {
      f.row[v][lane] = f.next++;
      take |= 1 << lane;
    }
  }
  const __m256d in = _mm256_load_pd(reinterpret_cast<const double*>(kAvx2Lanes.in_set[take]));
  const __m256d loaded = _mm256_maskload_pd(
      ys + first,
      _mm256_load_si256(reinterpret_cast<const __m256i*>(kAvx2Lanes.first[f.next - first])));
  const __m256d spread = _mm256_castps_pd(_mm256_permutevar8x32_ps(
      _mm256_castpd_ps(loaded),
      _mm256_load_si256(reinterpret_cast<const __m256i*>(kAvx2Lanes.from[take]))));
  f.ci[v] = _mm256_blendv_pd(f.ci[v], spread, in);
  f.zr[v] = _mm256_andnot_pd(in, f.zr[v]);
  f.zi[v] = _mm256_andnot_pd(in, f.zi[v]);
  f.zr2[v] = _mm256_andnot_pd(in, f.zr2[v]);
  f.zi2[v] = _mm256_andnot_pd(in, f.zi2[v]);
  f.n[v] = _mm256_castpd_si256(_mm256_andnot_pd(in, _mm256_castsi256_pd(f.n[v])));
  f.active[v] = _mm256_or_pd(f.active[v], in);
  f.held[v] = (f.held[v] & ~done) | take;
}

// kBlock: steps between looks at the lanes.
template <int kVectors, int kBlock>
__attribute__((target("avx2"))) inline std::int64_t LaneRefillAvx2(const EscapePicture& picture,
                                                                   int column,
                                                                   std::int32_t* counts) {
  const int rows = static_cast<int>(picture.ys.size());
  const double* ys = picture.ys.data();
  const int limit = picture.max_iterations;
  const __m256d cr = _mm256_set1_pd(picture.xs[static_cast<std::size_t>(column)]);
  const __m256d modulus = _mm256_set1_pd(picture.modulus);
  const __m256d two = _mm256_set1_pd(2.0);
  const __m256i limits = _mm256_set1_epi64x(limit);
  const __m256i below_near = _mm256_set1_epi64x(limit - kBlock - 1);
  Avx2Flight<kVectors> f;
  f.next = 0;
#pragma GCC unroll 8
  for (int v = 0; v < kVectors; ++v) {
    f.zr[v] = f.zi[v] = f.zr2[v] = f.zi2[v] = f.ci[v] = f.active[v] = _mm256_setzero_pd();
    f.n[v] = _mm256_setzero_si256();
    f.held[v] = 0;
    Refill(f, v, 0xf, ys, rows, counts);
  }
  for (;;) {
    __m256i near = _mm256_setzero_si256();
#pragma GCC unroll 8
    for (int v = 0; v < kVectors; ++v)
      near = _mm256_or_si256(near, _mm256_and_si256(_mm256_castpd_si256(f.active[v]),
                                                    _mm256_cmpgt_epi64(f.n[v], below_near)));
    const bool careful = !_mm256_testz_si256(near, near);
    for (int s = 0; s < kBlock; ++s) {
#pragma GCC unroll 8
      for (int v = 0; v < kVectors; ++v) {
        f.zi[v] = _mm256_add_pd(_mm256_mul_pd(_mm256_mul_pd(two, f.zr[v]), f.zi[v]), f.ci[v]);
        f.zr[v] = _mm256_add_pd(_mm256_sub_pd(f.zr2[v], f.zi2[v]), cr);
        f.zr2[v] = _mm256_mul_pd(f.zr[v], f.zr[v]);
        f.zi2[v] = _mm256_mul_pd(f.zi[v], f.zi[v]);
        f.n[v] = _mm256_sub_epi64(f.n[v], _mm256_castpd_si256(f.active[v]));
        f.active[v] = _mm256_and_pd(
            f.active[v], _mm256_cmp_pd(_mm256_add_pd(f.zr2[v], f.zi2[v]), modulus, _CMP_LT_OQ));
        if (careful)
          f.active[v] =
              _mm256_and_pd(f.active[v], _mm256_castsi256_pd(_mm256_cmpgt_epi64(limits, f.n[v])));
      }
    }
    bool any = false;
#pragma GCC unroll 8
    for (int v = 0; v < kVectors; ++v) {
      Refill(f, v, f.held[v] & ~_mm256_movemask_pd(f.active[v]), ys, rows, counts);
      any |= f.held[v] != 0;
    }
    if (!any) break;
  }
  std::int64_t total = 0;
  for (int r = 0; r < rows; ++r) total += counts[r];
  return total;
}

}  // namespace strong

// Threads kept from one run to the next, as nodra keeps its workers: Run
// hands every thread (the caller's among them) the same job and returns the
// sum of what the job returns on each.
class LoopCrew {
 public:
  explicit LoopCrew(int threads) {
    for (int t = 1; t < threads; ++t) workers_.emplace_back([this] { Serve(); });
  }
  ~LoopCrew() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      ending_ = true;
    }
    begun_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }
  LoopCrew(const LoopCrew&) = delete;
  LoopCrew& operator=(const LoopCrew&) = delete;

  std::int64_t Run(const std::function<std::int64_t()>& job) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      job_ = &job;
      running_ = static_cast<int>(workers_.size());
      sum_ = 0;
      ++generation_;
    }
    begun_.notify_all();
    const std::int64_t own = job();
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [this] { return running_ == 0; });
    return own + sum_;
  }

 private:
  void Serve() {
    std::uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      begun_.wait(lock, [&] { return ending_ || generation_ != seen; });
      if (ending_) return;
      seen = generation_;
      const std::function<std::int64_t()>* job = job_;
      lock.unlock();
      const std::int64_t part = (*job)();
      lock.lock();
      sum_ += part;
      if (--running_ == 0) finished_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable begun_, finished_;
  const std::function<std::int64_t()>* job_ = nullptr;
  std::uint64_t generation_ = 0;
  int running_ = 0;
  std::int64_t sum_ = 0;
  bool ending_ = false;
  std::vector<std::thread> workers_;
};

// The columns of the picture handed out one at a time to whichever thread
// asks next; each thread counts into a column of its own.
using ColumnLoop = std::int64_t (*)(const EscapePicture& picture, int column, std::int32_t* counts);

inline std::int64_t CountPicture(LoopCrew& crew, const EscapePicture& picture, ColumnLoop loop) {
  std::atomic<int> next{0};
  const int width = static_cast<int>(picture.xs.size());
  return crew.Run([&] {
    std::vector<std::int32_t> counts(picture.ys.size());
    std::int64_t sum = 0;
    for (int column = next++; column < width; column = next++)
      sum += loop(picture, column, counts.data());
    return sum;
  });
}

// The first loops as one column each.
inline std::int64_t PlainAvx512Column(const EscapePicture& picture, int column, std::int32_t*) {
  return PlainAvx512(picture, column, static_cast<int>(picture.xs.size()));
}
inline std::int64_t ThreeVectorAvx2Column(const EscapePicture& picture, int column, std::int32_t*) {
  return ThreeVectorAvx2(picture, column, static_cast<int>(picture.xs.size()));
}

}  // namespace bench
