// The one UTF-8 / UTF-16 conversion of the program: well-formed text both
// ways, and U+FFFD for whatever is not well-formed.
#include "calc/unicode.h"

#include <gtest/gtest.h>

#include <string>

namespace nenrix {
namespace {

TEST(Unicode, Utf8DecodingReplacesWhatIsNotUtf8) {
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
      {"byte F5", "\xF5\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const Case& c : kCases) EXPECT_EQ(FromUtf8(c.bytes), c.expected) << c.name;
}

TEST(Unicode, Utf8EncodingWritesEachLengthAndReplacesLoneSurrogates) {
  struct Case {
    const char* name;
    std::u16string text;
    std::string bytes;
  };
  const Case kCases[] = {
      {"ASCII", u"1980/5/3", "1980/5/3"},
      {"two bytes", u"é", "\xC3\xA9"},
      {"three bytes", u"年…", "\xE5\xB9\xB4\xE2\x80\xA6"},
      {"surrogate pair", u"\U00020B9F", "\xF0\xA0\xAE\x9F"},
      {"lone high surrogate", std::u16string{u'a', char16_t{0xD800}, u'b'},
       "a\xEF\xBF\xBD"
       "b"},
      {"lone low surrogate", std::u16string{char16_t{0xDC00}}, "\xEF\xBF\xBD"},
      {"high surrogate at the end", std::u16string{u'x', char16_t{0xDBFF}}, "x\xEF\xBF\xBD"},
      {"low before high", std::u16string{char16_t{0xDC00}, char16_t{0xD800}},
       "\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ToUtf8(c.text), c.bytes) << c.name;
    // Well-formed text comes back as it was; a lone surrogate as U+FFFD.
    if (c.bytes.find("\xEF\xBF\xBD") == std::string::npos) {
      EXPECT_EQ(FromUtf8(c.bytes), c.text) << c.name;
    }
  }
}

}  // namespace
}  // namespace nenrix
