// The units a fit's figures take from the titles of the axes.
#include "analysis/units.h"

#include <gtest/gtest.h>

namespace {

TEST(TitleUnits, TheLastGroupInParenthesesOrBracketsSetApartByABlank) {
  const struct {
    const char* title;
    const char* name;
    const char* unit;
  } cases[] = {
      {"Presion (Pa)", "Presion", "Pa"},
      {"Tiempo [s]", "Tiempo", "s"},
      {"Aceleración (m/s^2)", "Aceleración", "m/s^2"},
      {"  Longitud (cm)  ", "Longitud", "cm"},
      {"Energía (kg·m²/(s²))", "Energía", "kg·m²/(s²)"},  // nested: kept whole
      {"Flujo [1/(m·s)]", "Flujo", "1/(m·s)"},
      {"Tensión (V) (medida)", "Tensión (V)", "medida"},  // the last group only
      {"Temperatura", "Temperatura", ""},
      {"sen(θ)", "sen(θ)", ""},  // a function, not a unit
      {"Corriente (mA", "Corriente (mA", ""},
      {"Masa ()", "Masa ()", ""},
      {"Masa ( g )", "Masa", "g"},
      {"(N)", "", "N"},
      {".", "", ""},  // an answer left empty
      {"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const TitleParts parts = titleParts(c.title);
    EXPECT_EQ(parts.name, c.name);
    EXPECT_EQ(parts.unit, c.unit);
  }
}

TEST(TitleUnits, SlopeUnitIsYOverX) {
  const struct {
    const char* y;
    const char* x;
    const char* slope;
  } cases[] = {
      {"Pa", "K", "Pa/K"},
      {"m", "s^2", "m/s^2"},
      {"m/s", "s", "(m/s)/s"},
      {"N", "m/s", "N/(m/s)"},
      {"J", "kg·K", "J/(kg·K)"},
      {"", "s", "1/s"},
      {"N", "", "N"},
      {"", "", ""},
      {"V", "V", ""},  // a ratio without unit
  };
  for (const auto& c : cases) EXPECT_EQ(quotientUnit(c.y, c.x), c.slope) << c.y << " / " << c.x;
}

}  // namespace
