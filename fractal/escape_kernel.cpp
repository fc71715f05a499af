#include "fractal/escape_kernel.h"

#include "fractal/escape_vector.h"
#include "fractal/float_model.h"

namespace nodra {

namespace {

// The step count of one point. For the Mandelbrot set the iterate starts at
// 0 and c is the point; for a Julia set it starts at the point and c is the
// constant. m starts at 0 either way, so a Julia point already beyond the
// bound still takes one step.
inline int EscapeCount(Iterate zr, Iterate zi, Iterate cr, Iterate ci, double modulus,
                       int max_iterations) {
  Iterate zr2 = zr * zr;
  Iterate zi2 = zi * zi;
  double m = 0;
  int n = 0;
  // The escape test before the count test: m equal to the bound has escaped.
  while (m < modulus && n < max_iterations) {
    zi = 2 * zr * zi + ci;
    zr = zr2 - zi2 + cr;
    zr2 = zr * zr;
    zi2 = zi * zi;
    m = Rounded(zr2 + zi2);
    ++n;
  }
  return n;
}

#if defined(NODRA_VECTOR_KERNELS)
constexpr bool kVectorBuild = true;
#else
constexpr bool kVectorBuild = false;
#endif

}  // namespace

void CountColumnScalar(const EscapeRule& rule, double x, const double* ys, int rows,
                       std::int32_t* counts) {
  for (int row = 0; row < rows; ++row) {
    counts[row] = rule.julia
                      ? EscapeCount(x, ys[row], rule.p, rule.q, rule.modulus, rule.max_iterations)
                      : EscapeCount(0, 0, x, ys[row], rule.modulus, rule.max_iterations);
  }
}

ProcessorFeatures ThisProcessor() {
  ProcessorFeatures features;
  // The run-time library asks the processor and, for the wider registers,
  // whether the operating system saves them.
  features.avx2 = __builtin_cpu_supports("avx2");
  // The AVX-512 kernel counts lanes with POPCNT, which every processor with
  // AVX-512F has; asked all the same, as for any instruction it uses.
  features.avx512f = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("popcnt");
  return features;
}

EscapeKernel ChooseKernel(EscapeKernel wanted, ProcessorFeatures features, bool vector_build) {
  if (!vector_build) return EscapeKernel::kScalar;
  switch (wanted) {
    case EscapeKernel::kScalar:
    case EscapeKernel::kSse2:
      return wanted;
    case EscapeKernel::kAvx512:
    case EscapeKernel::kFastest:
      if (features.avx512f) return EscapeKernel::kAvx512;
      [[fallthrough]];
    case EscapeKernel::kAvx2:
      return features.avx2 ? EscapeKernel::kAvx2 : EscapeKernel::kSse2;
  }
  return EscapeKernel::kScalar;
}

EscapeKernel AvailableKernel(EscapeKernel wanted) {
  return ChooseKernel(wanted, ThisProcessor(), kVectorBuild);
}

ColumnCounter CounterFor(EscapeKernel wanted) {
  switch (AvailableKernel(wanted)) {
#if defined(NODRA_VECTOR_KERNELS)
    case EscapeKernel::kSse2:
      return CountColumnSse2;
    case EscapeKernel::kAvx2:
      return CountColumnAvx2;
    case EscapeKernel::kAvx512:
      return CountColumnAvx512;
#endif
    default:
      return CountColumnScalar;
  }
}

}  // namespace nodra
