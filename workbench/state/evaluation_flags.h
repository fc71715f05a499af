#pragma once
// What the last evaluation reported: the guarded arithmetic's error flag,
// whether the program was well formed, whether a division went through, and
// whether a spline was evaluated outside the working X range. Every
// evaluation writes them, so a function that evaluates takes this record
// beside the ones it reads.

namespace velmor {

struct EvaluationFlags {
  // Set when a guarded operation had to replace a value it could not
  // compute; cleared only by the task that reports it.
  bool MathErrorFlag = false;
  // Cleared when a program is malformed (and set again at every run).
  bool EvalOk = true;
  // Cleared by a division by zero in a formula; the input prompts of the
  // screens also say through it whether a value was entered.
  bool InputOk = false;
  // The last spline evaluation lay outside the working X range.
  bool OutsideDataRange = false;
};

}  // namespace velmor
