#pragma once
// The escape-time counts of the pixels of one column: how many steps of
// z -> z*z + c each row's point takes before its squared magnitude reaches
// the bound. One point at a time (the reference, and nodra87's x87 path),
// or several rows at once in vector registers (nodra only). Every way gives
// the same count for every pixel, bit for bit: the vector kernels do the
// same double operations in the same order, with no fused multiply-add.

#include <cstdint>

namespace nodra {

// What every pixel of one painting shares.
struct EscapeRule {
  bool julia = false;
  double p = 0, q = 0;  // the Julia constant c = p + iq
  double modulus = 4;   // bound on the squared magnitude
  int max_iterations = 256;
};

enum class EscapeKernel {
  kScalar,   // one point at a time
  kSse2,     // two rows at a time
  kAvx2,     // four rows at a time, where the processor has AVX2
  kAvx512,   // eight rows at a time, where the processor has AVX-512F
  kFastest,  // the best the build and the processor have
};

// What the processor (and the operating system, which must save the wider
// registers) lets the vector kernels use.
struct ProcessorFeatures {
  bool avx2 = false;
  bool avx512f = false;  // with POPCNT
};

ProcessorFeatures ThisProcessor();

// counts[r] for the point (x, ys[r]) of each of rows rows; for the
// Mandelbrot set the point is c, for a Julia set the starting iterate.
using ColumnCounter = void (*)(const EscapeRule& rule, double x, const double* ys, int rows,
                               std::int32_t* counts);

void CountColumnScalar(const EscapeRule& rule, double x, const double* ys, int rows,
                       std::int32_t* counts);

// The kernel that is used for a request: a vector kernel the build or the
// processor lacks falls back to the best narrower one there is (nodra87 has
// only the scalar x87 kernel, vector_build false). Never a kernel whose
// instructions the features lack.
EscapeKernel ChooseKernel(EscapeKernel wanted, ProcessorFeatures features, bool vector_build);
// ChooseKernel for this build on this processor.
EscapeKernel AvailableKernel(EscapeKernel wanted);
ColumnCounter CounterFor(EscapeKernel wanted);

}  // namespace nodra
