#pragma once
// The 18 common equation forms: linear combinations of one to three
// catalogue terms in a transformed Y, fitted in order of their term count.

#include <string>
#include <string_view>

namespace velmor {

struct DataTable;
class TermColumns;
struct DisplayCurves;
struct EquationState;
struct FitResults;
struct TrialEquation;
struct WorkData;

constexpr int kCommonForms = 18;

struct CommonForm {
  std::string_view Name;
  int Ytran;
  int Nterms;
  int Function[3];
  int Xtran[3];
};

// Form k (1..18).
const CommonForm& CommonFormAt(int k);

// The form's equation text padded with blanks (at least one) to 35
// characters; a single blank for k outside 1..18.
std::string CommonFormText(int k);

// The trial equation := form k.
void LoadCommonForm(TrialEquation& trial, int k);

// Told of the fits of the common forms as they go: each form before it is
// fitted, each new best, and asked after each form whether to stop there.
class CommonFormsWatch {
 public:
  virtual void FormStarting(int k) = 0;
  virtual void NewBest() = 0;
  virtual bool StopAfterForm() = 0;

 protected:
  ~CommonFormsWatch() = default;
};

// Fits forms 1..18 in order to the working data set as prepared (by total
// error, and by percent error too when the equation's FitCriteria is set),
// ranks them into the candidate table of the fits from empty, resets the
// display curves and makes the best the active equation (NoEquation). False
// when no form could be fitted. math_error is clear at the end. The watch
// may be null. The terms' values come from `columns` where given (of the
// working data set: a caller that measures the rows afterwards keeps them
// for that), else from columns of its own.
bool FitEveryCommonForm(const DataTable& data, const WorkData& work, EquationState& equation,
                        FitResults& fits, DisplayCurves& curves, bool& math_error,
                        CommonFormsWatch* watch, TermColumns* columns = nullptr);

}  // namespace velmor
