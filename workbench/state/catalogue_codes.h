#pragma once
// The small integer codes of the catalogue of linear combinations: how many
// functions and transforms there are, how many terms an equation may have,
// and the named codes. Candidate rows, search definitions and data files
// store these codes, so they live with the workbench state; the catalogue
// itself (names and values) is part of the fitting.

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

}  // namespace velmor
