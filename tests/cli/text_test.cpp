// The terminal edge of nenrix-cli: UTF-8 decoding, box digits and widths.
#include "cli/text.h"

#include <gtest/gtest.h>

namespace nenrix::cli {
namespace {

TEST(CliText, Utf8DecodingReplacesWhatIsNotUtf8) {
  EXPECT_EQ(FromUtf8("1980年5月3日"), u"1980年5月3日");
  EXPECT_EQ(FromUtf8("\xF0\x9F\x98\x80"), u"\U0001F600");  // outside the BMP: a surrogate pair
  struct Case {
    const char* name;
    std::string bytes;
    std::u16string expected;
  };
  const Case kCases[] = {
      {"stray continuation byte", "a\x80z", u"a\uFFFDz"},
      {"cut sequence at the end", "a\xE5\xB9", u"a\uFFFD\uFFFD"},
      {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const Case& c : kCases) EXPECT_EQ(FromUtf8(c.bytes), c.expected) << c.name;
}

TEST(CliText, BoxDigitsTakeAsciiAndFullWidthDigitsOnly) {
  EXPECT_EQ(BoxDigits(u"0123456789"), u"0123456789");
  EXPECT_EQ(BoxDigits(u"３２"), u"32");
  EXPECT_EQ(BoxDigits(u""), u"");
  for (const char16_t* refused : {u"-1", u"+1", u"1.5", u" 1", u"1 ", u"１ｘ", u"0x1", u"一"}) {
    EXPECT_EQ(BoxDigits(refused), std::nullopt) << static_cast<const void*>(refused);
  }
}

TEST(CliText, DisplayWidthCountsWideCharactersTwice) {
  struct Case {
    std::u16string text;
    int width;
  };
  const Case kCases[] = {
      {u"", 0},
      {u"1980", 4},
      {u"1980年", 6},
      {u"昭和64年／平成元年", 18},
      {u"申（庚申）", 10},
      {u"男 本厄・女 本厄", 16},
      {u"学年（4月2日〜12月31日生まれ）", 30},
      {u"ｱｲ", 2},  // half-width katakana
      {u"한글", 4},
      {u"\U00020B9F", 2},  // an ideograph outside the BMP
      {u"é○", 2},
  };
  for (const Case& c : kCases) EXPECT_EQ(DisplayWidth(c.text), c.width) << ToUtf8(c.text);
}

}  // namespace
}  // namespace nenrix::cli
