/*
 * Checks the calculations that turn a typed birth date into the age today, the age on a chosen day
 * or the month in which an age is reached, and the sentences made from them. Ages here come from
 * elapsed time divided by a year of fixed length, not from birthdays, so some results change a day
 * away from the birthday. The result texts are given a birth text and a value computed beforehand.
 * Refused input arrives as an exception, and the tests tell a PageWarning from another Failure by
 * its type and its message.
 */
#include <cstdint>

#include "calc/outcome.h"
#include "tests/calc/test_support.h"

namespace nenrix {
namespace {

using testing::FailureText;
using testing::FixedToday;
using testing::kNoConversion;
using testing::kPickerTimeOfDay;
using testing::Serial;
using testing::U8;

// The answer is optional, so its presence is asserted before it is read. That ASSERT leaves this
// helper only; the calling test goes on.
void ExpectTexts(const ResultTexts& texts, const char* caption, const char* heading,
                 const char* answer) {
  EXPECT_EQ(U8(texts.caption), caption);
  EXPECT_EQ(U8(texts.heading), heading);
  ASSERT_TRUE(texts.answer.has_value());
  EXPECT_EQ(U8(*texts.answer), answer);
}

// The entry is read as a date and written anew, so different spellings give one text: S55 is 1925
// + 55, the year 1980.
TEST(BirthText, RendersTheEntryWithItsWeekday) {
  EXPECT_EQ(U8(BirthText(u"1980年05月03日")), "1980年05月03日(土)");
  EXPECT_EQ(U8(BirthText(u"S55.5.3")), "1980年05月03日(土)");
  EXPECT_EQ(FailureText([] { BirthText(u"abc"); }), kNoConversion);
}

// The reference is a day number whose fraction is the time of day; months are those left over
// after the full years.
struct AgeCase {
  const char* name;
  const char16_t* birth;
  double reference;
  int years, months;
};

TEST(CurrentAge, CountsFixedLengthYearsToToday) {
  // The rows agree with a year of 365.25 days: 365 days fall short of one, 366 do not, and 9131
  // days fall short of 25 years, which take 9131.25.
  const AgeCase kCases[] = {
      {"worked example", u"1980年05月03日", Serial(2012, 11, 17), 32, 6},
      {"365 days are not a year", u"2001/5/3", Serial(2002, 5, 3), 0, 11},
      {"366 days are", u"2001/5/3", Serial(2002, 5, 4), 1, 0},
      {"born today", u"2012年11月17日", Serial(2012, 11, 17), 0, 0},
      {"a day before 25 years", u"1999/5/3", Serial(2024, 5, 2), 24, 11},
  };
  for (const auto& c : kCases) {
    const Age age = CurrentAge(c.birth, c.reference);
    EXPECT_EQ(age.years, c.years) << c.name;
    EXPECT_EQ(age.months, c.months) << c.name;
  }
}

TEST(AgeAtDate, ThePickersTimeOfDayCounts) {
  // The same dates as for CurrentAge, but with the time of day added: 365 days and 22:55 are about
  // 365.95 days and pass 365.25, where 365 alone did not. In the last row the birth is later than
  // the reference by hours but on the same day, so it counts as 0 and is not refused.
  const AgeCase kCases[] = {
      {"worked example", u"1980年05月03日", Serial(2012, 9, 5) + kPickerTimeOfDay, 32, 4},
      {"365 days and 22:55 make a year", u"2001/5/3", Serial(2002, 5, 3) + kPickerTimeOfDay, 1, 0},
      {"9131 days and 22:55 reach 25 years", u"1999/5/3", Serial(2024, 5, 2) + kPickerTimeOfDay, 25,
       0},
      {"born on the chosen day", u"2002/5/3", Serial(2002, 5, 3) + kPickerTimeOfDay, 0, 0},
      {"a day count with a time of day on that day", u"37379.99", Serial(2002, 5, 3) + 0.5, 0, 0},
  };
  for (const auto& c : kCases) {
    const Age age = AgeAtDate(c.birth, c.reference);
    EXPECT_EQ(age.years, c.years) << c.name;
    EXPECT_EQ(age.months, c.months) << c.name;
  }
}

// A birth on a later day than the reference is refused with the page's own
// warning, not measured as the mirrored distance.
TEST(AgeAtReference, BirthAfterTheReferenceDayIsAWarning) {
  struct Case {
    const char* name;
    const char16_t* birth;
    double reference;
  };
  // A reference of 0.99 is still the day before the birth, so rounding it up to the next day would
  // lose the warning. A day count too large for a date of four-digit years gives the warning too,
  // not a conversion failure.
  const Case kCases[] = {
      {"the next day", u"2012/11/18", Serial(2012, 11, 17)},
      {"45 days ahead", u"2013/1/1", Serial(2012, 11, 17)},
      {"years ahead", u"2030/1/1", Serial(2012, 11, 17)},
      {"the next day, picker late in the day", u"2012/11/18", Serial(2012, 11, 17) + 0.99},
      {"a day count beyond 9999", u"3000000", Serial(2012, 11, 17)},
  };
  for (const auto& c : kCases) {
    // The two functions share one signature, which lets them stand in one list; both must refuse
    // each case.
    for (const auto& compute : {CurrentAge, AgeAtDate}) {
      try {
        compute(c.birth, c.reference);
        ADD_FAILURE() << c.name << ": no warning";
      } catch (const PageWarning& warning) {
        EXPECT_EQ(U8(warning.message()), "生年月日が基準日より後の日付です。") << c.name;
      }
    }
  }
  // A text that is no date still fails as before, and not as a page warning.
  try {
    // Handlers are tried in order, so the one for PageWarning comes first and a wider one cannot
    // hide which kind was thrown.
    CurrentAge(u"abc", Serial(2012, 11, 17));
    ADD_FAILURE() << "abc was read";
  } catch (const PageWarning&) {
    ADD_FAILURE() << "abc gave the page warning";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(), kNoConversion);
  }
}

TEST(CurrentAge, ResultTexts) {
  FixedToday today(2012, 11, 17);
  const std::u16string birth = BirthText(u"1980年05月03日");
  ExpectTexts(CurrentAgeResult(birth, CurrentAge(u"1980年05月03日", TodayDate())),
              "1980年05月03日(土) 生まれの方の現在の年齢",
              "1980年05月03日(土) 生まれの方の現在の年齢です。",
              "1980年05月03日(土) 生まれの方は、現在32歳6ヶ月です。");
  // A birth today is written out as 0歳0ヶ月 and not left without an answer.
  ExpectTexts(CurrentAgeResult(BirthText(u"2012/11/17"), CurrentAge(u"2012/11/17", TodayDate())),
              "2012年11月17日(土) 生まれの方の現在の年齢",
              "2012年11月17日(土) 生まれの方の現在の年齢です。",
              "2012年11月17日(土) 生まれの方は、現在0歳0ヶ月です。");
}

TEST(AgeAtDate, ResultTexts) {
  // The time of day takes part in the age but must not appear in the texts, which show the date
  // alone.
  const double picker = Serial(2012, 9, 5) + kPickerTimeOfDay;
  ExpectTexts(AgeAtDateResult(u"1980年05月03日(土)", picker, AgeAtDate(u"1980/5/3", picker)),
              "1980年05月03日(土) 生まれの方の2012年09月05日時点の年齢",
              "1980年05月03日(土) 生まれの方の2012年09月05日時点での年齢です。",
              "1980年05月03日(土) 生まれの方は、2012年09月05日時点で32歳4ヶ月でした。");
}

TEST(YearMonthAtAge, StepsYearsThenMonths) {
  struct Case {
    const char* name;
    const char16_t* birth;
    const char16_t* years;
    const char16_t* months;
    const char* month;
  };
  // The month alone is compared. 29 February 2000 plus a year is 28 February 2001, and a month
  // more is in March. From May 1980, 8019 years and 7 months end in December 9999, the last month
  // there is.
  constexpr Case kCases[] = {
      {"worked example", u"1980年05月03日", u"20", u"0", "2000年05月"},
      {"29 February clamps in the years step", u"2000/2/29", u"1", u"1", "2001年03月"},
      {"months above 11", u"1980/5/3", u"0", u"25", "1982年06月"},
      {"the birth month", u"1980/5/3", u"0", u"0", "1980年05月"},
      {"last supported month", u"1980/5/3", u"8019", u"7", "9999年12月"},
      {"leading zeros", u"1980/5/3", u"007", u"0", "1987年05月"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(U8(FormatDate(MonthPattern, YearMonthAtAge(c.birth, c.years, c.months))), c.month)
        << c.name;
  }
}

TEST(YearMonthAtAge, FailsBeyondTheSupportedYears) {
  // With the 8 months added below, 8019 years lands in January 10000, one month past the end.
  constexpr const char16_t* kYears[] = {u"8019", u"2147483647", u"-2147483648", u"-1981"};
  for (const char16_t* years : kYears) {
    EXPECT_THROW(YearMonthAtAge(u"1980/5/3", years, u"8"), Failure) << U8(years);
  }
  EXPECT_THROW(YearMonthAtAge(u"1980/5/3", u"20", u"2147483647"), Failure);
  // One above the largest 32-bit integer, so it fails while the number is read, with another
  // message than 2147483647, which is still read as a number.
  EXPECT_EQ(FailureText([] { YearMonthAtAge(u"1980/5/3", u"2147483648", u"0"); }),
            "''2147483648'' は整数ではありません");
  EXPECT_EQ(FailureText([] { YearMonthAtAge(u"abc", u"1", u"0"); }), kNoConversion);
}

TEST(YearMonthAtAge, RefusesNegativeYearsAndMonths) {
  struct Case {
    const char16_t* years;
    const char16_t* months;
  };
  // Minus zero is refused although its value is 0, so the sign as typed decides and not the
  // number.
  constexpr Case kCases[] = {
      {u"-1", u"0"}, {u"1", u"-5"}, {u"-0", u"0"}, {u"0", u"-0"}, {u"-2147483648", u"0"},
  };
  for (const auto& c : kCases) {
    try {
      YearMonthAtAge(u"1980/5/3", c.years, c.months);
      ADD_FAILURE() << U8(c.years) << " " << U8(c.months) << " was accepted";
    } catch (const PageWarning&) {
      ADD_FAILURE() << "a page warning in place of the guard's";
    } catch (const Failure& failure) {
      EXPECT_EQ(U8(failure.message()),
                "計算できませんでした。\r\n生年月日が正しく入力されているか確認してください。");
    }
  }
}

TEST(YearMonthAtAge, ResultTextsEchoTheTypedNumbers) {
  // The typed texts go on to the sentences unchanged, so 007 and 00 keep their zeros there while
  // the target is reckoned with 7 and 0.
  const TDateTime target = YearMonthAtAge(u"1980/5/3", u"007", u"00");
  ExpectTexts(YearMonthAtAgeResult(u"1980年05月03日(土)", u"007", u"00", target),
              "1980年05月03日(土) 生まれの方の007歳00ヶ月時点での年・月",
              "1980年05月03日(土) 生まれの方の007歳00ヶ月時点の年・月です。",
              "1980年05月03日(土) 生まれの方が、007歳00ヶ月のときの年・月は1987年05月です。");
}

}  // namespace
}  // namespace nenrix
