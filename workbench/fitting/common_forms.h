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

// "Fit to Common Equation Forms": asks for the error criterion, fits every
// form to the working data set, ranks them into the candidate table and makes
// the best the active equation.
void FitCommonForms(Workbench& wb);

}  // namespace velmor
