/*
 * Reads a function's name into a Transform, applies it to a value with its error, and words the
 * title of the result. parseTransform keeps K of pow:K twice: the number drives the arithmetic in
 * transformValue, and the text as typed goes into messages and titles. transformValue finds value
 * and slope by kind in one switch, then scales the error by the slope's size in a step the kinds
 * share. Nothing is kept between calls, so one parsed Transform can serve a whole column.
 */
#include "labdata/transform.h"

#include <cmath>
#include <cstdlib>

#include "hosts/common/messages.h"

namespace {

bool isWholeNumber(double k) { return std::floor(k) == k; }

// A name or unit as a factor: in parentheses unless it is one word.
std::string factor(const std::string& s) {
  // "m/s" becomes "(m/s)", so that "1/(m/s)" reads correctly; "T" stays bare. Bytes beyond ASCII
  // do not match, so a one-word Greek symbol stays bare too.
  return s.find_first_of(" +-*/^()") == std::string::npos ? s : "(" + s + ")";
}

}  // namespace

bool parseTransform(std::string_view text, Transform& transform, std::string& why) {
  // Reset first, so a name that is refused leaves kind none rather than the previous function.
  transform = Transform{};
  const std::pair<std::string_view, TransformKind> names[] = {
      {"ln", TransformKind::ln}, {"log10", TransformKind::log10}, {"inv", TransformKind::inv},
      {"sq", TransformKind::sq}, {"sqrt", TransformKind::sqrt},
  };
  for (const auto& [name, kind] : names)
    if (text == name) {
      transform.kind = kind;
      return true;
    }
  if (text.starts_with("pow:")) {
    const std::string k(text.substr(4));
    char* end = nullptr;
    const double power = k.empty() ? 0 : std::strtod(k.c_str(), &end);
    // strtod alone would also take "inf", "nan", hexadecimal and leading blanks; the character
    // list shuts these out.
    const bool plain = !k.empty() && k.find_first_not_of("0123456789+-.eE") == std::string::npos;
    // The end test refuses leftovers such as "2-3" or "1.5e", and isfinite refuses an overflow
    // such as "1e999".
    if (plain && end && *end == 0 && std::isfinite(power)) {
      transform.kind = TransformKind::pow;
      transform.power = power;
      transform.powerText = k;
      return true;
    }
  }
  why = fillIn(_("\"{0}\" is not a function: ln, log10, inv (1/v), sq, sqrt or pow:K (v to "
                 "the power K)"),
               {std::string(text)});
  return false;
}

bool transformValue(const Transform& transform, double v, double e, double& fv, double& fe,
                    std::string& why) {
  double slope = 0;
  const double K = transform.power;
  switch (transform.kind) {
    case TransformKind::none: fv = v, fe = e; return true;
    case TransformKind::ln:
    case TransformKind::log10:
      // Written as a negation so that NaN is refused as well.
      if (!(v > 0)) {
        why = transform.kind == TransformKind::ln ? _("ln takes values above 0")
                                                  : _("log10 takes values above 0");
        return false;
      }
      fv = transform.kind == TransformKind::ln ? std::log(v) : std::log10(v);
      slope = transform.kind == TransformKind::ln ? 1 / v : 1 / (v * std::log(10.0));
      break;
    case TransformKind::inv:
      if (v == 0) {
        why = _("inv (1/v) takes values other than 0");
        return false;
      }
      fv = 1 / v;
      slope = 1 / (v * v);
      break;
    case TransformKind::sq:
      fv = v * v;
      slope = 2 * v;
      break;
    case TransformKind::sqrt:
      if (v < 0) {
        why = _("sqrt takes values of 0 or more");
        return false;
      }
      fv = std::sqrt(v);
      // At 0 the slope is infinite; the value still passes below when it has no error.
      slope = v == 0 ? HUGE_VAL : 1 / (2 * fv);
      break;
    case TransformKind::pow:
      if (!isWholeNumber(K) && v < 0) {
        why = fillIn(_("pow:{0} takes values of 0 or more"), {transform.powerText});
        return false;
      }
      if (K < 0 && v == 0) {
        why = fillIn(_("pow:{0} takes values other than 0"), {transform.powerText});
        return false;
      }
      fv = std::pow(v, K);
      // K of 0 is taken first, because at v = 0 the product would be 0 times infinity, a NaN. With
      // v = 0, negative K has already returned, so K < 1 here means a root-like power.
      slope = K == 0 ? 0 : (v == 0 && K < 1) ? HUGE_VAL : std::fabs(K * std::pow(v, K - 1));
      break;
  }
  slope = std::fabs(slope);
  // The test for 0 is needed since an infinite slope times 0 is NaN.
  fe = e == 0 ? 0 : slope * std::fabs(e);
  if (!std::isfinite(fe) && std::isfinite(fv) && std::isinf(slope)) {
    why = _("its slope there is infinite, so its error has no size");
    return false;
  }
  return true;
}

std::string transformedTitle(const Transform& transform, const std::string& title) {
  if (transform.kind == TransformKind::none || title.empty() || title == ".") return title;
  // "NAME (UNIT)": the unit follows the function where it can.
  std::string name = title, unit;
  if (title.back() == ')') {
    const std::size_t open = title.rfind(" (");
    if (open != std::string::npos && open > 0) {
      name = title.substr(0, open);
      // For "T (s)" the opening is at 1 and the size 5, so one character from position 3 is taken:
      // "s".
      unit = title.substr(open + 2, title.size() - open - 3);
    }
  }
  auto withUnit = [&](const std::string& n, const std::string& u) {
    return unit.empty() ? n : n + " (" + u + ")";
  };
  switch (transform.kind) {
    case TransformKind::none: break;
    case TransformKind::ln: return "ln(" + name + (unit.empty() ? "" : "/" + unit) + ")";
    case TransformKind::log10: return "log(" + name + (unit.empty() ? "" : "/" + unit) + ")";
    case TransformKind::inv: return withUnit("1/" + factor(name), "1/" + factor(unit));
    case TransformKind::sq: return withUnit(factor(name) + "\u00B2", factor(unit) + "\u00B2");
    case TransformKind::sqrt: return withUnit("\u221A" + factor(name), "\u221A" + factor(unit));
    case TransformKind::pow:
      // Compares the number, so that "pow:2.0" is titled like sq.
      if (transform.power == 2) return withUnit(factor(name) + "\u00B2", factor(unit) + "\u00B2");
      return withUnit(factor(name) + "^" + transform.powerText,
                      factor(unit) + "^" + transform.powerText);
  }
  return title;
}
