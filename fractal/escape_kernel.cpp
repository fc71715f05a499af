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
bool HasAvx2() {
  return __builtin_cpu_supports("avx2");
}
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

EscapeKernel AvailableKernel(EscapeKernel wanted) {
#if defined(NODRA_VECTOR_KERNELS)
  switch (wanted) {
    case EscapeKernel::kScalar:
    case EscapeKernel::kSse2:
      return wanted;
    case EscapeKernel::kAvx2:
    case EscapeKernel::kFastest:
      return HasAvx2() ? EscapeKernel::kAvx2 : EscapeKernel::kSse2;
  }
#else
  (void)wanted;
#endif
  return EscapeKernel::kScalar;
}

ColumnCounter CounterFor(EscapeKernel wanted) {
  switch (AvailableKernel(wanted)) {
#if defined(NODRA_VECTOR_KERNELS)
    case EscapeKernel::kSse2:
      return CountColumnSse2;
    case EscapeKernel::kAvx2:
      return CountColumnAvx2;
#endif
    default:
      return CountColumnScalar;
  }
}

}  // namespace nodra
