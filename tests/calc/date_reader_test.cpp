// The free-text reader that ReadDateText tries first: the forms Japanese
// users type, era dates, and what it leaves to the later steps.
#include <string>

#include "tests/calc/test_support.h"

namespace nenrix {
namespace {

using testing::FailureText;
using testing::FixedToday;
using testing::kNoConversion;
using testing::kOverflow;
using testing::Serial;
using testing::U8;

// A text and the day it must name, shared by the tables of Western, era and eight-digit forms.
struct Reading {
  const char16_t* text;
  int y, m, d;
};

// The fixed date matters to the short forms: "4月1日" takes its year from it, and the two-digit
// years 12 and 80 become 2012 and 1980. Four digits are taken literally, so "0812" is the year
// 812.
TEST(ReadDateText, WesternForms) {
  FixedToday today(2012, 11, 17);
  constexpr Reading kCases[] = {
      {u"2012年10月1日", 2012, 10, 1},
      {u"1980年05月03日", 1980, 5, 3},
      {u"2012/10/1", 2012, 10, 1},
      {u"2012/10/01", 2012, 10, 1},
      {u"2012-10-01", 2012, 10, 1},
      {u"2012.10.1", 2012, 10, 1},
      {u"２０１２年１０月１日", 2012, 10, 1},
      {u"２０１２／１０／１", 2012, 10, 1},
      {u"２０１２－１０－０１", 2012, 10, 1},
      {u"2012 年 10 月 1 日", 2012, 10, 1},
      {u"　2012年10月1日　", 2012, 10, 1},
      {u"2012 - 10 - 1", 2012, 10, 1},
      {u"0812年3月4日", 812, 3, 4},
      {u"0001-01-01", 1, 1, 1},
      {u"9999年12月31日", 9999, 12, 31},
      {u"2012年2月29日", 2012, 2, 29},
      {u"12年10月1日", 2012, 10, 1},
      {u"80-10-1", 1980, 10, 1},
      {u"4月1日", 2012, 4, 1},
      {u"１２月３１日", 2012, 12, 31},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ReadDateText(c.text), Serial(c.y, c.m, c.d)) << U8(c.text);
  }
}

// The era's first year is year 1, also written 元, so 昭和55 is 1925 + 55 = 1980 and 令和7981 is 2018 +
// 7981 = 9999. The letters work in either case and in full width.
TEST(ReadDateText, EraForms) {
  FixedToday today(2012, 11, 17);
  constexpr Reading kCases[] = {
      {u"昭和55年5月3日", 1980, 5, 3},
      {u"令和元年5月1日", 2019, 5, 1},
      {u"平成1年1月8日", 1989, 1, 8},
      {u"平成元年1月8日", 1989, 1, 8},
      {u"昭和64年1月7日", 1989, 1, 7},
      {u"明治1年1月1日", 1868, 1, 1},
      {u"明治45年7月29日", 1912, 7, 29},
      {u"大正1年7月30日", 1912, 7, 30},
      {u"大正15年12月24日", 1926, 12, 24},
      {u"平成31年4月30日", 2019, 4, 30},
      {u"令和7981年12月31日", 9999, 12, 31},
      {u"昭和 55 年 5 月 3 日", 1980, 5, 3},
      {u"昭和５５年５月３日", 1980, 5, 3},
      {u"S55.5.3", 1980, 5, 3},
      {u"s55.5.3", 1980, 5, 3},
      {u"H2/1/1", 1990, 1, 1},
      {u"h2-1-1", 1990, 1, 1},
      {u"R1.5.1", 2019, 5, 1},
      {u"M45.7.29", 1912, 7, 29},
      {u"T15.12.24", 1926, 12, 24},
      {u"Ｓ５５．５．３", 1980, 5, 3},
      {u"ｈ２／１／１", 1990, 1, 1},
      {u"S 55 . 5 . 3", 1980, 5, 3},
      {u"昭和55/5/3", 1980, 5, 3},
      {u"H元.1.8", 1989, 1, 8},
      {u"S5.5.3", 1930, 5, 3},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ReadDateText(c.text), Serial(c.y, c.m, c.d)) << U8(c.text);
  }
}

// An era date must fall inside its own era: S64.1.8 would be 1989-01-08, which is already 平成.
// Mixed separators, a missing 日 and anything after the date are refused as well. "10000年2月30日" is
// here and not among the overflows because no year has that day.
TEST(ReadDateText, TextsThatNameNoDay) {
  FixedToday today(2013, 6, 1);
  constexpr const char16_t* kTexts[] = {
      u"昭和64年1月8日",  // 平成 had begun
      u"平成1年1月7日",   // still 昭和
      u"S64.1.8",        u"明治45年7月30日",
      u"大正1年7月29日", u"令和1年4月30日",
      u"明治0年1月1日",  u"平成100年1月1日",
      u"元年1月1日",     u"2013年2月29日",
      u"2012年13月1日",  u"2012年4月31日",
      u"2012/10-1",      u"2012年10月",
      u"2012年10月1",    u"2012年10月1日(月)",
      u"昭和55年",       u"S55",
      u"X55.5.3",        u"昭55.5.3",
      u"2月30日",        u"S55.5.3.",
      u"10000年2月30日", u"10-1",
      u"2012 10 1",      u"2012年1０月1日日",
  };
  for (const char16_t* text : kTexts) {
    EXPECT_EQ(FailureText([&] { ReadDateText(text); }), kNoConversion) << U8(text);
  }
}

// These days exist in the calendar, but their years fall outside 1 to 9999, and that gives a
// different message from a day that does not exist. R7982 is the year 10000, a leap year, so its
// 29 February is real. The twenty-digit year exceeds 64 bits and must not wrap into a valid one.
TEST(ReadDateText, RealDaysBeyondItsYearsOverflow) {
  FixedToday today(2013, 6, 1);
  constexpr const char16_t* kTexts[] = {
      u"10000年1月1日", u"10000/1/1",        u"99999999999999999999-12-31",
      u"0000/1/1",      u"令和7982年1月1日", u"R7982.2.29",
  };
  for (const char16_t* text : kTexts) {
    EXPECT_EQ(FailureText([&] { ReadDateText(text); }), kOverflow) << U8(text);
  }
}

TEST(ReadDateText, MonthAndDayFollowTheCurrentYear) {
  FixedToday leapYear(2012, 11, 17);
  EXPECT_EQ(ReadDateText(u"2月29日"), Serial(2012, 2, 29));
  // Takes over while the first fixed date is still in scope, so the same "2月29日" that was just
  // read now names no day.
  FixedToday commonYear(2013, 1, 2);
  EXPECT_EQ(ReadDateText(u"1月1日"), Serial(2013, 1, 1));
  EXPECT_EQ(FailureText([] { ReadDateText(u"2月29日"); }), kNoConversion);
}

// Eight digits that name a real day of the years 1000 to 9999 are that day;
// every other number keeps the number form (a day count).
TEST(ReadDateText, EightDigitsNamingADayAreThatDay) {
  FixedToday today(2013, 6, 1);
  constexpr Reading kDays[] = {
      {u"19800503", 1980, 5, 3},   {u"20120229", 2012, 2, 29},        {u"10000101", 1000, 1, 1},
      {u"99991231", 9999, 12, 31}, {u"１９８００５０３", 1980, 5, 3}, {u" 19800503　", 1980, 5, 3},
      {u"20000229", 2000, 2, 29},
  };
  for (const auto& c : kDays) {
    EXPECT_EQ(ReadDateText(c.text), Serial(c.y, c.m, c.d)) << U8(c.text);
  }
  struct Number {
    const char16_t* text;
    double value;
  };
  constexpr Number kNumbers[] = {
      {u"20130229", 20130229},    // no 29 February in 2013
      {u"19801301", 19801301},    // no month 13
      {u"19800500", 19800500},    // no day 0
      {u"09991231", 9991231},     // year below 1000
      {u"00000000", 0},           // 1899-12-30 as a day count
      {u"19000229", 19000229},    // 1900 was no leap year
      {u"1980050", 1980050},      // seven digits
      {u"198005031", 198005031},  // nine digits
      {u"+19800503", 19800503},   // a sign makes it a number
      {u"19800503.0", 19800503},  // so does a decimal separator
      {u"41183", 41183},          // the specified day count stays
  };
  for (const auto& c : kNumbers) EXPECT_EQ(ReadDateText(c.text), c.value) << U8(c.text);
  // An era letter in front or a space inside fits neither the eight-digit form nor the number
  // form, so both texts fail.
  EXPECT_EQ(FailureText([] { ReadDateText(u"S19800503"); }), kNoConversion);
  EXPECT_EQ(FailureText([] { ReadDateText(u"1980 0503"); }), kNoConversion);
}

// The hundred years start 50 before the current one. In 2040, 89 can still be 2089, but 2090 would
// be one year too far, so 90 goes back to 1990.
TEST(ReadDateText, TwoDigitYearsFollowTheCurrentYear) {
  FixedToday today(2040, 1, 1);  // the window runs from 1990 to 2089
  EXPECT_EQ(ReadDateText(u"89年1月1日"), Serial(2089, 1, 1));
  EXPECT_EQ(ReadDateText(u"90-1-1"), Serial(1990, 1, 1));
  EXPECT_EQ(ReadDateText(u"90/1/1"), Serial(1990, 1, 1));
}

}  // namespace
}  // namespace nenrix
