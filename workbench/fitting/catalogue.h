#pragma once
// The catalogue of the linear combinations the workbench fits: the functions
// a term may apply, the X transforms it may apply them to and the Y
// transforms of the left-hand side, each known by a small integer code. The
// codes are what candidate rows, data files and search definitions store.

#include <string_view>

namespace velmor {

// Functions 1..11 are real; 12 is a placeholder, and every code from 12 up
// behaves like it (the constant 1.0).
constexpr int kCatalogueFunctions = 12;
// Transforms 1..8 are real; 9 is a placeholder identity, as is every code
// from 9 up.
constexpr int kCatalogueTransforms = 9;
constexpr int kMaxTerms = 9;

enum FunctionCode : int {
  kFunctionOne = 1,
  kFunctionX = 2,
  kFunctionX2 = 3,
  kFunctionX8 = 9,
  kFunctionLn = 10,
  kFunctionExp = 11,
  kFunctionTbd = 12,
};

enum TransformCode : int {
  kTransformX = 1,
  kTransformReciprocal = 2,
  kTransformLn = 3,
  kTransformExp = 4,
  kTransformReciprocalLn = 5,
  kTransformLnReciprocal = 6,
  kTransformReciprocalExp = 7,
  kTransformExpReciprocal = 8,
  kTransformTbd = 9,
};

// "1.0", "x", "x^2" .. "x^8", "ln(x)", "exp(x)", "TBD"; "TBD" for codes
// outside 1..12.
std::string_view FunctionName(int code);
// "x", "1/x", "ln(x)", ... "TBD(x)"; "TBD(x)" for codes outside 1..9.
std::string_view XtranName(int code);
// "y", "1/y", "ln(y)", ... "TBD(y)"; "TBD(y)" for codes outside 1..9.
std::string_view YtranName(int code);

}  // namespace velmor
