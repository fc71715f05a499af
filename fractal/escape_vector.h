#pragma once
// nodra's vector kernels (see escape_kernel.h); built only into nodra, and
// the AVX2 and AVX-512 ones called only where the processor has them.

#include <cstdint>

#include "fractal/escape_kernel.h"

namespace nodra {

#if defined(NODRA_VECTOR_KERNELS)
void CountColumnSse2(const EscapeRule& rule, double x, const double* ys, int rows,
                     std::int32_t* counts);
void CountColumnAvx2(const EscapeRule& rule, double x, const double* ys, int rows,
                     std::int32_t* counts);
void CountColumnAvx512(const EscapeRule& rule, double x, const double* ys, int rows,
                       std::int32_t* counts);
#endif

}  // namespace nodra
