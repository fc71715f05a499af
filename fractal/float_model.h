#pragma once
// The floating-point model of the two builds. nodra87 is compiled for the
// x87 unit: the iterate lives in its 80-bit registers from one step to the
// next, while every value the program keeps as a double (the point
// coordinates and the squared magnitude) is rounded to a double by a store,
// as a variable in memory would be. nodra rounds every intermediate result
// to a double (SSE2 arithmetic, no fused multiply-add).

namespace nodra {

#if defined(NODRA_COPROCESSOR)

using Iterate = long double;

// The value as a double in memory holds it. The empty asm forces the store;
// without it the compiler may keep the wider register value.
inline double Rounded(long double value) {
  double stored = static_cast<double>(value);
  asm("" : "+m"(stored));
  return stored;
}

constexpr bool kCoprocessorBuild = true;

#else

using Iterate = double;

inline double Rounded(double value) {
  return value;
}

constexpr bool kCoprocessorBuild = false;

#endif

}  // namespace nodra
