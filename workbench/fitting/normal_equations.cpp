#include "workbench/fitting/normal_equations.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "workbench/fitting/avx2_clones.h"
#include "workbench/fitting/linear_combination.h"
#include "workbench/fitting/plain_operand.h"
#include "workbench/fitting/quad_lanes.h"
#include "workbench/fitting/term_columns.h"
#include "workbench/fitting/term_value.h"
#include "workbench/numeric/guarded.h"
#include "workbench/state/candidate_table.h"
#include "workbench/state/work_data.h"

namespace velmor {

namespace {

// A point of plain values (plain_operand.h: at most five of them meet in
// a product here) needs no guard.
inline bool Plain(double v) {
  return PlainOperand(v);
}

// The sums of N terms from the columns, in registers: a point of plain
// values with the plain operations, any other with the guarded ones, each
// sum over the points in their order as the point by point statement forms
// it.
template <int N, bool kPercent>
void SumsFromColumns(const WorkData& work, TrialEquation& t, bool& e, const TermColumn& y_column,
                     const std::array<const TermColumn*, kMaxTerms + 1>& term, double z_of_zero,
                     int count) {
  const auto times = [&](double a, double b) { return FastGuardedMultiply(a, b, e); };
  const auto over = [&](double a, double b) { return FastGuardedDivide(a, b, e); };
  double m[N + 1][N + 1] = {};
  double c[N + 1] = {};
  for (int k = 1; k <= count; ++k) {
    const auto K = static_cast<std::size_t>(k);
    const double w = work.WorkW[k];
    const double yt = y_column.value[K];
    double phi[N + 1];
    bool plain = Plain(w) && Plain(yt);
    for (int i = 1; i <= N; ++i) {
      phi[i] = term[static_cast<std::size_t>(i)]->value[K];
      plain = plain && Plain(phi[i]);
    }
    if constexpr (!kPercent) {
      if (plain) {
        for (int p = 1; p <= N; ++p) {
          c[p] += phi[p] * yt * w;
          for (int r = 1; r <= N; ++r) m[p][r] += phi[p] * phi[r] * w;
        }
      } else {
        for (int p = 1; p <= N; ++p) {
          c[p] += times(times(phi[p], yt), w);
          for (int r = 1; r <= N; ++r) m[p][r] += times(times(phi[p], phi[r]), w);
        }
      }
    } else {
      const double z = work.WorkY[k] != 0.0 ? yt : z_of_zero;
      if (plain && Plain(z)) {
        for (int p = 1; p <= N; ++p) {
          const double scaled = phi[p] / z / z;
          c[p] += yt * scaled * w;
          for (int r = 1; r <= N; ++r) m[p][r] += scaled * phi[r] * w;
        }
      } else {
        for (int p = 1; p <= N; ++p) {
          const double scaled = over(over(phi[p], z), z);
          c[p] += times(times(yt, scaled), w);
          for (int r = 1; r <= N; ++r) m[p][r] += times(times(scaled, phi[r]), w);
        }
      }
    }
  }
  for (int p = 1; p <= N; ++p) {
    t.TrialCoef[p] = c[p];
    for (int r = 1; r <= N; ++r) t.NormalMatrix[p][r] = m[p][r];
  }
}

template <int N>
void SumsFromColumnsOf(bool percent, const WorkData& work, TrialEquation& t, bool& e,
                       const TermColumn& y_column,
                       const std::array<const TermColumn*, kMaxTerms + 1>& term, double z_of_zero,
                       int count) {
  if (percent) {
    SumsFromColumns<N, true>(work, t, e, y_column, term, z_of_zero, count);
  } else {
    SumsFromColumns<N, false>(work, t, e, y_column, term, z_of_zero, count);
  }
}

}  // namespace

void BuildNormalEquations(const WorkData& work, TrialEquation& t, bool& e, FitCriterion criterion,
                          TermColumns* columns) {
  const int n = std::clamp(t.TrialNterms, 1, kMaxTerms);
  for (int p = 1; p <= n; ++p) {
    t.TrialCoef[p] = 0.0;
    for (int r = 1; r <= n; ++r) t.NormalMatrix[p][r] = 0.0;
  }
  // Every fit of the common forms and of the workbench's own search builds
  // its system here: the common case of each guarded operation inline.
  const auto times = [&](double a, double b) { return FastGuardedMultiply(a, b, e); };
  const auto over = [&](double a, double b) { return FastGuardedDivide(a, b, e); };
  const double z_of_zero = criterion == FitCriterion::kPercent
                               ? TransformValue(t.TrialYtran, work.WorkYAbsMinNonzero, e).value
                               : 1.0;
  const int count = std::clamp(work.WorkCount, 0, WorkCapacity(work));

  if (columns != nullptr) {
    // The columns' values are those TermAt and TransformValue give, and the
    // flag they would raise at some point is raised at once (it is only
    // ever raised, and nothing here reads it).
    const TermColumn& y_column = columns->Y(t.TrialYtran);
    e = e || y_column.any_flagged;
    std::array<const TermColumn*, kMaxTerms + 1> term{};
    for (int i = 1; i <= n; ++i) {
      term[i] = &columns->Term(t.TrialFunction[i], t.TrialXtran[i]);
      e = e || term[i]->any_flagged;
    }
    const bool percent = criterion == FitCriterion::kPercent;
    switch (n) {
      case 1:
        return SumsFromColumnsOf<1>(percent, work, t, e, y_column, term, z_of_zero, count);
      case 2:
        return SumsFromColumnsOf<2>(percent, work, t, e, y_column, term, z_of_zero, count);
      case 3:
        return SumsFromColumnsOf<3>(percent, work, t, e, y_column, term, z_of_zero, count);
      case 4:
        return SumsFromColumnsOf<4>(percent, work, t, e, y_column, term, z_of_zero, count);
      case 5:
        return SumsFromColumnsOf<5>(percent, work, t, e, y_column, term, z_of_zero, count);
      case 6:
        return SumsFromColumnsOf<6>(percent, work, t, e, y_column, term, z_of_zero, count);
      case 7:
        return SumsFromColumnsOf<7>(percent, work, t, e, y_column, term, z_of_zero, count);
      case 8:
        return SumsFromColumnsOf<8>(percent, work, t, e, y_column, term, z_of_zero, count);
      default:
        return SumsFromColumnsOf<kMaxTerms>(percent, work, t, e, y_column, term, z_of_zero, count);
    }
  }
  std::array<double, kMaxTerms + 1> phi{};
  for (int k = 1; k <= count; ++k) {
    const double x = work.WorkX[k];
    const double w = work.WorkW[k];
    const double yt = TransformValue(t.TrialYtran, work.WorkY[k], e).value;
    for (int i = 1; i <= n; ++i) phi[i] = TermAt(t.TrialFunction[i], t.TrialXtran[i], x, e);
    if (criterion == FitCriterion::kTotal) {
      for (int p = 1; p <= n; ++p) {
        t.TrialCoef[p] += times(times(phi[p], yt), w);
        for (int r = 1; r <= n; ++r) t.NormalMatrix[p][r] += times(times(phi[p], phi[r]), w);
      }
    } else {
      const double z = work.WorkY[k] != 0.0 ? yt : z_of_zero;
      for (int p = 1; p <= n; ++p) {
        const double scaled = over(over(phi[p], z), z);
        t.TrialCoef[p] += times(times(yt, scaled), w);
        for (int r = 1; r <= n; ++r) t.NormalMatrix[p][r] += times(times(scaled, phi[r]), w);
      }
    }
  }
}

namespace {

// The elimination for N terms, on the matrix with the right-hand side as
// its column N + 1, so that the compiler knows every loop's length. Each
// element of columns i .. N + 1 sees the same guarded operations in the same
// order as in the plain statement of the method; the columns left of the
// pivot are never read again, and are kept at zero so that whole rows can
// be formed at once by vector instructions (the matrix itself is scratch:
// only the coefficients are kept).
constexpr double kSmallStart = 1e299;

template <int N>
[[gnu::always_inline]] inline void EliminateFixed(TrialEquation& t, bool& e) {
  constexpr int kRight = N + 1;
  // Rows of whole vectors: the columns past the right-hand side are zeros,
  // which every step leaves zeros (as it does those left of the pivot).
  constexpr int kLength = (N + 2 + 3) / 4 * 4;
  // Row 0 is never used; column 0 is a zero left of every pivot.
  alignas(32) double a[N + 1][kLength];
  double largest = 0.0;
  for (int p = 1; p <= N; ++p) {
    a[p][0] = 0.0;
    for (int r = 1; r <= N; ++r) a[p][r] = t.NormalMatrix[p][r];
    a[p][kRight] = t.TrialCoef[p];
    for (int r = kRight + 1; r < kLength; ++r) a[p][r] = 0.0;
    for (int r = 1; r <= kRight; ++r) largest = std::max(largest, std::fabs(a[p][r]));
  }
  // Every guarded product is at most 10^100 in size, and so is every
  // product of two direct operands: N steps make no value larger than the
  // largest at the start plus N * 10^100. Starting below 10^299 every value
  // stays finite, none reaches the addition limit, and no difference needs
  // its guard.
  const bool small = largest < kSmallStart;
  const auto give_back = [&] {
    for (int p = 1; p <= N; ++p) {
      for (int r = 1; r <= N; ++r) t.NormalMatrix[p][r] = a[p][r];
      t.TrialCoef[p] = a[p][kRight];
    }
  };
  t.PivotOk = true;
  for (int i = 1; i <= N; ++i) {
    if (a[i][i] == 0.0) {
      t.PivotOk = false;
      e = true;
      give_back();
      return;
    }
    // The guarded operations with their common case inline: the same
    // results and flags, most of a trial's time otherwise.
    const double c = FastGuardedDivide(1.0, a[i][i], e);
    // Row i's products with any direct g are plain products when row i is
    // direct or zero, and their differences need no guard when the values
    // are small. A zero's product is a zero of either sign where the
    // guarded one is 0.0, and subtracting either leaves a value as it is:
    // no value here is ever -0.0 (the sums start at 0.0, and a difference
    // of two values is -0.0 only when the first is). The zeros left of the
    // pivot stay zeros.
    bool row_plain = false;
    bool scaled = false;
    if (DirectOperand(c)) {
      // With c direct, the guarded products of a row of direct values and
      // zeros are the plain ones, and 0.0 for the zeros (no flag): formed
      // for the whole row at once, and kept when every value was so.
      alignas(32) double row[kLength];
      QuadMask plain = {-1, -1, -1, -1};
      QuadMask plain_after = {-1, -1, -1, -1};
      const Quad cs = {c, c, c, c};
      for (int k = 0; k < kLength; k += 4) {
        const Quad v = LoadQuad(&a[i][k]);
        const QuadMask zero = v == 0.0;
        plain &= DirectQuad(v) | zero;
        const Quad product = (Quad)((QuadMask)(v * cs) & ~zero);
        plain_after &= DirectQuad(product) | (product == 0.0);
        StoreQuad(row + k, product);
      }
      if (AllLanes(plain)) {
        for (int k = 0; k < kLength; ++k) a[i][k] = row[k];
        row_plain = small && AllLanes(plain_after);
        scaled = true;
      }
    }
    if (!scaled) {
      // A zero's guarded product is 0.0 (no flag).
      for (int k = i; k <= kRight; ++k)
        a[i][k] = a[i][k] == 0.0 ? 0.0 : FastGuardedMultiply(a[i][k], c, e);
      row_plain = small;
      for (int k = i; k <= kRight; ++k) row_plain &= DirectOperand(a[i][k]) || a[i][k] == 0.0;
    }
    for (int j = 1; j <= N; ++j) {
      if (j == i) continue;
      const double g = a[j][i];
      // A zero g leaves the row as it is: each guarded product is 0.0 and
      // each difference the value itself (every value is finite).
      if (small && g == 0.0) continue;
      if (row_plain && DirectOperand(g)) {
        for (int k = 0; k < kLength; ++k) a[j][k] = a[j][k] - a[i][k] * g;
        a[j][i] = 0.0;
        continue;
      }
      for (int k = i; k <= kRight; ++k)
        a[j][k] = FastGuardedSubtract(a[j][k], FastGuardedMultiply(a[i][k], g, e), e);
      a[j][i] = 0.0;
    }
  }
  give_back();
}

}  // namespace

// Built twice, the processor choosing at run time: with AVX2 the whole rows
// are formed four values at a time (never with fused multiply-add, so the
// values are those of the plain operations).
VELMOR_AVX2_CLONES
void SolveNormalEquations(TrialEquation& t, bool& e) {
  switch (std::clamp(t.TrialNterms, 1, kMaxTerms)) {
    case 1:
      return EliminateFixed<1>(t, e);
    case 2:
      return EliminateFixed<2>(t, e);
    case 3:
      return EliminateFixed<3>(t, e);
    case 4:
      return EliminateFixed<4>(t, e);
    case 5:
      return EliminateFixed<5>(t, e);
    case 6:
      return EliminateFixed<6>(t, e);
    case 7:
      return EliminateFixed<7>(t, e);
    case 8:
      return EliminateFixed<8>(t, e);
    default:
      return EliminateFixed<9>(t, e);
  }
}

}  // namespace velmor
