/*
 * Checks which births count as early, on which date school entry falls, and the twelve rows of
 * grade and period that follow from it. A birth serial goes through SchoolEntryDate, whose result
 * SchoolYearRow turns into one row at a time; TableOf joins the two steps for the tests of whole
 * tables. Expected texts are compared as UTF-8, and the literal table for a birth on 10 February
 * 1990 also serves the label, cohort and list tests, so an edit there reaches several tests.
 */
#include <array>
#include <stdexcept>
#include <string>

#include "tests/calc/test_support.h"

namespace nenrix {
namespace {

using testing::FixedToday;
using testing::Serial;
using testing::U8;

TEST(IsEarlyBirth, FirstOfJanuaryToFirstOfApril) {
  struct Case {
    const char* name;
    int y, m, d;
    bool early;
  };
  constexpr Case kCases[] = {
      {"1 January", 1990, 1, 1, true},    {"1 April", 1990, 4, 1, true},
      {"10 February", 1990, 2, 10, true}, {"31 March", 1990, 3, 31, true},
      {"2 April", 1990, 4, 2, false},     {"31 December", 1989, 12, 31, false},
      {"10 May", 1990, 5, 10, false},     {"29 February", 1988, 2, 29, true},
  };
  // The comparison runs in the current year; a common and a leap year alike.
  for (const int year : {2013, 2012}) {
    // Built inside the loop, so each pass restores the previous date source before the next year
    // is set.
    FixedToday today(year, 6, 1);
    for (const auto& c : kCases) {
      EXPECT_EQ(IsEarlyBirth(Serial(c.y, c.m, c.d)), c.early) << c.name << " in " << year;
    }
  }
}

// The clock may turn over New Year while the rule runs; the answer must not
// mix two years (a source that moves a year on at every read shows it).
TEST(IsEarlyBirth, AClockTurningOverNewYearChangesNothing) {
  int reads = 0;
  const LocalDateSource previous = SetLocalDateSource([&reads] {
    // Reads 0 and 1 give 31 December 2012 and 1 January 2013. A rule that took its year from one
    // and its limits from the other would compare dates of different years.
    const int n = reads++;
    // 31 December of one year, then 1 January of the next, and so on.
    return n % 2 == 0 ? CivilDate{2012 + n / 2, 12, 31} : CivilDate{2013 + n / 2, 1, 1};
  });
  EXPECT_TRUE(IsEarlyBirth(Serial(1990, 2, 10)));
  EXPECT_TRUE(IsEarlyBirth(Serial(1990, 4, 1)));
  EXPECT_TRUE(IsEarlyBirth(Serial(1988, 2, 29)));
  EXPECT_FALSE(IsEarlyBirth(Serial(1990, 4, 2)));
  EXPECT_FALSE(IsEarlyBirth(Serial(1989, 12, 31)));
  // The source holds a reference to the local counter, so it must be replaced before this test
  // returns. The checks above are EXPECT, which lets a failed one still reach this line.
  SetLocalDateSource(previous);
}

TEST(SchoolEntryDate, SixOrSevenYearsAfterBirth) {
  struct Case {
    int y, m, d;
    int ey, em, ed;
  };
  // An early birth enters six years later, others seven: 1 April 1990 gives 1996, 2 April 1990
  // gives 1997. 29 February 1988 lands in the common year 1994 and falls back to the 28th.
  constexpr Case kCases[] = {
      {1990, 2, 10, 1996, 2, 10}, {1990, 5, 10, 1997, 5, 10}, {1989, 12, 31, 1996, 12, 31},
      {1990, 4, 1, 1996, 4, 1},   {1988, 2, 29, 1994, 2, 28}, {1990, 4, 2, 1997, 4, 2},
  };
  FixedToday today(2013, 6, 1);
  for (const auto& c : kCases) {
    EXPECT_EQ(SchoolEntryDate(Serial(c.y, c.m, c.d)), Serial(c.ey, c.em, c.ed))
        << c.y << "-" << c.m << "-" << c.d;
  }
}

constexpr std::array<std::array<const char*, 2>, 12> kTableOf1990February10 = {{
    {"小学1年", "1996年（平成8年）4月～1997年（平成9年）3月"},
    {"小学2年", "1997年（平成9年）4月～1998年（平成10年）3月"},
    {"小学3年", "1998年（平成10年）4月～1999年（平成11年）3月"},
    {"小学4年", "1999年（平成11年）4月～2000年（平成12年）3月"},
    {"小学5年", "2000年（平成12年）4月～2001年（平成13年）3月"},
    {"小学6年", "2001年（平成13年）4月～2002年（平成14年）3月"},
    {"中学1年", "2002年（平成14年）4月～2003年（平成15年）3月"},
    {"中学2年", "2003年（平成15年）4月～2004年（平成16年）3月"},
    {"中学3年", "2004年（平成16年）4月～2005年（平成17年）3月"},
    {"高校1年", "2005年（平成17年）4月～2006年（平成18年）3月"},
    {"高校2年", "2006年（平成18年）4月～2007年（平成19年）3月"},
    {"高校3年", "2007年（平成19年）4月～2008年（平成20年）3月"},
}};

// Row k is stored at index k - 1. A failure in one row leaves through the caller, so no
// half-filled grid is returned.
SchoolGridTexts TableOf(double birth) {
  SchoolGridTexts rows;
  const TDateTime entry = SchoolEntryDate(birth);
  for (int k = 1; k <= 12; ++k) rows[static_cast<std::size_t>(k - 1)] = SchoolYearRow(entry, k);
  return rows;
}

TEST(SchoolYearRow, TwelveSchoolYears) {
  FixedToday today(2013, 6, 1);
  const SchoolGridTexts rows = TableOf(Serial(1990, 2, 10));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(U8(rows[i].gradeLabel), kTableOf1990February10[i][0]) << i;
    EXPECT_EQ(U8(rows[i].periodText), kTableOf1990February10[i][1]) << i;
  }
}

TEST(SchoolGradeLabel, NamesTheRowWithoutAnyDate) {
  for (int k = 1; k <= 12; ++k)
    EXPECT_EQ(U8(SchoolGradeLabel(k)), kTableOf1990February10[static_cast<std::size_t>(k - 1)][0])
        << k;
  EXPECT_THROW(SchoolGradeLabel(0), std::out_of_range);
  EXPECT_THROW(SchoolGradeLabel(13), std::out_of_range);
}

TEST(SchoolYearRow, ARegularBirthStartsAYearLater) {
  FixedToday today(2013, 6, 1);
  const SchoolGridTexts rows = TableOf(Serial(1990, 5, 10));
  // 10 May 1990 enters in 1997, and the row at index 6 starts six years on, in 2003.
  EXPECT_EQ(U8(rows[0].periodText), "1997年（平成9年）4月～1998年（平成10年）3月");
  EXPECT_EQ(U8(rows[6].periodText), "2003年（平成15年）4月～2004年（平成16年）3月");
  EXPECT_EQ(U8(rows[11].periodText), "2008年（平成20年）4月～2009年（平成21年）3月");
  // The entry date here is 28 February 1994, yet the row starts in April 1994: only the year of
  // the entry date counts.
  EXPECT_EQ(U8(TableOf(Serial(1988, 2, 29))[0].periodText),
            "1994年（平成6年）4月～1995年（平成7年）3月");
}

TEST(SchoolYearRow, OneCohortSharesOneTable) {
  FixedToday today(2013, 6, 1);
  const double first = Serial(1989, 4, 2);
  const double last = Serial(1990, 4, 1);
  // Serials count whole days, so each step is the next birthday. Births of 1989 add seven years
  // and those of 1990 up to 1 April add six, and both reach 1996.
  for (double birth = first; birth <= last; ++birth) {
    const SchoolGridTexts rows = TableOf(birth);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      ASSERT_EQ(U8(rows[i].periodText), kTableOf1990February10[i][1])
          << U8(FormatDate(DayPattern, birth)) << " row " << i + 1;
    }
  }
  EXPECT_NE(U8(TableOf(last + 1)[0].periodText), kTableOf1990February10[0][1]);
}

// In a year of an era change each year text takes the era of the month it
// names, whatever the birth's month and day.
TEST(SchoolYearRow, EraOfTheNamedMonthAtEachEraChange) {
  struct Case {
    int y, m, d;
    std::size_t row;
    const char* period;
  };
  // Several births put the entry date itself after the era change: 1 August 1905 enters on 1
  // August 1912, already 大正, while April 1912 is still 明治45年. April 1867 comes before the first
  // era known here, so its era text stays empty.
  constexpr Case kCases[] = {
      {1860, 6, 1, 0, "1867年（年）4月～1868年（明治1年）3月"},
      {1861, 6, 1, 0, "1868年（明治1年）4月～1869年（明治2年）3月"},
      {1905, 8, 1, 0, "1912年（明治45年）4月～1913年（大正2年）3月"},
      {1905, 1, 1, 0, "1911年（明治44年）4月～1912年（明治45年）3月"},
      {1919, 12, 25, 0, "1926年（大正15年）4月～1927年（昭和2年）3月"},
      {1918, 12, 25, 0, "1925年（大正14年）4月～1926年（大正15年）3月"},
      {1983, 1, 5, 0, "1989年（平成1年）4月～1990年（平成2年）3月"},
      {1982, 1, 5, 0, "1988年（昭和63年）4月～1989年（平成1年）3月"},
      {1976, 1, 5, 6, "1988年（昭和63年）4月～1989年（平成1年）3月"},
      {2012, 5, 1, 0, "2019年（平成31年）4月～2020年（令和2年）3月"},
      {2012, 12, 31, 0, "2019年（平成31年）4月～2020年（令和2年）3月"},
      {2012, 1, 5, 1, "2019年（平成31年）4月～2020年（令和2年）3月"},
      {2011, 5, 1, 0, "2018年（平成30年）4月～2019年（平成31年）3月"},
      {2008, 6, 1, 3, "2018年（平成30年）4月～2019年（平成31年）3月"},
  };
  FixedToday today(2013, 6, 1);
  for (const Case& c : kCases) {
    EXPECT_EQ(U8(TableOf(Serial(c.y, c.m, c.d))[c.row].periodText), c.period)
        << c.y << "-" << c.m << "-" << c.d << " row " << c.row + 1;
  }
}

TEST(SchoolYearRow, FailsWhenTheLastRowEndsAfter9999) {
  FixedToday today(2013, 6, 1);
  EXPECT_EQ(U8(TableOf(Serial(9981, 1, 1))[11].periodText),
            "9998年（令和7980年）4月～9999年（令和7981年）3月");
  // An early birth of 9982 enters in 9988. Row 11 ends in March 9999, while row 12 would need
  // March 10000.
  const TDateTime earlyEntry = SchoolEntryDate(Serial(9982, 1, 1));
  EXPECT_NO_THROW(SchoolYearRow(earlyEntry, 11));
  EXPECT_THROW(SchoolYearRow(earlyEntry, 12), Failure);
  EXPECT_THROW(SchoolYearRow(SchoolEntryDate(Serial(9981, 5, 1)), 12), Failure);
  EXPECT_THROW(SchoolYearRow(earlyEntry, 0), std::out_of_range);
  EXPECT_THROW(SchoolYearRow(earlyEntry, 13), std::out_of_range);
}

TEST(SchoolListText, TwelveLinesOfLabelEllipsisPeriod) {
  FixedToday today(2013, 6, 1);
  const std::u16string text = SchoolListText(TableOf(Serial(1990, 2, 10)));
  std::string expected;
  for (const auto& [label, period] : kTableOf1990February10) {
    expected += std::string(label) + "…" + period + "\r\n";
  }
  EXPECT_EQ(U8(text), expected);
  // An empty grid still yields twelve lines. The ellipsis takes three UTF-8 bytes and the line end
  // two, which is the 5 used below.
  EXPECT_EQ(U8(SchoolListText(SchoolGridTexts{})).size(), 12 * std::string("…\r\n").size());
  EXPECT_EQ(U8(SchoolListText(SchoolGridTexts{})).substr(0, 5), "…\r\n");
}

}  // namespace
}  // namespace nenrix
