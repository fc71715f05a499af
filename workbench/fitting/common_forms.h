#pragma once
// The 18 common equation forms: linear combinations of one to three
// catalogue terms in a transformed Y, fitted in order of their term count.

#include <string>
#include <string_view>

namespace velmor {

struct Workbench;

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
void LoadCommonForm(Workbench& wb, int k);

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
// error, and by percent error too when FitCriteria is set), ranks them into
// the candidate table from empty, resets the display curves and makes the
// best the active equation. False when no form could be fitted. The watch
// may be null.
bool FitEveryCommonForm(Workbench& wb, CommonFormsWatch* watch);

}  // namespace velmor
