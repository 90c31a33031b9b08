/*
 * Checks the earliest and latest birth days of a person who has a given age on a reference day.
 * The age is typed text and the reference a day count, and both ends of the range are compared as
 * formatted days. BirthDateRangeResult then turns the range into sentences, worded by whether the
 * reference is today or a chosen date. The years are calendar years, unlike the fixed-length ones
 * behind CurrentAge.
 */
#include "tests/calc/test_support.h"

namespace nenrix {
namespace {

using testing::FailureText;
using testing::FixedToday;
using testing::Serial;
using testing::U8;

// The latest birth is the reference less the age in years, and the earliest is one year further
// back plus a day. For 30 on 2012-11-17 that is 1982-11-17 and 1981-11-18. From 29 February the
// day is clamped before the day is added: ten years back gives 2014-02-28, eleven give 2013-02-28
// and so 1 March 2013.
TEST(BirthDateRange, CalendarYearsBeforeTheReference) {
  struct Case {
    const char* name;
    double reference;
    const char16_t* age;
    const char* earliest;
    const char* latest;
  };
  // 16:54:39.839 as a fraction of a day. It must not shift either end of the range.
  const double pickerStart = Serial(2012, 10, 31) + (16 * 3600 + 54 * 60 + 39.839) / 86400;
  const Case kCases[] = {
      {"today", Serial(2012, 11, 17), u"30", "1981年11月18日", "1982年11月17日"},
      {"picker at its start value", pickerStart, u"10", "2001年11月01日", "2002年10月31日"},
      {"age zero", Serial(2012, 11, 17), u"0", "2011年11月18日", "2012年11月17日"},
      {"29 February, common years", Serial(2024, 2, 29), u"10", "2013年03月01日", "2014年02月28日"},
      {"29 February, three years", Serial(2024, 2, 29), u"3", "2020年03月01日", "2021年02月28日"},
      {"1 March", Serial(2024, 3, 1), u"1", "2022年03月02日", "2023年03月01日"},
      {"around a birthday", Serial(2002, 5, 3), u"1", "2000年05月04日", "2001年05月03日"},
      {"leading zero", Serial(2012, 11, 17), u"010", "2001年11月18日", "2002年11月17日"},
      {"oldest possible in 2012", Serial(2012, 11, 17), u"2010", "0001年11月18日",
       "0002年11月17日"},
  };
  for (const auto& c : kCases) {
    const BirthRange range = BirthDateRange(c.age, c.reference);
    EXPECT_EQ(U8(FormatDate(DayPattern, range.earliest)), c.earliest) << c.name;
    EXPECT_EQ(U8(FormatDate(DayPattern, range.latest)), c.latest) << c.name;
  }
}

// Age 2010 is the oldest that works from 2012. For 2011 the latest birth would still fall in year
// 1, but the earliest would need year 0.
TEST(BirthDateRange, FailsOutsideTheSupportedYears) {
  constexpr const char16_t* kAges[] = {u"2011", u"2147483647"};
  for (const char16_t* age : kAges) {
    EXPECT_THROW(BirthDateRange(age, Serial(2012, 11, 17)), Failure) << U8(age);
  }
  EXPECT_EQ(FailureText([] { BirthDateRange(u"", Serial(2012, 11, 17)); }),
            "'''' は整数ではありません");
}

// As with YearMonthAtAge, the sign itself is refused, so "-0" fails too. All four ages give the
// same message, even -7988, which would lead to the year 10000.
TEST(BirthDateRange, RefusesNegativeAges) {
  constexpr const char16_t* kAges[] = {u"-1", u"-0", u"-7988", u"-2147483648"};
  for (const char16_t* age : kAges) {
    EXPECT_EQ(FailureText([&] { BirthDateRange(age, Serial(2012, 11, 17)); }),
              "計算できませんでした。\r\n生年月日が正しく入力されているか確認してください。")
        << U8(age);
  }
}

// The age is repeated as typed, so "010" keeps its zero. A chosen date is named in the answer and
// puts it in the past tense, while today is just 現在.
TEST(BirthDateRange, ResultTexts) {
  FixedToday today(2012, 11, 17);
  const BirthRange now = BirthDateRange(u"30", TodayDate());
  const ResultTexts today30 = BirthDateRangeResult(u"30", RangeReference::Today, TodayDate(), now);
  EXPECT_EQ(U8(today30.caption), "30歳の方の誕生年");
  EXPECT_EQ(U8(today30.heading), "30歳の方の誕生年です。");
  EXPECT_EQ(U8(today30.answer.value()),
            "現在 30歳の方は1981年11月18日から1982年11月17日までの間に生まれました。");

  const double picker = Serial(2012, 10, 31) + 0.7;
  const ResultTexts chosen = BirthDateRangeResult(u"010", RangeReference::ChosenDate, picker,
                                                  BirthDateRange(u"010", picker));
  EXPECT_EQ(U8(chosen.caption), "010歳の方の誕生年");
  EXPECT_EQ(
      U8(chosen.answer.value()),
      "2012年10月31日に 010歳だった方は2001年11月01日から2002年10月31日までの間に生まれました。");
}

}  // namespace
}  // namespace nenrix
