// The digit-only boxes: what they keep of a text, and when they keep all of it.
#include "calc/digit_box.h"

#include <gtest/gtest.h>

#include "tests/calc/test_support.h"

namespace nenrix::testing {
namespace {

TEST(DigitBox, KeepsAsciiAndFullWidthDigitsOnly) {
  struct Case {
    std::u16string_view typed;
    std::u16string_view kept;
    bool allKept;
  };
  const Case kCases[] = {
      {u"0123456789", u"0123456789", true},
      {u"３２", u"32", true},
      {u"", u"", true},
      {u"-1", u"1", false},
      {u"+1", u"1", false},
      {u"1.5", u"15", false},
      {u" 1", u"1", false},
      {u"1 ", u"1", false},
      {u"１ｘ", u"1", false},
      {u"0x1", u"01", false},
      {u"一", u"", false},
      {u"a", u"", false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(DigitBoxText(c.typed), c.kept) << U8(c.typed);
    EXPECT_EQ(IsDigitBoxText(c.typed), c.allKept) << U8(c.typed);
  }
}

}  // namespace
}  // namespace nenrix::testing
