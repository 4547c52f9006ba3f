// A column through a function: its values, errors and titles, and what lies
// outside the function's domain.
#include "labdata/transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "labdata/csv_import.h"

namespace {

struct TransformCase {
  const char* function;
  double v, e;
  double fv, fe;      // worked out by hand: f(v) and |f'(v)|·e
  const char* title;  // of "T (s)"
};

// The rows at 0 mark the edge of the domain: sqrt accepts 0 only because the error is 0 too, while
// pow:1.5 has slope 0 there and turns an error of 0.1 into 0. In the titles, a power of 2 is
// written as sq writes it, and other powers use ^.
const TransformCase transformCases[] = {
    {"ln", 2, 0.1, 0.69314718055994531, 0.05, "ln(T/s)"},
    {"log10", 1000, 10, 3, 10 / (1000 * 2.302585092994046), "log(T/s)"},
    {"inv", -4, 0.2, -0.25, 0.2 / 16, "1/T (1/s)"},
    {"sq", -3, 0.5, 9, 3, "T\u00B2 (s\u00B2)"},
    {"sqrt", 16, 2, 4, 0.25, "\u221AT (\u221As)"},
    {"sqrt", 0, 0, 0, 0, "\u221AT (\u221As)"},
    {"pow:2", 1.5, 0.1, 2.25, 0.3, "T\u00B2 (s\u00B2)"},
    {"pow:3", -2, 0.1, -8, 1.2, "T^3 (s^3)"},
    {"pow:-1", 4, 0.4, 0.25, 0.025, "T^-1 (s^-1)"},
    {"pow:0.5", 9, 0.6, 3, 0.1, "T^0.5 (s^0.5)"},
    {"pow:1.5", 0, 0.1, 0, 0, "T^1.5 (s^1.5)"},
};

TEST(Transform, ValuesErrorsAndTitles) {
  for (const TransformCase& c : transformCases) {
    SCOPED_TRACE(std::string(c.function) + " of " + std::to_string(c.v));
    Transform transform;
    std::string why;
    // Stops the test when the name is not parsed, since the steps after it need the transform.
    ASSERT_TRUE(parseTransform(c.function, transform, why)) << why;
    double fv = 0, fe = 0;
    ASSERT_TRUE(transformValue(transform, c.v, c.e, fv, fe, why)) << why;
    // The tolerance is relative, a few roundings of a double. Where the expected value is 0 it
    // shrinks to 0, so the result must then be exactly 0.
    EXPECT_NEAR(fv, c.fv, 1e-15 * std::fabs(c.fv));
    EXPECT_NEAR(fe, c.fe, 1e-15 * std::fabs(c.fe));
    EXPECT_EQ(transformedTitle(transform, "T (s)"), c.title);
  }
}

TEST(Transform, TitlesOfNamesOfMoreWords) {
  // A logarithm divides the name by its unit inside the brackets, or takes the name alone when
  // there is no unit. A power puts brackets round a name of several words and round a compound
  // unit, so that the exponent covers the whole of it. A dot or an empty title comes back
  // unchanged.
  const struct {
    const char* function;
    const char* title;
    const char* transformed;
  } cases[] = {
      {"sq", "T", "T\u00B2"},
      {"ln", "I", "ln(I)"},
      {"ln", "Intensidad (mA)", "ln(Intensidad/mA)"},
      {"sq", "Acceleration x (m/s^2)", "(Acceleration x)\u00B2 ((m/s^2)\u00B2)"},
      {"inv", "p (Pa)", "1/p (1/Pa)"},
      {"sq", ".", "."},  // no title
      {"sq", "", ""},
  };
  for (const auto& c : cases) {
    Transform transform;
    std::string why;
    ASSERT_TRUE(parseTransform(c.function, transform, why));
    EXPECT_EQ(transformedTitle(transform, c.title), c.transformed) << c.title;
  }
}

TEST(Transform, OutsideTheDomainOrNoFunction) {
  // The value 0 appears for sqrt and pow:0.5 with a nonzero error: the value itself is allowed,
  // but the error cannot be carried through an infinite slope. The expected text may be just a
  // part of the message.
  const struct {
    const char* function;
    double v, e;
    const char* why;
  } cases[] = {
      {"ln", 0, 0, "ln takes values above 0"},
      {"log10", -1, 0, "log10 takes values above 0"},
      {"inv", 0, 0.1, "inv (1/v) takes values other than 0"},
      {"sqrt", -0.01, 0, "sqrt takes values of 0 or more"},
      {"sqrt", 0, 0.01, "its slope there is infinite, so its error has no size"},
      {"pow:0.5", -4, 0, "pow:0.5 takes values of 0 or more"},
      {"pow:-2", 0, 0, "pow:-2 takes values other than 0"},
      {"pow:0.5", 0, 0.1, "its slope there is infinite"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    Transform transform;
    std::string why;
    // Parsing must succeed even here, because the domain is checked only when a value is put
    // through.
    ASSERT_TRUE(parseTransform(c.function, transform, why));
    double fv = 0, fe = 0;
    EXPECT_FALSE(transformValue(transform, c.v, c.e, fv, fe, why));
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
  // Names must match exactly, case included, and an exponent must be a finite number with a
  // decimal point, with nothing left over.
  for (const char* wrong : {"log", "LN", "pow:", "pow:x", "pow:inf", "pow:2,5", "square", ""}) {
    Transform transform;
    std::string why;
    EXPECT_FALSE(parseTransform(wrong, transform, why)) << wrong;
    EXPECT_NE(why.find("is not a function"), std::string::npos);
  }
}

// Through the import: the singles nearest f(v), the errors from the double
// nearest each text, the header's title transformed and the given one not,
// and a value outside the domain refused by its line.
TEST(Transform, ImportedPointsTitlesAndRefusals) {
  // The same settings serve all the imports below, so each one keeps the transforms and titles set
  // before it unless they are replaced.
  CsvImport how;
  std::string why;
  ASSERT_TRUE(parseTransform("sq", how.transformY, why));
  ASSERT_TRUE(parseTransform("ln", how.transformX, why));
  DataSet into{};
  ASSERT_TRUE(
      importCsv("I (mA);eI;T (s);eT\n2;0,1;0,898;0,005\n4;0,1;1,269;0,007\n", how, into, why))
      << why;
  // Points count from 1. The expected values are worked out in double and rounded to single once,
  // and they are compared exactly, so rounding earlier in the import could fail these checks.
  EXPECT_EQ(into.X[1], static_cast<float>(std::log(2.0)));
  EXPECT_EQ(into.eX[2], static_cast<float>(0.1 / 4));
  EXPECT_EQ(into.Y[2], static_cast<float>(1.269 * 1.269));
  EXPECT_EQ(into.eY[1], static_cast<float>(2 * 0.898 * 0.005));
  EXPECT_EQ(into.ordinateTitle, "T\xFD (s\xFD)");  // ² in the PC's set
  EXPECT_EQ(into.abscissaTitle, "ln(I/mA)");

  // Only the first of the three titles is given. It replaces the ordinate title as typed, without
  // the square, while the empty second one leaves the abscissa title to come from the header.
  how.titles = "Periodo,,";
  ASSERT_TRUE(importCsv("I (mA);T (s)\n2;0,898\n4;1,269\n", how, into, why)) << why;
  EXPECT_EQ(into.ordinateTitle, "Periodo");
  EXPECT_EQ(into.abscissaTitle, "ln(I/mA)");

  EXPECT_FALSE(importCsv("I;T\n2;1\n\n0;2\n", how, into, why));
  EXPECT_EQ(why, "line 4: X is 0; ln takes values above 0");
  // A refusal leaves no points behind, neither from the good line before it nor from the previous
  // import.
  EXPECT_EQ(into.N, 0);
  how.transformX = {};
  ASSERT_TRUE(parseTransform("inv", how.transformY, why));
  // The inverse of 1e-39 is 1e39, which a double holds but a single, with a largest value of about
  // 3.4e38, does not.
  EXPECT_FALSE(importCsv("1;2\n2;1e-39\n", how, into, why));
  EXPECT_EQ(why, "line 2: Y is 1e-39, which the function takes beyond the range of a single");
}

}  // namespace
