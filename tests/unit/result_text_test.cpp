// Results in double precision as the batch tool writes them: rounding by the
// usual rule of lab reports, and seven-digit text.
#include "analysis/result_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RoundingCase {
  double value, uncertainty;
  const char* shownValue;
  const char* shownUncertainty;
  const char* exponent = "";
};

TEST(UsualRounding, UncertaintyToOneOrTwoFiguresValueToTheSamePlace) {
  const RoundingCase roundingCases[] = {
      {1.7532, 0.14, "1.75", "0.14"},   // a leading 1 keeps two figures
      {1.7532, 0.19, "1.75", "0.19"},   // even where one figure would read 0.2
      {1.7532, 0.23, "1.8", "0.2"},     // otherwise one
      {1.7532, 0.96, "1.8", "1.0"},     // rounds up to a leading 1: "1.0"
      {123.456, 9.6, "123", "10"},      // and "10" at the units
      {1234.5, 260, "1200", "300"},     // places left of the point
      {-0.0004, 0.03, "0.00", "0.03"},  // no sign on a value that rounds to 0
      {2.2e-5, 3.4e-6, "0.000022", "0.000003"},
      {-9.999943e-2, 0.025, "-0.10", "0.03"},
      {5, 0, "5", "0"},  // nothing to round to
      // Where plain decimals would be long, both in the value's power of ten.
      {2.30123e-7, 2.2e-9, "2.30", "0.02", "e-07"},  // a capacitor's charge in C
      {-1.9e-8, 1.4e-8, "-1.9", "1.4", "e-08"},
      {3e-12, 1.4e-11, "3", "14", "e-12"},
      {3e-13, 1.4e-11, "0.0", "1.4", "e-11"},  // a value that rounds to 0: the uncertainty's power
      {9.99996e-7, 2e-10, "1.0000", "0.0002", "e-06"},  // rounding up to the next power
      {6.02214e23, 3e19, "6.0221", "0.0003", "e+23"},
  };
  for (const RoundingCase& c : roundingCases) {
    SCOPED_TRACE(std::to_string(c.value) + " +- " + std::to_string(c.uncertainty));
    const RoundedResult r = roundedByUsualRule(c.value, c.uncertainty);
    EXPECT_EQ(r.value, c.shownValue);
    EXPECT_EQ(r.uncertainty, c.shownUncertainty);
    EXPECT_EQ(r.exponent, c.exponent);
  }
  EXPECT_EQ(roundedText(roundedByUsualRule(1.7532, 0.14)), "1.75 ± 0.14");
  EXPECT_EQ(roundedText(roundedByUsualRule(2.30123e-7, 2.2e-9)), "(2.30 ± 0.02)e-07");
}

TEST(SevenDigits, SignificantDigitsWithoutTrailingZeros) {
  EXPECT_EQ(sevenDigits(0.31071428), "0.3107143");
  EXPECT_EQ(sevenDigits(2.0), "2");
  EXPECT_EQ(sevenDigits(-1.5e-8), "-1.5e-08");
  EXPECT_EQ(sevenDigits(12345678.0), "1.234568e+07");
}

}  // namespace
