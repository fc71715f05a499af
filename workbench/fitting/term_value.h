#pragma once
// The value of one catalogue transform or function. Reciprocals, logarithms
// and exponentials are guarded, so a value always comes back; usable says
// whether it is a real one. The math error flag is only ever raised here,
// never cleared: callers that screen one value at a time clear it first.

namespace velmor {

struct TermValue {
  double value = 0.0;
  bool usable = true;
};

// Transform code applied to x (an X transform, or the forward Y transform
// fed with a Y transform code and y). Unusable when the flag reads set
// afterwards.
TermValue TransformValue(int code, double x, bool& math_error);

// Function code applied to the transformed value u. ln of u <= 0 gives -100
// and exp beyond +-100 gives e^+-100, both unusable without raising the
// flag; unusable also when the flag reads set afterwards.
TermValue FunctionValue(int code, double u, bool& math_error);

}  // namespace velmor
