#pragma once
// A formula compiled to a postfix program: operand slots and operator codes.

#include <array>
#include <cstdint>

namespace velmor {

// Operand slots: 0 is X, 1..10 are C0..C9, 11 upward the number literals in
// order of appearance, 100 is Y.
constexpr int kSlotX = 0;
constexpr int kSlotFirstConstant = 1;
constexpr int kSlotFirstLiteral = 11;
constexpr int kSlotY = 100;

constexpr int kMaxCodeLength = 250;

struct CompiledExpression {
  std::array<std::int16_t, kMaxCodeLength + 1> Code{};    // items 1..250
  std::array<bool, kMaxCodeLength + 1> CodeIsOperator{};  // per item
  std::array<double, kMaxCodeLength + 1> Literal{};       // slots 11..250
  int CodeLength = 0;
};

}  // namespace velmor
