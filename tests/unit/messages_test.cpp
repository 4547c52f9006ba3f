// A translated message gets its values in the places its language puts them.
#include "hosts/common/messages.h"

#include <gtest/gtest.h>

TEST(MessagesTest, FillInPutsEachValueInItsPlace) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"{0}: the report cannot be printed: {1}",
       "t.dmn: the report cannot be printed: Device fault"},
      // A translation may turn the order round, or name a value twice.
      {"{1} al imprimir {0}", "Device fault al imprimir t.dmn"},
      {"{0} {0}", "t.dmn t.dmn"},
      // Braces that name no value stay as written.
      {"{2} {} {x} {01", "{2} {} {x} {01"},
      {"no values", "no values"},
      {"{", "{"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fillIn(c.text, {"t.dmn", "Device fault"}), c.expected) << c.text;
}

TEST(MessagesTest, AValueIsNotReadForPlaces) {
  // A file name with braces is put in whole, not filled in again.
  EXPECT_EQ(fillIn("{0}: {1}", {"{1}.dmn", "cannot be read"}), "{1}.dmn: cannot be read");
}

TEST(MessagesTest, AMessageWithoutTranslationIsItself) {
  EXPECT_STREQ(translated("a message no catalogue has"), "a message no catalogue has");
}
