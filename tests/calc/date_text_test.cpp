/*
 * Checks the conversions between serial day numbers and text in both directions, with the reading
 * and writing of integers beside them. Most tests walk a table: Serial builds the day from year,
 * month and day, the function under test runs, and U8 turns its UTF-16 result into UTF-8 for
 * comparison with the literals. Failing calls go through FailureText and are compared with the
 * whole message, so a changed wording breaks these tests. Texts that lack a full year are read
 * relative to the current day, so the tests that use them hold a FixedToday for their whole run.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "tests/calc/test_support.h"

namespace nenrix {
namespace {

using testing::FailureText;
using testing::FixedToday;
using testing::kInvalidOperation;
using testing::kNoConversion;
using testing::Serial;
using testing::U8;

// One expected rendering: the day y-m-d written with pattern must give expected in UTF-8. Both the
// fixed patterns and the token rules use it for their tables.
struct Rendering {
  int y, m, d;
  std::u16string_view pattern;
  const char* expected;
};

// The era rows sit on both sides of a change: 1989-01-07 is still 昭和64 and the next day is 平成1.
// The first year of an era is written as 1 here, while EducationEraText writes 元. Years below 1000
// are padded to four digits, so 812 gives 0812.
TEST(FormatDate, FixedPatterns) {
  constexpr Rendering kCases[] = {
      {2012, 10, 1, DayPattern, "2012年10月01日"},
      {2012, 10, 1, DayWeekdayPattern, "2012年10月01日(月)"},
      {2012, 10, 1, MonthPattern, "2012年10月"},
      {2012, 10, 1, EraYearPattern, "2012年（平成24年）"},
      {2012, 10, 1, MonthDayPattern, "10/01"},
      {2012, 10, 1, YearPattern, "2012"},
      {1980, 5, 3, DayWeekdayPattern, "1980年05月03日(土)"},
      {2012, 10, 7, DayWeekdayPattern, "2012年10月07日(日)"},
      {1989, 1, 7, EraYearPattern, "1989年（昭和64年）"},
      {1989, 1, 8, EraYearPattern, "1989年（平成1年）"},
      {1926, 12, 25, EraYearPattern, "1926年（昭和1年）"},
      {1912, 7, 29, EraYearPattern, "1912年（明治45年）"},
      {2019, 5, 1, EraYearPattern, "2019年（令和1年）"},
      {812, 3, 4, DayPattern, "0812年03月04日"},
      {1, 1, 1, DayWeekdayPattern, "0001年01月01日(月)"},
      {9999, 12, 31, DayWeekdayPattern, "9999年12月31日(金)"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(U8(FormatDate(c.pattern, Serial(c.y, c.m, c.d))), c.expected) << c.expected;
  }
}

// The six fixed patterns take a shortcut; the same pattern followed by an
// empty quoted text goes through the general writer and must give the same
// text, on every day around the eras and on a stride over all supported days.
TEST(FormatDate, FixedPatternsAgreeWithTheGeneralWriter) {
  const std::u16string_view kFixed[] = {DayPattern,     DayWeekdayPattern, MonthPattern,
                                        EraYearPattern, MonthDayPattern,   YearPattern};
  // ASSERT_EQ returns from this lambda only. After a mismatch the remaining patterns of that day
  // are skipped, but the loops below go on with the next day.
  const auto check = [&](TDateTime value) {
    for (const auto pattern : kFixed) {
      const std::u16string general = std::u16string(pattern) + u"''";
      ASSERT_EQ(FormatDate(pattern, value), FormatDate(general, value))
          << U8(pattern) << " " << value;
    }
  };
  // Every single day from before the first era up to 2100, so that each era change is crossed day
  // by day.
  for (TDateTime v = Serial(1860, 1, 1); v <= Serial(2100, 12, 31); v += 1) check(v);
  // 97 leaves a remainder of 6 when divided by 7, so successive steps land on different weekdays
  // and the weekday pattern meets all seven.
  for (TDateTime v = Serial(1, 1, 1); v <= Serial(9999, 12, 31); v += 97) check(v);
  // The stride ends 8 days short of the last supported day, so that day needs its own check.
  check(Serial(9999, 12, 31));
}

TEST(FormatDate, FixedPatternsAgreeWithTheirUpperCaseSpelling) {
  // Letters match in either case, so each upper-case spelling must render
  // exactly as the fixed pattern does, over days spread across the range.
  const std::u16string_view kPairs[][2] = {
      {DayPattern, u"YYYY\"年\"MM\"月\"DD\"日\""},
      {DayWeekdayPattern, u"YYYY\"年\"MM\"月\"DD\"日\"(AAA)"},
      {MonthPattern, u"YYYY\"年\"MM\"月\""},
      {EraYearPattern, u"YYYY\"年（\"GGE\"年）\""},
      {MonthDayPattern, u"MM/DD"},
      {YearPattern, u"yyyy"},
  };
  // The bounds are the serials of 0001-01-01 and 9999-12-31. The step of 997 is no multiple of 7,
  // so the weekday changes from one step to the next.
  for (double serial = -693593; serial <= 2958465; serial += 997) {
    for (const auto& [fixed, spelled] : kPairs) {
      ASSERT_EQ(U8(FormatDate(fixed, serial)), U8(FormatDate(spelled, serial)))
          << U8(fixed) << " " << serial;
    }
  }
}

// EE sets a least width of two digits and never cuts: 2119 is 令和 2119 - 2018 = 101 and is written
// with all three.
TEST(FormatDate, EraYearsOfAHundredAndMoreAreWrittenInFull) {
  EXPECT_EQ(U8(FormatDate(EraYearPattern, Serial(2118, 6, 1))), "2118年（令和100年）");
  EXPECT_EQ(U8(FormatDate(EraYearPattern, Serial(9999, 12, 31))), "9999年（令和7981年）");
  EXPECT_EQ(U8(FormatDate(u"gEE", Serial(2119, 1, 1))), "令和101");
}

// 明治 starts on 1868-01-01, one day later. The era name and era year vanish, but the quoted parts
// of the pattern stay, which leaves the brackets around a lone 年.
TEST(FormatDate, BeforeTheFirstEraTheEraTextsAreEmpty) {
  EXPECT_EQ(U8(FormatDate(EraYearPattern, Serial(1867, 12, 31))), "1867年（年）");
}

// y and yy both give two digits while yyy gives the full year. A quote that is never closed runs
// to the end of the pattern, and the other kind of quote inside it is plain text, so yyyy'mm"dd
// gives 2012mm"dd.
TEST(FormatDate, TokenRules) {
  constexpr Rendering kCases[] = {
      {2012, 3, 4, u"YYYY/MM/DD", "2012/03/04"},
      {2012, 3, 4, u"yYyY", "2012"},
      {2012, 3, 4, u"y-yy-yyy", "12-12-2012"},
      {2012, 3, 4, u"m.d", "3.4"},
      {2012, 3, 4, u"AAA", "日"},
      {2019, 5, 1, u"gg E EE EEE", "令和 1 01 1"},
      {2012, 3, 4, u"'yyyy'\"mm\"", "yyyymm"},
      {2012, 3, 4, u"yyyy\"年", "2012年"},
      {2012, 3, 4, u"yyyy'mm\"dd", "2012mm\"dd"},
      {2012, 3, 4, u"\"\"", ""},
      {2012, 3, 4, u"hh:nn:ss (x)", "hh:nn:ss (x)"},
      // Tokens that no pattern of the program uses are written as typed.
      {2012, 3, 4, u"mmm dddd a aaaa", "mmm dddd a aaaa"},
      {2012, 3, 4, u"", ""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(U8(FormatDate(c.pattern, Serial(c.y, c.m, c.d))), c.expected) << U8(c.pattern);
  }
}

// The fraction is cut, not rounded: 41183.99 stays on 2012-10-01. Before day zero the cut goes
// toward zero, so -1.75 is day -1, 1899-12-29, where rounding down would give the 28th.
TEST(FormatDate, IgnoresTheTimeOfDay) {
  EXPECT_EQ(U8(FormatDate(DayPattern, 41183.99)), "2012年10月01日");
  EXPECT_EQ(U8(FormatDate(DayPattern, -1.75)), "1899年12月29日");
}

// The first two values are one day outside each end of the supported range.
TEST(FormatDate, FailsOutsideTheSupportedDays) {
  constexpr double kValues[] = {-693594, 2958466, 1e300, NAN};
  for (const double value : kValues) {
    EXPECT_EQ(FailureText([&] { FormatDate(DayPattern, value); }), kInvalidOperation) << value;
    EXPECT_EQ(FailureText([&] { ShortDateText(value); }), kInvalidOperation) << value;
  }
}

TEST(ShortDateText, YearFirstWithSlashes) {
  EXPECT_EQ(U8(ShortDateText(Serial(2012, 10, 1))), "2012/10/01");
  EXPECT_EQ(U8(ShortDateText(Serial(812, 3, 4))), "0812/03/04");
}

struct ShortDateCase {
  const char16_t* text;
  int y, m, d;
};

TEST(ReadShortDate, AcceptedForms) {
  // The year 2012 supplies the missing year of 10/01 and makes 02/29 a valid day. It also places
  // two-digit years: 62 becomes 1962 and 61 becomes 2061, so the window runs from 50 years back to
  // 49 years ahead. A year written with three or four digits is taken literally, as 012 for the
  // year 12.
  FixedToday today(2012, 11, 17);
  constexpr ShortDateCase kCases[] = {
      {u"2012/10/1", 2012, 10, 1},       {u"2012/10/01", 2012, 10, 1},
      {u" 2012 / 10 / 1 ", 2012, 10, 1}, {u"2012/10/01/", 2012, 10, 1},
      {u"2012/10/01 / ", 2012, 10, 1},   {u"10/01", 2012, 10, 1},
      {u"12/10/01", 2012, 10, 1},        {u"80/10/01", 1980, 10, 1},
      {u"62/1/1", 1962, 1, 1},           {u"61/1/1", 2061, 1, 1},
      {u"0812/3/4", 812, 3, 4},          {u"012/3/4", 12, 3, 4},
      {u"2012/02/29", 2012, 2, 29},      {u"02/29", 2012, 2, 29},
      {u"9999/12/31", 9999, 12, 31},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ReadShortDate(c.text), Serial(c.y, c.m, c.d)) << U8(c.text);
  }
}

// A closing slash is accepted after a full date but not after month and day alone, so 10/01/ fails
// although 2012/10/01/ is read. Full-width digits are refused as well.
TEST(ReadShortDate, RejectedTexts) {
  // 2013 has no 29 February, which is why 02/29 fails here and is accepted under the 2012 date of
  // the test before.
  FixedToday today(2013, 6, 1);
  constexpr const char16_t* kTexts[] = {
      u"10/01/",      u"2012/10/1x", u"02/29",      u"2013/02/29", u"2012/13/1", u"2012/0/1",
      u"10000/1/1",   u"2012/1/32",  u"2012-10-01", u"",           u"/10/1",     u"2012//1",
      u"2012/10/1/1", u"１０/１",    u"+2012/1/1",  u"2012/10",    u"10",        u"2012 10 1",
  };
  for (const char16_t* text : kTexts) {
    const std::u16string_view view(text);
    EXPECT_EQ(FailureText([&] { ReadShortDate(view); }),
              "''" + U8(view) + "'' は日付ではありません")
        << U8(view);
  }
}

TEST(ReadShortDate, MonthDayTextsReadBackIntoTheCurrentYear) {
  FixedToday today(2013, 6, 1);
  // Only the first element names std::pair. The element type of the list is deduced from it, and
  // the bare braces that follow are converted to that type.
  for (const auto& [m, d] : {std::pair{1, 1}, {4, 1}, {12, 31}, {2, 28}}) {
    EXPECT_EQ(ReadShortDate(FormatDate(MonthDayPattern, Serial(1988, m, d))), Serial(2013, m, d));
  }
  // The text keeps no year, so 29 February of 1988 is looked up in 2013 and fails; it is not moved
  // to the 28th.
  EXPECT_EQ(FailureText([] { ReadShortDate(FormatDate(MonthDayPattern, Serial(1988, 2, 29))); }),
            "''02/29'' は日付ではありません");
}

// No FixedToday is needed, because the year is written with four digits and so is never completed
// from the current day.
TEST(ReadShortDate, RoundTripsShortDateText) {
  for (const double serial : {-693593.0, -1.0, 0.0, 41183.0, 2958465.0}) {
    EXPECT_EQ(ReadShortDate(ShortDateText(serial)), serial) << serial;
  }
}

// Blanks may lead and a sign may follow them, then an optional hexadecimal prefix. Leading zeros
// do not count toward overflow.
TEST(ReadInteger, AcceptedTexts) {
  struct Case {
    const char16_t* text;
    std::int32_t value;
  };
  constexpr Case kCases[] = {
      {u"007", 7},
      {u" 42", 42},
      {u"  -42", -42},
      {u"+5", 5},
      {u"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {u"2147483647", std::numeric_limits<std::int32_t>::max()},
      {u"$1F", 31},
      {u"x1f", 31},
      {u"X10", 16},
      {u"0x10", 16},
      {u"0X7FFFFFFF", std::numeric_limits<std::int32_t>::max()},
      {u"-$80000000", std::numeric_limits<std::int32_t>::min()},
      {u"0000000000000000000012", 12},
  };
  for (const auto& c : kCases) EXPECT_EQ(ReadInteger(c.text), c.value) << U8(c.text);
}

// The limit applies to the signed value: $80000000 is one too large, while -$80000000 is the
// smallest 32-bit integer and is accepted above. The sign has to stand before the prefix, so $-1
// fails.
TEST(ReadInteger, RejectedTexts) {
  constexpr const char16_t* kTexts[] = {
      u"",    u"42 ",  u"2147483648", u"-2147483649", u"99999999999999999999999",
      u"+",   u"-",    u"$",          u"0x",          u"$80000000",
      u"1 2", u"１２", u"元",         u"1.0",         u"1e3",
      u"--1", u"0x1g", u" ",          u"$-1",         u"\t1",
  };
  for (const char16_t* text : kTexts) {
    const std::u16string_view view(text);
    EXPECT_EQ(FailureText([&] { ReadInteger(view); }), "''" + U8(view) + "'' は整数ではありません")
        << U8(view);
  }
  EXPECT_EQ(FailureText([] { ReadInteger(u""); }), "'''' は整数ではありません");
}

TEST(IntegerText, DecimalWithoutGrouping) {
  EXPECT_EQ(U8(IntegerText(0)), "0");
  EXPECT_EQ(U8(IntegerText(-5)), "-5");
  EXPECT_EQ(U8(IntegerText(1234567)), "1234567");
  // The magnitude 2147483648 does not fit in 32 bits, so negating the value before writing its
  // digits would overflow.
  EXPECT_EQ(U8(IntegerText(std::numeric_limits<std::int32_t>::min())), "-2147483648");
  EXPECT_EQ(U8(IntegerText(std::numeric_limits<std::int32_t>::max())), "2147483647");
}

// A text without a year takes 2012 from the fixed day. 41183 is no short date, as it has a single
// part, and is read as a serial. Numbers far off the calendar, such as 1e300, are returned as they
// are; the range is checked by whatever uses them.
TEST(ReadDateText, FallsBackToTheShortDateThenToANumber) {
  FixedToday today(2012, 11, 17);
  struct Case {
    const char16_t* text;
    double value;
  };
  const Case kCases[] = {
      {u"1月1日", Serial(2012, 1, 1)},
      {u"4月1日", Serial(2012, 4, 1)},
      {u"10/1", Serial(2012, 10, 1)},
      {u"2012 / 10 / 1 /", Serial(2012, 10, 1)},
      {u"41183", 41183},
      {u"41183.5", 41183.5},
      {u" -1.25 ", -1.25},
      {u"+4.1183e4", 41183},
      {u".5", 0.5},
      {u"1e300", 1e300},
      {u"-1e300", -1e300},
  };
  for (const auto& c : kCases) EXPECT_EQ(ReadDateText(c.text), c.value) << U8(c.text);
}

// 1e400 is too large for a double and 1e-400 too small, and both are refused rather than turned
// into infinity or zero. The message is the same for each text and does not quote it.
TEST(ReadDateText, FailsWhenNothingReadsTheText) {
  FixedToday today(2013, 6, 1);
  constexpr const char16_t* kTexts[] = {
      u"abc",
      u"",
      u" ",
      u"1e400",
      u"1e-400",
      u"1,5",
      u"2013/2/29",
      u"02/29",
      u"1.2.3e",
      u"e5",
      u"2012年10月1日 12:00",
      u"NaN",
      u"inf",
  };
  for (const char16_t* text : kTexts) {
    EXPECT_EQ(FailureText([&] { ReadDateText(text); }), kNoConversion) << U8(text);
  }
}

TEST(ReadDateText, LaterOperationsFailCleanlyOnHugeNumbers) {
  for (const double value :
       {ReadDateText(u"1e300"), ReadDateText(u"-1e300"), ReadDateText(u"2958466")}) {
    EXPECT_EQ(FailureText([&] { FormatDate(DayPattern, value); }), kInvalidOperation) << value;
    EXPECT_EQ(FailureText([&] { AddMonths(value, 1); }), kInvalidOperation) << value;
  }
  EXPECT_EQ(FailureText([] { AddHours(ReadDateText(u"1e300"), 24); }), kInvalidOperation);
  EXPECT_EQ(FailureText([] { WholeYearsBetween(ReadDateText(u"-1e300"), 0); }), kInvalidOperation);
}

TEST(Failure, CarriesTheMessageInUtf16AndUtf8) {
  try {
    ReadDateText(u"abc");
    // Reached only if the call above returns, since a failure jumps straight to the handler.
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.message(), u"UnicodeString型から Date 型へのバリアント型変換はできません");
    EXPECT_STREQ(failure.what(), kNoConversion);
  }
  // An unpaired surrogate of the text read becomes U+FFFD in the UTF-8 form.
  const std::u16string broken{u'a', char16_t{0xD800}, u'b'};
  // The literal is split after \xBD because the next letter, b, is a hexadecimal digit and would
  // be read as part of the escape.
  EXPECT_EQ(FailureText([&] { ReadInteger(broken); }),
            "''a\xEF\xBF\xBD"
            "b'' は整数ではありません");
  // A complete surrogate pair, in contrast, is kept as one character.
  EXPECT_EQ(FailureText([] { ReadInteger(u"😀"); }), "''😀'' は整数ではありません");
}

}  // namespace
}  // namespace nenrix
