// The elimination of the normal equations against the plain Gauss-Jordan
// method with every operation guarded: the same coefficients bit for bit,
// the same flag and the same pivot verdict, for every term count and for
// systems whose values take every path (zeros, tiny and huge values,
// values near the addition limit), not only the plain one.

#include "workbench/fitting/normal_equations.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "workbench/numeric/guarded.h"
#include "workbench/state/candidate_table.h"

namespace velmor::testing {
namespace {

// The method as stated, one guarded operation at a time.
void PlainSolve(TrialEquation& t, bool& e) {
  const int n = t.TrialNterms;
  auto& m = t.NormalMatrix;
  auto& b = t.TrialCoef;
  t.PivotOk = true;
  for (int i = 1; i <= n; ++i) {
    if (m[i][i] == 0.0) {
      t.PivotOk = false;
      e = true;
      return;
    }
    const double c = GuardedDivide(1.0, m[i][i], e);
    for (int j = i; j <= n; ++j) m[i][j] = GuardedMultiply(m[i][j], c, e);
    b[i] = GuardedMultiply(b[i], c, e);
    for (int j = 1; j <= n; ++j) {
      if (j == i) continue;
      const double g = m[j][i];
      for (int k = i; k <= n; ++k)
        m[j][k] = GuardedSubtract(m[j][k], GuardedMultiply(m[i][k], g, e), e);
      b[j] = GuardedSubtract(b[j], GuardedMultiply(b[i], g, e), e);
    }
  }
}

// A value of the kind `kind` picks: moderate ones mostly, and now and
// then one that takes a guarded operation off its plain path.
double Value(std::mt19937& rng, int kind) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  const double sizes[] = {1.0, 1.0, 1.0, 1.0, 0.0, 1e-60, 1e60, 1e-200, 1e200, 1e305, 1e-305};
  const double scale = kind == 0 ? 1.0 : sizes[rng() % std::size(sizes)];
  return u(rng) * 10.0 * scale;
}

struct Case {
  const char* name;
  int kind;  // 0: moderate values alone; 1: any size
  bool symmetric;
};

class NormalEquationsTest : public ::testing::TestWithParam<Case> {};

TEST_P(NormalEquationsTest, EliminationGivesThePlainMethodsBits) {
  std::mt19937 rng(20270102);
  for (int n = 1; n <= kMaxTerms; ++n) {
    for (int trial = 0; trial < 3000; ++trial) {
      TrialEquation t;
      t.TrialNterms = n;
      for (int p = 1; p <= n; ++p) {
        t.TrialCoef[p] = Value(rng, GetParam().kind);
        for (int r = 1; r <= n; ++r) t.NormalMatrix[p][r] = Value(rng, GetParam().kind);
      }
      if (GetParam().symmetric)
        for (int p = 1; p <= n; ++p)
          for (int r = 1; r < p; ++r) t.NormalMatrix[p][r] = t.NormalMatrix[r][p];
      TrialEquation want = t;
      bool want_error = false;
      PlainSolve(want, want_error);
      bool error = false;
      SolveNormalEquations(t, error);
      SCOPED_TRACE("n " + std::to_string(n) + ", trial " + std::to_string(trial));
      ASSERT_EQ(error, want_error);
      ASSERT_EQ(t.PivotOk, want.PivotOk);
      if (!want.PivotOk) continue;
      for (int p = 1; p <= n; ++p)
        ASSERT_EQ(std::bit_cast<std::uint64_t>(t.TrialCoef[p]),
                  std::bit_cast<std::uint64_t>(want.TrialCoef[p]))
            << "coefficient " << p << ": " << t.TrialCoef[p] << " " << want.TrialCoef[p];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Systems, NormalEquationsTest,
                         ::testing::Values(Case{"Moderate", 0, false},
                                           Case{"ModerateSymmetric", 0, true},
                                           Case{"AnySize", 1, false},
                                           Case{"AnySizeSymmetric", 1, true}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace velmor::testing
