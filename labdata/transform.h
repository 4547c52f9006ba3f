// A column put through a function before it is fitted, as `import
// --transform-x F` and `--transform-y F` and the page's upload dialog do it
// (T² against L, ln(I) against t): each value v becomes f(v), its error e
// becomes |f'(v)|·e, and its title says the function.
#pragma once
#include <string>
#include <string_view>

enum class TransformKind {
  none,
  ln,     // natural logarithm, v > 0
  log10,  // decimal logarithm, v > 0
  inv,    // 1/v, v ≠ 0
  sq,     // v²
  sqrt,   // √v, v ≥ 0
  pow,    // v^K: any v for a whole K ≥ 0, v ≠ 0 for a whole K < 0, else v ≥ 0
};

struct Transform {
  TransformKind kind = TransformKind::none;
  double power = 0;       // K of pow:K
  std::string powerText;  // K as given, for the title
};

// "ln", "log10", "inv", "sq", "sqrt" or "pow:K" (K a number such as 3, -0.5
// or 1.5e0); false with `why` for anything else.
bool parseTransform(std::string_view text, Transform& transform, std::string& why);

// f(v) and |f'(v)|·e in double precision; false with `why` ("ln takes values
// above 0") for a v outside the function's domain, or one where the slope is
// infinite while e is not 0 (√v at 0).
bool transformValue(const Transform& transform, double v, double e, double& fv, double& fe,
                    std::string& why);

// The title of the transformed column (UTF-8): "T²" from "T", "T² (s²)"
// from "T (s)", "ln(I/mA)" from "I (mA)", "1/p", "√L (√m)", "x^1.5"; a name
// or unit that is more than one word is put in parentheses. An empty title
// (or ".", no title) stays as it is.
std::string transformedTitle(const Transform& transform, const std::string& title);
