/*
 * Turns the integer codes of functions, X transforms and Y transforms into the names shown to the
 * user. Each lookup indexes its own table directly by code, so the order of the strings is part of
 * the contract.
 */
#include "workbench/fitting/catalogue.h"

#include <array>

namespace velmor {
namespace {

// Index 0 is an empty placeholder that keeps the codes 1-based.
constexpr std::array<std::string_view, kCatalogueFunctions + 1> kFunctionNames = {
    "", "1.0", "x", "x^2", "x^3", "x^4", "x^5", "x^6", "x^7", "x^8", "ln(x)", "exp(x)", "TBD"};

constexpr std::array<std::string_view, kCatalogueTransforms + 1> kXtranNames = {
    "", "x", "1/x", "ln(x)", "exp(x)", "1/ln(x)", "ln(1/x)", "1/exp(x)", "exp(1/x)", "TBD(x)"};

constexpr std::array<std::string_view, kCatalogueTransforms + 1> kYtranNames = {
    "", "y", "1/y", "ln(y)", "exp(y)", "1/ln(y)", "ln(1/y)", "1/exp(y)", "exp(1/y)", "TBD(y)"};

}  // namespace

// Range check first: code 3 gives "x^2", while 0 or 13 gives "TBD".
std::string_view FunctionName(int code) {
  return code >= 1 && code <= kCatalogueFunctions ? kFunctionNames[code]
                                                  : kFunctionNames[kFunctionTbd];
}

std::string_view XtranName(int code) {
  return code >= 1 && code <= kCatalogueTransforms ? kXtranNames[code] : kXtranNames[kTransformTbd];
}

std::string_view YtranName(int code) {
  return code >= 1 && code <= kCatalogueTransforms ? kYtranNames[code] : kYtranNames[kTransformTbd];
}

}  // namespace velmor
