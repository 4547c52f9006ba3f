// The names files from the computer take in the page's folder: each one the
// load dialogue can open when its stem is typed.
#include "hosts/web/upload_name.h"

#include <gtest/gtest.h>

TEST(UploadName, EveryNameBecomesOneTheProgramOpens) {
  const struct {
    const char* stem;
    const char* name;
  } cases[] = {
      {"datos", "datos.dmn"},
      {"Medidas 2º B", "Medidas 2º B.dmn"},  // blanks inside and CP437 letters stay
      {"a\"b<script>", "a_b_script_.dmn"},   // what the PC refuses in a name
      {"a*b", "a_b.dmn"},
      {"a:b", "a_b.dmn"},
      {"a?b|c", "a_b_c.dmn"},
      {"a\\b", "a_b.dmn"},            // the PC's folder separator
      {"uno,dos", "uno_dos.dmn"},     // a comma ends a typed answer
      {"  datos  ", "datos.dmn"},     // the line input drops outer blanks
      {".oculto", "_oculto.dmn"},     // the folder hides such names
      {"tab\there", "tab_here.dmn"},  // a control character
      {"\xe2\x82\xac", "_.dmn"},      // no key of the PC gives the euro sign
      {"   ", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(dataFileNameFor(c.stem), c.name) << c.stem;
}
