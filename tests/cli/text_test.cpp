// The terminal edge of nenrix-cli: widths in terminal columns.
#include "cli/text.h"

#include <gtest/gtest.h>

#include "calc/unicode.h"

namespace nenrix::cli {
namespace {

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
