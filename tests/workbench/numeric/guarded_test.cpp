#include "workbench/numeric/guarded.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "support/case_name.h"

namespace velmor {
namespace {

struct BinaryCase {
  const char* name;
  // Holds plain function pointers and the kIntPower lambda alike, so one table can drive them all.
  std::function<double(double, double, bool&)> op;
  double a, b;
  double expected;
  // The flag's state after a call that began with it lowered.
  bool flagged;
};

class GuardedBinary : public testing::TestWithParam<BinaryCase> {};

// The tolerance scales with the expected value, so an expected 1e100 may be off by 1e87, while an
// expected 0 has a tolerance of 0 and must be met exactly. The sign of a zero is not told apart,
// since 0.0 and -0.0 compare equal.
TEST_P(GuardedBinary, GivesResultAndFlag) {
  const BinaryCase& c = GetParam();
  bool flag = false;
  const double result = c.op(c.a, c.b, flag);
  // Repeated products round at every step: a relative tolerance.
  EXPECT_NEAR(result, c.expected, 1e-13 * std::fabs(c.expected))
      << c.name << "(" << c.a << ", " << c.b << ")";
  EXPECT_EQ(flag, c.flagged) << c.name << "(" << c.a << ", " << c.b << ")";
}

const auto kDivide = GuardedDivide;
const auto kMultiply = GuardedMultiply;
const auto kAdd = GuardedAdd;
const auto kSubtract = GuardedSubtract;
const auto kPower = GuardedPower;
// The table stores both operands as double, so the exponent is cast back to int here. A double
// holds every 32-bit integer exactly, so the rows with 2147483647 and -2147483648 reach IntPower
// unrounded; exponents in this table must be whole and within int.
const auto kIntPower = [](double x, double n, bool& f) {
  return IntPower(x, static_cast<int>(n), f);
};

// Expected values show where each operation gives up. Quotients and products end at 1e100 and
// 1e-100 in magnitude with the sign kept: 1e60 / 1e-60 would be 1e120 and becomes 1e100, but 1e60
// / 1e-30 stays 1e90 unflagged. A true zero is no underflow. For 10^150.5 the logarithm, about
// 346.5, is cut to 100, giving exp(100). Power and IntPower differ on purpose: 10^150 is 1e150
// from the first and a flagged 1e100 from the second. Case names repeat, so the index is passed
// too, as GoogleTest needs unique names.
INSTANTIATE_TEST_SUITE_P(
    Table, GuardedBinary,
    testing::Values(BinaryCase{"Divide", kDivide, 1, 0, 1e100, true},
                    BinaryCase{"Divide", kDivide, -1, 0, -1e100, true},
                    BinaryCase{"Divide", kDivide, 0, 0, 1e100, true},
                    BinaryCase{"Divide", kDivide, -0.0, 0, 1e100, true},
                    BinaryCase{"Divide", kDivide, 0, 5, 0, false},
                    BinaryCase{"Divide", kDivide, 0, 1e-80, 0, false},
                    BinaryCase{"Divide", kDivide, 6, -3, -2, false},
                    BinaryCase{"Divide", kDivide, 1e60, 1e-60, 1e100, true},
                    BinaryCase{"Divide", kDivide, -1e60, 1e-60, -1e100, true},
                    BinaryCase{"Divide", kDivide, 1e60, 1e-30, 1e90, false},
                    BinaryCase{"Divide", kDivide, 1e-60, 1e60, 1e-100, true},
                    BinaryCase{"Divide", kDivide, 1e-60, -1e60, -1e-100, true},
                    BinaryCase{"Divide", kDivide, DBL_MAX, DBL_MIN, 1e100, true},
                    BinaryCase{"Divide", kDivide, 4.9e-324, 1e300, 1e-100, true},
                    BinaryCase{"Multiply", kMultiply, 1e60, 1e60, 1e100, true},
                    BinaryCase{"Multiply", kMultiply, -1e60, 1e60, -1e100, true},
                    BinaryCase{"Multiply", kMultiply, 1e-60, 1e-60, 1e-100, true},
                    BinaryCase{"Multiply", kMultiply, -1e-60, -1e-60, 1e-100, true},
                    BinaryCase{"Multiply", kMultiply, 1e60, 1e-30, 1e30, false},
                    BinaryCase{"Multiply", kMultiply, 0, DBL_MAX, 0, false},
                    BinaryCase{"Multiply", kMultiply, DBL_MAX, -DBL_MAX, -1e100, true},
                    BinaryCase{"Multiply", kMultiply, 3, 4, 12, false},
                    BinaryCase{"Add", kAdd, 1e300, 1e300, 1e300, true},
                    BinaryCase{"Add", kAdd, -1e300, -2e300, -1e300, true},
                    BinaryCase{"Add", kAdd, 1e300, -1e300, 0, false},
                    BinaryCase{"Add", kAdd, 1e300, 1e299, 1.1e300, false},
                    BinaryCase{"Add", kAdd, 2, 3, 5, false},
                    // One huge and one merely large operand of the same sign can still
                    // overflow; the first operand is kept.
                    BinaryCase{"Add", kAdd, DBL_MAX, 9e299, DBL_MAX, true},
                    BinaryCase{"Add", kAdd, 9e299, DBL_MAX, 9e299, true},
                    BinaryCase{"Subtract", kSubtract, 1e300, -1e300, 1e300, true},
                    BinaryCase{"Subtract", kSubtract, 1e300, 1e300, 0, false},
                    BinaryCase{"Subtract", kSubtract, 5, 7, -2, false},
                    BinaryCase{"Power", kPower, -8, 1.0 / 3.0, 2, true},
                    BinaryCase{"Power", kPower, -2, 3, -8, false},
                    BinaryCase{"Power", kPower, 2, -2, 0.25, false},
                    BinaryCase{"Power", kPower, 0, 0.5, 0, false},
                    BinaryCase{"Power", kPower, 0, -0.5, 0, true},
                    BinaryCase{"Power", kPower, 10, 150.5, std::exp(100.0), true},
                    BinaryCase{"Power", kPower, 10, -150.5, std::exp(-100.0), true},
                    BinaryCase{"Power", kPower, 4, 0.5, 2, false},
                    BinaryCase{"Power", kPower, 0, 0, 1, false},
                    BinaryCase{"Power", kPower, 0, 3, 0, false},
                    // Whole exponents are plain products, even beyond the order limit...
                    BinaryCase{"Power", kPower, 10, 150, 1e150, false},
                    BinaryCase{"Power", kPower, 10, -150, 1e-150, false},
                    // ...up to 1000, from where the logarithm is used.
                    BinaryCase{"Power", kPower, 2, 1000, std::exp(100.0), true},
                    BinaryCase{"Power", kPower, -2, 1000, std::exp(100.0), true},
                    BinaryCase{"Power", kPower, 1, 5000, 1, false},
                    // A zero base with a negative whole exponent is a division by zero.
                    BinaryCase{"Power", kPower, 0, -2, 1e100, true},
                    BinaryCase{"Power", kPower, -0.0, -3, 1e100, true},
                    // A product beyond the double range is an out-of-range product.
                    BinaryCase{"Power", kPower, 1e200, 2, 1e100, true},
                    BinaryCase{"Power", kPower, -1e200, 3, -1e100, true},
                    BinaryCase{"Power", kPower, -1e200, 2, 1e100, true},
                    BinaryCase{"Power", kPower, 1e200, -2, 1e-100, true},
                    BinaryCase{"Power", kPower, 1e-200, 2, 1e-100, true},
                    BinaryCase{"Power", kPower, -1e-200, 3, -1e-100, true},
                    BinaryCase{"Power", kPower, 1e-200, -2, 1e100, true},
                    // A reciprocal of a denormal leaves the range too.
                    BinaryCase{"Power", kPower, 4.9e-324, -1, 1e100, true},
                    BinaryCase{"Power", kPower, -4.9e-324, -1, -1e100, true},
                    BinaryCase{"IntPower", kIntPower, 2, 10, 1024, false},
                    BinaryCase{"IntPower", kIntPower, -3, 3, -27, false},
                    BinaryCase{"IntPower", kIntPower, 2, -2, 0.25, false},
                    BinaryCase{"IntPower", kIntPower, 5, 0, 1, false},
                    BinaryCase{"IntPower", kIntPower, 10, 150, 1e100, true},
                    BinaryCase{"IntPower", kIntPower, -10, 151, -1e100, true},
                    BinaryCase{"IntPower", kIntPower, -10, 150, 1e100, true},
                    BinaryCase{"IntPower", kIntPower, 10, -150, 1e-100, true},
                    BinaryCase{"IntPower", kIntPower, 0.1, 150, 1e-100, true},
                    BinaryCase{"IntPower", kIntPower, 0, -1, 1e100, true},
                    BinaryCase{"IntPower", kIntPower, 0, 4, 0, false},
                    BinaryCase{"IntPower", kIntPower, -1, 2147483647, -1, false},
                    BinaryCase{"IntPower", kIntPower, -1, -2147483648.0, 1, false},
                    BinaryCase{"IntPower", kIntPower, -10, 2147483647, -1e100, true},
                    BinaryCase{"IntPower", kIntPower, -10, 2147483646, 1e100, true}),
    [](const auto& item) { return test_support::CaseName(item.index, item.param.name); });

// A zero divisor answers 1 here, not the 1e100 of GuardedDivide, and is reported through both
// outputs. Each call starts with ok at the opposite of what is expected, which proves that ok is
// written in both directions, unlike the flag, which is only raised.
TEST(GuardedDivideOk, ZeroDivisorGivesOneAndNotOk) {
  bool ok = true, flag = false;
  EXPECT_EQ(GuardedDivideOk(3, 0, ok, flag), 1.0);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(flag);

  ok = false;
  flag = false;
  EXPECT_EQ(GuardedDivideOk(3, 4, ok, flag), 0.75);
  EXPECT_TRUE(ok);
  EXPECT_FALSE(flag);

  // An out-of-range quotient is flagged but still an answer.
  ok = false;
  EXPECT_EQ(GuardedDivideOk(1e60, 1e-60, ok, flag), 1e100);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(flag);
}

// The flag is lowered after each expected replacement, so a later check cannot pass on an old one.
TEST(GuardedUnary, LogarithmsExponentialAndAngles) {
  bool flag = false;
  EXPECT_EQ(GuardedLn(0, flag), -100.0);
  EXPECT_TRUE(flag);
  flag = false;
  EXPECT_EQ(GuardedLn(-5, flag), -100.0);
  EXPECT_TRUE(flag);
  flag = false;
  EXPECT_EQ(GuardedLog10(-5, flag), -100.0);
  EXPECT_TRUE(flag);
  // These calls share one lowered flag, checked once at the end. The -100 is an answer for
  // arguments at or below zero and not a floor: the logarithm of 1e-300 comes back as -300 without
  // a flag.
  flag = false;
  EXPECT_EQ(GuardedLog10(1, flag), 0.0);
  EXPECT_DOUBLE_EQ(GuardedLog10(1e-300, flag), -300.0);
  EXPECT_DOUBLE_EQ(Log10(1000, flag), 3.0);
  EXPECT_DOUBLE_EQ(GuardedLn(std::numbers::e, flag), 1.0);
  EXPECT_FALSE(flag);

  // The limit of 85 is inclusive on both sides: 85 and -85 are computed as they are, while 86 and
  // -90 are cut to the nearer limit and flagged.
  EXPECT_EQ(GuardedExp(85, flag), std::exp(85.0));
  EXPECT_EQ(GuardedExp(-85, flag), std::exp(-85.0));
  EXPECT_FALSE(flag);
  EXPECT_EQ(GuardedExp(86, flag), std::exp(85.0));
  EXPECT_TRUE(flag);
  flag = false;
  EXPECT_EQ(GuardedExp(-90, flag), std::exp(-85.0));
  EXPECT_TRUE(flag);

  // The angle functions take no flag. Adding 0.5 to a full turn already rounds the argument by up
  // to about 4e-16, so these comparisons need a small tolerance.
  constexpr double kTurn = 2 * std::numbers::pi;
  EXPECT_NEAR(GuardedSin(kTurn + 0.5), std::sin(0.5), 1e-15);
  EXPECT_NEAR(GuardedCos(kTurn + 0.5), std::cos(0.5), 1e-15);
  EXPECT_NEAR(GuardedSin(-kTurn - 0.5), -std::sin(0.5), 1e-15);
  EXPECT_NEAR(GuardedCos(-3 * kTurn), 1.0, 1e-15);
}

// Every argument here is harmless, so a flag lowered by any of these calls would show at the end.
// Callers can therefore pass one flag through a whole chain of calculations and look at it once.
TEST(GuardedFlag, IsNeverCleared) {
  bool flag = true;
  GuardedDivide(6, 3, flag);
  GuardedMultiply(2, 3, flag);
  GuardedAdd(1, 2, flag);
  GuardedPower(2, 2, flag);
  GuardedLn(2, flag);
  GuardedExp(1, flag);
  EXPECT_TRUE(flag);
}

// Every guarded operation answers a finite number for finite arguments.
class GuardedFinite : public testing::Test {
 protected:
  // Gives 525 values: 27 fixed ones, 48 signed powers of ten and 450 random ones. Callers loop
  // over all pairs, about 275,000, so the running time grows with the square of this list.
  static std::vector<double> Values() {
    std::vector<double> v = {0.0,
                             -0.0,
                             1.0,
                             -1.0,
                             0.5,
                             2.0,
                             1.0 / 3.0,
                             10.0,
                             85.0,
                             86.0,
                             -86.0,
                             999.0,
                             999.5,
                             1000.0,
                             -999.0,
                             -1000.0,
                             1e15,
                             DBL_MAX,
                             -DBL_MAX,
                             DBL_MIN,
                             -DBL_MIN,
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min(),
                             1e-310,
                             std::nextafter(1.0, 2.0),
                             std::nextafter(1.0, 0.0),
                             std::numbers::pi * 1e10};
    // The exponents sit just below, on and just above places where results change: 10^50 squared
    // meets the 1e100 limit of the products, and 10^300 is where the table has sums replaced. The
    // negative powers reach 1e-308, which is already subnormal.
    for (int e : {49, 50, 51, 99, 100, 101, 150, 299, 300, 301, 307, 308}) {
      v.push_back(std::pow(10.0, e));
      v.push_back(-std::pow(10.0, e));
      v.push_back(std::pow(10.0, -e));
      v.push_back(-std::pow(10.0, -e));
    }
    // The fixed seed makes the engine produce the same bits in every run, so a failure can be
    // repeated. The distributions below may still map those bits differently in another standard
    // library.
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 150; ++i) {
      // Any bit pattern that is a finite double...
      double x = 0.0;
      // Patterns with all exponent bits set are infinities or NaNs, about one in 2048, and are
      // drawn again because the tests promise finite arguments only.
      do {
        const std::uint64_t bits = random();
        std::memcpy(&x, &bits, sizeof x);
      } while (!std::isfinite(x));
      v.push_back(x);
      // ...and everyday magnitudes with a random sign.
      std::uniform_real_distribution<double> exponent(-320, 308);
      // Drawing the exponent evenly spreads the values over all orders of magnitude, subnormals
      // included; below 10^308 the power stays finite.
      const double y = std::pow(10.0, exponent(random));
      v.push_back(random() % 2 ? y : -y);
      std::uniform_real_distribution<double> small(-1100, 1100);
      const double s = small(random);
      // About half are rounded to whole numbers, since a random double is hardly ever whole and
      // GuardedPower treats whole exponents below 1000 differently. The range of 1100 either way
      // crosses that limit.
      v.push_back(random() % 2 ? s : std::round(s));
    }
    return v;
  }
};

// Only finiteness is judged; the flags are needed for the calls but not read.
TEST_F(GuardedFinite, ForSpecialAndRandomArguments) {
  const std::vector<double> values = Values();
  using Binary = double (*)(double, double, bool&);
  const std::pair<const char*, Binary> binaries[] = {
      {"GuardedDivide", GuardedDivide}, {"GuardedMultiply", GuardedMultiply},
      {"GuardedAdd", GuardedAdd},       {"GuardedSubtract", GuardedSubtract},
      {"GuardedPower", GuardedPower},
  };
  using Unary = double (*)(double, bool&);
  const std::pair<const char*, Unary> unaries[] = {
      {"GuardedSquare", GuardedSquare}, {"GuardedLn", GuardedLn},
      {"GuardedLog10", GuardedLog10},   {"Log10", Log10},
      {"GuardedExp", GuardedExp},
  };
  int failures = 0;
  for (double a : values) {
    for (const auto& [name, op] : unaries) {
      bool flag = false;
      const double r = op(a, flag);
      // The order of the condition matters: the counter rises only for a result that is not
      // finite, and only the first 20 are printed. The rest are still counted for the final check,
      // so a broken operation cannot flood the log with thousands of lines.
      if (!std::isfinite(r) && failures++ < 20) ADD_FAILURE() << name << "(" << a << ") = " << r;
    }
    using Angle = double (*)(double);
    const std::pair<const char*, Angle> angles[] = {{"GuardedSin", GuardedSin},
                                                    {"GuardedCos", GuardedCos}};
    for (const auto& [name, op] : angles) {
      const double r = op(a);
      if (!std::isfinite(r) && failures++ < 20) ADD_FAILURE() << name << "(" << a << ") = " << r;
    }
    // IntPower takes an int, so it gets its own exponents instead of the doubles of the list.
    for (int n : {-1000, -999, -3, -2, -1, 0, 1, 2, 3, 999, 1000, 32767, -32768}) {
      bool flag = false;
      const double r = IntPower(a, n, flag);
      if (!std::isfinite(r) && failures++ < 20)
        ADD_FAILURE() << "IntPower(" << a << ", " << n << ") = " << r;
    }
    for (double b : values) {
      for (const auto& [name, op] : binaries) {
        bool flag = false;
        const double r = op(a, b, flag);
        if (!std::isfinite(r) && failures++ < 20)
          ADD_FAILURE() << name << "(" << a << ", " << b << ") = " << r;
      }
      // Its additional output gives this division another signature, which keeps it out of the
      // table of binaries.
      bool ok = true, flag = false;
      const double r = GuardedDivideOk(a, b, ok, flag);
      if (!std::isfinite(r) && failures++ < 20)
        ADD_FAILURE() << "GuardedDivideOk(" << a << ", " << b << ") = " << r;
    }
  }
  EXPECT_EQ(failures, 0);
}

// Operations that answer the true value do not raise the flag; only
// replacements do. A replaced power is never larger than 10^100 in order.
TEST_F(GuardedFinite, UnflaggedResultsAreTheTrueValues) {
  const std::vector<double> values = Values();
  for (double a : values) {
    for (double b : values) {
      bool flag = false;
      const double q = GuardedDivide(a, b, flag);
      // A zero divisor is left out because a / b would then be infinite or NaN, which is no true
      // value to compare with.
      if (!flag && b != 0) {
        // Equality is exact, without a tolerance: an unflagged answer must be the very double that
        // the single plain operation rounds to.
        EXPECT_EQ(q, a / b) << a << " / " << b;
      }
      // Without this reset a replaced quotient would leave the flag up, and the product of the
      // same pair would go unchecked.
      flag = false;
      const double p = GuardedMultiply(a, b, flag);
      if (!flag) {
        EXPECT_EQ(p, a * b) << a << " * " << b;
      }
      flag = false;
      const double s = GuardedAdd(a, b, flag);
      if (!flag) {
        EXPECT_EQ(s, a + b) << a << " + " << b;
      }
    }
  }
}

}  // namespace
}  // namespace velmor
