/*
 * Checks the school history worked out from a birth date and a set of options. EducationLines
 * gives the entries and leavings in order, EducationRowOf turns each into texts, EducationOf adds
 * the heading and throws a PageWarning for a line after 9999, and EducationHistoryPage reads the
 * birth entry and returns either the answer or a warning to show. Most tests compare lines
 * flattened by LineText with literals. The last one compares them with OwnLines, which repeats the
 * computation with its own year arithmetic and era table, so a change of the rules has to be made
 * there as well.
 */
#include "calc/use_cases/education.h"

#include <array>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/calc/test_support.h"

namespace nenrix {
namespace {

using testing::Serial;
using testing::U8;

// A line as "1996 平成8年 4月 小学校 入学".
std::string LineText(const EducationRow& row) {
  // The western year ends in 年, which takes several bytes in UTF-8. Its size is therefore measured
  // rather than assumed to be one. An empty era leaves two blanks in a row, as in "1867  4月".
  std::string western = U8(row.western);
  western.resize(western.size() - std::string("年").size());
  return western + " " + U8(row.era) + " " + U8(row.month) + " " + U8(row.text);
}

// Goes straight from the lines to their row texts without EducationOf, so tests built on it say
// nothing about the heading or the warning.
std::vector<std::string> LinesOf(TDateTime birth, const EducationOptions& options) {
  std::vector<std::string> out;
  for (const EducationLine& line : EducationLines(birth, options)) {
    out.push_back(LineText(EducationRowOf(line)));
  }
  return out;
}

// Shortens the tables: the choice after high school comes first and the rest defaults to none or
// zero.
constexpr EducationOptions Options(AfterHighSchool after, int kindergarten = 0,
                                   GraduateSchool graduate = GraduateSchool::None, int ronin = 0,
                                   int repeat = 0) {
  // EducationOptions is filled by position and starts with the kindergarten years, so the first
  // two arguments change places here.
  return {kindergarten, after, graduate, ronin, repeat};
}

// Compares complete lists, so a missing, extra or misplaced line fails.
TEST(EducationLines, EverySchoolKindInItsOrder) {
  struct Case {
    const char* name;
    int y, m, d;
    EducationOptions options;
    std::vector<std::string> lines;
  };
  // Example for 2000-06-15 with 大学 and a master's course: entry in 2000 + 7 = 2007, then 6, 3, 3,
  // 4 and 2 years lead to 2013, 2016, 2019, 2023 and 2025. Both 3月 and 4月 of 2019 are still 平成31年,
  // as 令和 starts in May. 高等専門学校 takes the place of 高等学校 and lasts five years.
  const Case kCases[] = {
      {"高校まで",
       1990,
       2,
       10,
       Options(AfterHighSchool::None),
       {"1996 平成8年 4月 小学校 入学", "2002 平成14年 3月 小学校 卒業",
        "2002 平成14年 4月 中学校 入学", "2005 平成17年 3月 中学校 卒業",
        "2005 平成17年 4月 高等学校 入学", "2008 平成20年 3月 高等学校 卒業"}},
      {"大学（4年）",
       1990,
       2,
       10,
       Options(AfterHighSchool::University),
       {"1996 平成8年 4月 小学校 入学", "2002 平成14年 3月 小学校 卒業",
        "2002 平成14年 4月 中学校 入学", "2005 平成17年 3月 中学校 卒業",
        "2005 平成17年 4月 高等学校 入学", "2008 平成20年 3月 高等学校 卒業",
        "2008 平成20年 4月 大学 入学", "2012 平成24年 3月 大学 卒業"}},
      {"大学（6年）",
       1990,
       5,
       10,
       Options(AfterHighSchool::University6),
       {"1997 平成9年 4月 小学校 入学", "2003 平成15年 3月 小学校 卒業",
        "2003 平成15年 4月 中学校 入学", "2006 平成18年 3月 中学校 卒業",
        "2006 平成18年 4月 高等学校 入学", "2009 平成21年 3月 高等学校 卒業",
        "2009 平成21年 4月 大学 入学", "2015 平成27年 3月 大学 卒業"}},
      {"短期大学",
       1990,
       5,
       10,
       Options(AfterHighSchool::JuniorCollege),
       {"1997 平成9年 4月 小学校 入学", "2003 平成15年 3月 小学校 卒業",
        "2003 平成15年 4月 中学校 入学", "2006 平成18年 3月 中学校 卒業",
        "2006 平成18年 4月 高等学校 入学", "2009 平成21年 3月 高等学校 卒業",
        "2009 平成21年 4月 短期大学 入学", "2011 平成23年 3月 短期大学 卒業"}},
      {"専門学校（2年）",
       1990,
       5,
       10,
       Options(AfterHighSchool::Vocational2),
       {"1997 平成9年 4月 小学校 入学", "2003 平成15年 3月 小学校 卒業",
        "2003 平成15年 4月 中学校 入学", "2006 平成18年 3月 中学校 卒業",
        "2006 平成18年 4月 高等学校 入学", "2009 平成21年 3月 高等学校 卒業",
        "2009 平成21年 4月 専門学校 入学", "2011 平成23年 3月 専門学校 卒業"}},
      {"専門学校（3年）",
       1990,
       5,
       10,
       Options(AfterHighSchool::Vocational3),
       {"1997 平成9年 4月 小学校 入学", "2003 平成15年 3月 小学校 卒業",
        "2003 平成15年 4月 中学校 入学", "2006 平成18年 3月 中学校 卒業",
        "2006 平成18年 4月 高等学校 入学", "2009 平成21年 3月 高等学校 卒業",
        "2009 平成21年 4月 専門学校 入学", "2012 平成24年 3月 専門学校 卒業"}},
      {"高等専門学校",
       1990,
       5,
       10,
       Options(AfterHighSchool::TechnicalCollege),
       {"1997 平成9年 4月 小学校 入学", "2003 平成15年 3月 小学校 卒業",
        "2003 平成15年 4月 中学校 入学", "2006 平成18年 3月 中学校 卒業",
        "2006 平成18年 4月 高等専門学校 入学", "2011 平成23年 3月 高等専門学校 卒業"}},
      {"大学＋修士",
       2000,
       6,
       15,
       Options(AfterHighSchool::University, 0, GraduateSchool::Master),
       {"2007 平成19年 4月 小学校 入学", "2013 平成25年 3月 小学校 卒業",
        "2013 平成25年 4月 中学校 入学", "2016 平成28年 3月 中学校 卒業",
        "2016 平成28年 4月 高等学校 入学", "2019 平成31年 3月 高等学校 卒業",
        "2019 平成31年 4月 大学 入学", "2023 令和5年 3月 大学 卒業",
        "2023 令和5年 4月 大学院修士課程 入学", "2025 令和7年 3月 大学院修士課程 修了"}},
      {"大学（6年）＋修士と博士",
       2000,
       6,
       15,
       Options(AfterHighSchool::University6, 3, GraduateSchool::Doctor),
       {"2004 平成16年 4月 幼稚園 入園", "2007 平成19年 3月 幼稚園 卒園",
        "2007 平成19年 4月 小学校 入学", "2013 平成25年 3月 小学校 卒業",
        "2013 平成25年 4月 中学校 入学", "2016 平成28年 3月 中学校 卒業",
        "2016 平成28年 4月 高等学校 入学", "2019 平成31年 3月 高等学校 卒業",
        "2019 平成31年 4月 大学 入学", "2025 令和7年 3月 大学 卒業",
        "2025 令和7年 4月 大学院修士課程 入学", "2027 令和9年 3月 大学院修士課程 修了",
        "2027 令和9年 4月 大学院博士課程 入学", "2030 令和12年 3月 大学院博士課程 修了"}},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(LinesOf(Serial(c.y, c.m, c.d), c.options), c.lines) << c.name;
  }
}

// Only the first and the last lines of the list move with an option.
TEST(EducationLines, OptionsMoveTheFirstOrTheLastLines) {
  // Only the number of lines, the first and the last two are compared, as these are where an
  // option shows.
  struct Case {
    const char* name;
    EducationOptions options;
    std::size_t count;
    std::string first, last;
    std::string beforeLast;  // the last line but one
  };
  // 浪人 delays the school after 高等学校 and all that follows, while 留年 moves only the final line. For
  // 専門学校 with one year of 浪人 and two of 留年, 2008 + 1 = 2009 is the entry and 2009 + 3 + 2 = 2014
  // the end. For the doctoral row, 2009 + 4 + 2 = 2015 is the entry to the last course and 2015 +
  // 3 + 1 = 2019 its end.
  const Case kCases[] = {
      {"1年保育", Options(AfterHighSchool::None, 1), 8, "1995 平成7年 4月 幼稚園 入園",
       "2008 平成20年 3月 高等学校 卒業", "2005 平成17年 4月 高等学校 入学"},
      {"2年保育", Options(AfterHighSchool::None, 2), 8, "1994 平成6年 4月 幼稚園 入園",
       "2008 平成20年 3月 高等学校 卒業", "2005 平成17年 4月 高等学校 入学"},
      {"3年保育", Options(AfterHighSchool::None, 3), 8, "1993 平成5年 4月 幼稚園 入園",
       "2008 平成20年 3月 高等学校 卒業", "2005 平成17年 4月 高等学校 入学"},
      {"浪人 2年", Options(AfterHighSchool::University, 0, GraduateSchool::None, 2), 8,
       "1996 平成8年 4月 小学校 入学", "2014 平成26年 3月 大学 卒業",
       "2010 平成22年 4月 大学 入学"},
      {"浪人 9年 短期大学", Options(AfterHighSchool::JuniorCollege, 0, GraduateSchool::None, 9), 8,
       "1996 平成8年 4月 小学校 入学", "2019 平成31年 3月 短期大学 卒業",
       "2017 平成29年 4月 短期大学 入学"},
      {"留年 高等学校", Options(AfterHighSchool::None, 0, GraduateSchool::None, 0, 1), 6,
       "1996 平成8年 4月 小学校 入学", "2009 平成21年 3月 高等学校 卒業",
       "2005 平成17年 4月 高等学校 入学"},
      {"留年 高等専門学校",
       Options(AfterHighSchool::TechnicalCollege, 0, GraduateSchool::None, 0, 9), 6,
       "1996 平成8年 4月 小学校 入学", "2019 平成31年 3月 高等専門学校 卒業",
       "2005 平成17年 4月 高等専門学校 入学"},
      {"留年 専門学校", Options(AfterHighSchool::Vocational3, 0, GraduateSchool::None, 1, 2), 8,
       "1996 平成8年 4月 小学校 入学", "2014 平成26年 3月 専門学校 卒業",
       "2009 平成21年 4月 専門学校 入学"},
      {"留年 博士課程", Options(AfterHighSchool::University, 0, GraduateSchool::Doctor, 1, 1), 12,
       "1996 平成8年 4月 小学校 入学", "2019 平成31年 3月 大学院博士課程 修了",
       "2015 平成27年 4月 大学院博士課程 入学"},
      // 浪人 without a school after 高等学校 and 大学院 without 大学 count for nothing.
      {"浪人 高校まで", Options(AfterHighSchool::None, 0, GraduateSchool::Doctor, 5), 6,
       "1996 平成8年 4月 小学校 入学", "2008 平成20年 3月 高等学校 卒業",
       "2005 平成17年 4月 高等学校 入学"},
      {"大学院 短期大学", Options(AfterHighSchool::JuniorCollege, 0, GraduateSchool::Master), 8,
       "1996 平成8年 4月 小学校 入学", "2010 平成22年 3月 短期大学 卒業",
       "2008 平成20年 4月 短期大学 入学"},
      {"浪人 高等専門学校",
       Options(AfterHighSchool::TechnicalCollege, 0, GraduateSchool::Master, 3), 6,
       "1996 平成8年 4月 小学校 入学", "2010 平成22年 3月 高等専門学校 卒業",
       "2005 平成17年 4月 高等専門学校 入学"},
  };
  for (const Case& c : kCases) {
    const std::vector<std::string> lines = LinesOf(Serial(1990, 2, 10), c.options);
    // Ends the test on a wrong count, since the index of the last line but one below relies on the
    // list having at least two lines.
    ASSERT_EQ(lines.size(), c.count) << c.name;
    EXPECT_EQ(lines.front(), c.first) << c.name;
    EXPECT_EQ(lines.back(), c.last) << c.name;
    EXPECT_EQ(lines[lines.size() - 2], c.beforeLast) << c.name;
  }
  // 卒園 falls in March of the year of entry to 小学校, however many years of 幼稚園 were chosen.
  EXPECT_EQ(LinesOf(Serial(1990, 2, 10), Options(AfterHighSchool::None, 2))[1],
            "1996 平成8年 3月 幼稚園 卒園");
  const std::vector<std::string> ronin = LinesOf(
      Serial(2000, 6, 15), Options(AfterHighSchool::University, 0, GraduateSchool::Master, 1));
  // Six lines for the three schools up to 高等学校 come first, so 大学 is at 6 and 7. 高等学校 ends in 2019
  // and the year of 浪人 puts the entry in 2020.
  EXPECT_EQ(ronin[6], "2020 令和2年 4月 大学 入学");
  EXPECT_EQ(ronin[7], "2024 令和6年 3月 大学 卒業");
}

// A child born up to 1 April enters in the year of birth plus 6, one born from 2 April on in the
// year plus 7: 1990-04-01 gives 1996 and 1990-04-02 gives 1997. The year is a plain number and may
// pass 9999, as 10006 shows.
TEST(ElementarySchoolEntryYear, BothSidesOfTheFirstOfApril) {
  struct Case {
    int y, m, d;
    int entry;
  };
  constexpr Case kCases[] = {
      {1990, 1, 1, 1996},  {1990, 4, 1, 1996},  {1990, 4, 2, 1997}, {1989, 12, 31, 1996},
      {1988, 2, 29, 1994}, {1982, 12, 1, 1989}, {1, 1, 1, 7},       {9999, 12, 31, 10006},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ElementarySchoolEntryYear(Serial(c.y, c.m, c.d)), c.entry)
        << c.y << "-" << c.m << "-" << c.d;
  }
  // The year agrees with the entry date of the 在籍年 list wherever it has one.
  for (const auto& c : kCases) {
    // For these births the entry date would lie after 9999-12-31, where DecodeDate fails.
    if (c.y > 9990) continue;
    const TDateTime birth = Serial(c.y, c.m, c.d);
    EXPECT_EQ(ElementarySchoolEntryYear(birth), DecodeDate(SchoolEntryDate(birth)).year);
  }
}

// The 1st of the month decides. 平成 starts on 1989-01-08, so January 1989 is still 昭和64年, and 昭和
// starts on 1926-12-25, so its first month here is January 1927, already 昭和2年. An era's first year
// is written 元年, not 1年.
TEST(EducationEraText, TheEraOfTheFirstOfTheMonthWithGannen) {
  struct Case {
    int year, month;
    const char* era;
  };
  constexpr Case kCases[] = {
      {1867, 12, ""},          {1868, 1, "明治元年"},  {1868, 4, "明治元年"}, {1869, 3, "明治2年"},
      {1912, 4, "明治45年"},   {1912, 7, "明治45年"},  {1912, 8, "大正元年"}, {1913, 3, "大正2年"},
      {1926, 4, "大正15年"},   {1926, 12, "大正15年"}, {1927, 1, "昭和2年"},  {1927, 3, "昭和2年"},
      {1989, 1, "昭和64年"},   {1989, 2, "平成元年"},  {1989, 3, "平成元年"}, {1989, 4, "平成元年"},
      {2019, 3, "平成31年"},   {2019, 4, "平成31年"},  {2019, 5, "令和元年"}, {2020, 3, "令和2年"},
      {9999, 3, "令和7981年"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(U8(EducationEraText(c.year, c.month)), c.era) << c.year << "-" << c.month;
  }
}

TEST(EducationLines, EntriesInTheYearsOfAnEraChange) {
  struct Case {
    int y, m, d;
    std::size_t line;
    const char* text;
  };
  // The line index selects which line to compare: for 1856-06-01 the entry in 1863 has no era,
  // while the leaving in 1869 is 明治2年.
  constexpr Case kCases[] = {
      {1982, 12, 1, 0, "1989 平成元年 4月 小学校 入学"},
      {1983, 1, 5, 0, "1989 平成元年 4月 小学校 入学"},
      {2012, 5, 1, 0, "2019 平成31年 4月 小学校 入学"},
      {2012, 12, 31, 0, "2019 平成31年 4月 小学校 入学"},
      {2013, 4, 1, 0, "2019 平成31年 4月 小学校 入学"},
      {1905, 6, 1, 0, "1912 明治45年 4月 小学校 入学"},
      {1919, 6, 1, 0, "1926 大正15年 4月 小学校 入学"},
      {1861, 6, 1, 0, "1868 明治元年 4月 小学校 入学"},
      {1861, 1, 1, 0, "1867  4月 小学校 入学"},
      {1856, 6, 1, 1, "1869 明治2年 3月 小学校 卒業"},
      {1856, 6, 1, 0, "1863  4月 小学校 入学"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(LinesOf(Serial(c.y, c.m, c.d), {})[c.line], c.text)
        << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(EducationTexts, TsvAndCsvWithTheirHeaderLines) {
  const EducationAnswer answer =
      EducationOf(Serial(1990, 2, 10), Options(AfterHighSchool::None, 2));
  // The first two rows are the entry to and leaving of 幼稚園, which the two chosen years put at the
  // top.
  const std::vector<EducationRow> two(answer.rows.begin(), answer.rows.begin() + 2);
  EXPECT_EQ(U8(EducationTsv(two)),
            "西暦\t和暦\t月\t学歴\n"
            "1994年\t平成6年\t4月\t幼稚園 入園\n"
            "1996年\t平成8年\t3月\t幼稚園 卒園\n");
  // The CSV text ends its lines with a carriage return and a line feed, the TSV text with a line
  // feed alone.
  EXPECT_EQ(U8(EducationCsv(two)),
            "西暦,和暦,月,学歴\r\n"
            "1994年,平成6年,4月,幼稚園 入園\r\n"
            "1996年,平成8年,3月,幼稚園 卒園\r\n");
  // Without rows the header line is still written.
  EXPECT_EQ(U8(EducationCsv({})), "西暦,和暦,月,学歴\r\n");
}

// The heading shows the choices after the ones without effect are dropped: with 高等専門学校 the four
// years of 浪人 become 0年 and the master's course becomes なし. After 専門学校 浪人 counts but 大学院 does not.
// 留年 is shown as given in each row.
TEST(EducationOf, HeadingNamesTheBirthDateAndTheChoicesThatCount) {
  struct Case {
    EducationOptions options;
    const char* heading;
  };
  const Case kCases[] = {
      {Options(AfterHighSchool::University, 2, GraduateSchool::Doctor, 1, 3),
       "生年月日 1990年02月10日(土)　幼稚園 2年保育　進学 大学（4年）　大学院 修士と博士　"
       "浪人 1年　留年 3年"},
      {Options(AfterHighSchool::TechnicalCollege, 0, GraduateSchool::Master, 4, 0),
       "生年月日 1990年02月10日(土)　幼稚園 なし　進学 高等専門学校　大学院 なし　浪人 0年　"
       "留年 0年"},
      {Options(AfterHighSchool::Vocational2, 3, GraduateSchool::Master, 2, 1),
       "生年月日 1990年02月10日(土)　幼稚園 3年保育　進学 専門学校（2年）　大学院 なし　"
       "浪人 2年　留年 1年"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(U8(EducationOf(Serial(1990, 2, 10), c.options).heading), c.heading);
  }
}

TEST(EducationOf, ALineAfter9999IsAWarning) {
  struct Case {
    int y, m, d;
    EducationOptions options;
    bool warns;
  };
  // The rows sit at the limit. 9981-01-01 enters in 9987 and ends 高等学校 12 years later, in 9999;
  // 9981-04-02 enters a year later and ends in 10000. For 9977-04-01 with 大学 the end is 9983 + 12
  // + 4 = 9999, and one year of 留年 passes it.
  const Case kCases[] = {
      {9981, 1, 1, Options(AfterHighSchool::None), false},        // 高等学校 卒業 9999
      {9981, 4, 2, Options(AfterHighSchool::None), true},         // 10000
      {9977, 4, 1, Options(AfterHighSchool::University), false},  // 大学 卒業 9999
      {9977, 4, 1, Options(AfterHighSchool::University, 0, GraduateSchool::None, 0, 1), true},
      {9999, 12, 31, Options(AfterHighSchool::None), true},
  };
  for (const Case& c : kCases) {
    if (c.warns) {
      try {
        EducationOf(Serial(c.y, c.m, c.d), c.options);
        // ADD_FAILURE records the miss and lets the remaining rows run, where FAIL would leave the
        // test.
        ADD_FAILURE() << c.y << " gave no warning";
      } catch (const PageWarning& warning) {
        EXPECT_EQ(warning.message(), kEducationPast9999Text);
      }
    } else {
      const EducationAnswer answer = EducationOf(Serial(c.y, c.m, c.d), c.options);
      // Shows that the accepted row really touches the last permitted year.
      EXPECT_EQ(U8(answer.rows.back().western), "9999年") << c.y;
    }
  }
}

// The accepted ranges are 0 to 3 years of 幼稚園 and 0 to 9 years each of 浪人 and 留年; the values here
// lie just outside. The casts produce enumeration values past the last enumerator, which must be
// refused rather than treated as a default.
TEST(EducationLines, OptionsOutsideTheirRangesAreRefused) {
  const TDateTime birth = Serial(1990, 2, 10);
  EXPECT_THROW(EducationLines(birth, Options(AfterHighSchool::None, 4)), std::out_of_range);
  EXPECT_THROW(EducationLines(birth, Options(AfterHighSchool::None, -1)), std::out_of_range);
  EXPECT_THROW(
      EducationLines(birth, Options(AfterHighSchool::University, 0, GraduateSchool::None, 10)),
      std::out_of_range);
  EXPECT_THROW(
      EducationLines(birth, Options(AfterHighSchool::University, 0, GraduateSchool::None, 0, 10)),
      std::out_of_range);
  EXPECT_THROW(EducationLines(birth, Options(static_cast<AfterHighSchool>(7))), std::out_of_range);
  EXPECT_THROW(GraduateChoiceText(static_cast<GraduateSchool>(3)), std::out_of_range);
}

// The page's use case: the birth entry as the other pages take it, the
// guard's warning of the 在籍年 page, the page's own warning.
TEST(EducationHistoryPage, AnswerOrTheWarningToShow) {
  const EducationOptions university = Options(AfterHighSchool::University);
  // The picker's value carries a time of day, and the answer must be the same as for the bare
  // date.
  const TDateTime picker = Serial(1990, 2, 10) + testing::kPickerTimeOfDay;
  struct Case {
    const char* name;
    BirthEntry birth;
    std::optional<std::u16string> warning;  // absent: the answer of 1990-02-10
  };
  // The typed rows carry a picker date of another year, so using the picker by mistake would
  // change the answer. The picker counts only when the box is empty: an unreadable text gives a
  // warning even though the picker holds a valid day.
  const Case kCases[] = {
      {"typed", {u"1990/2/10", Serial(2000, 1, 1)}, std::nullopt},
      {"era date", {u"平成2年2月10日", Serial(2000, 1, 1)}, std::nullopt},
      {"empty box: the picker", {u"", picker}, std::nullopt},
      {"no date", {u"abc", picker}, std::u16string(kCannotComputeText)},
      {"no such day", {u"1990/2/30", picker}, std::u16string(kCannotComputeText)},
      {"past 9999", {u"9999/1/1", picker}, std::u16string(kEducationPast9999Text)},
  };
  const EducationAnswer expected = EducationOf(Serial(1990, 2, 10), university);
  for (const Case& c : kCases) {
    const Outcome<EducationAnswer> outcome = EducationHistoryPage({c.birth, university});
    if (c.warning) {
      const auto* warning = std::get_if<Warning>(&outcome);
      // Ends the test if the outcome holds the other alternative, so the null pointer is not
      // followed below.
      ASSERT_NE(warning, nullptr) << c.name;
      EXPECT_EQ(U8(warning->caption), "") << c.name;
      EXPECT_EQ(U8(warning->text), U8(*c.warning)) << c.name;
      continue;
    }
    const auto* answer = std::get_if<EducationAnswer>(&outcome);
    ASSERT_NE(answer, nullptr) << c.name;
    EXPECT_EQ(U8(answer->heading), U8(expected.heading)) << c.name;
    EXPECT_EQ(U8(EducationCsv(answer->rows)), U8(EducationCsv(expected.rows))) << c.name;
  }
  // Options out of range leave the page as an exception and not as a warning, even when the birth
  // text cannot be read either.
  EXPECT_THROW(EducationHistoryPage({{u"abc", picker}, Options(AfterHighSchool::None, 4)}),
               std::out_of_range);
}

// --- An independent computation: plain year arithmetic and its own eras. ---

struct OwnEraStart {
  const char* name;
  int year, month, day;
};
// Ordered from the newest era to the oldest, because OwnEra takes the first one that has begun;
// any other order would give wrong eras.
constexpr OwnEraStart kOwnEras[] = {{"令和", 2019, 5, 1},
                                    {"平成", 1989, 1, 8},
                                    {"昭和", 1926, 12, 25},
                                    {"大正", 1912, 7, 30},
                                    {"明治", 1868, 1, 1}};

std::string OwnEra(int year, int month) {
  for (const OwnEraStart& era : kOwnEras) {
    // The 1st of the month is on or after the era's first day.
    if (year * 10000 + month * 100 + 1 >= era.year * 10000 + era.month * 100 + era.day) {
      // The year in which the era starts counts as 1, so 2020 is 2020 - 2019 + 1 = 2.
      const int n = year - era.year + 1;
      return std::string(era.name) + (n == 1 ? "元" : std::to_string(n)) + "年";
    }
  }
  // The date is earlier than the first era, and its text is empty.
  return "";
}

// Works out the expected lines from e, the year of entry to 小学校, by adding the length of each
// school. The steps are collected as numbers first, because 留年 still has to move the last one
// before the texts and eras are made.
std::vector<std::string> OwnLines(int y, int m, int d, const EducationOptions& o) {
  // 1 April still belongs to the earlier school year, 2 April no longer does.
  const bool early = m < 4 || (m == 4 && d == 1);
  const int e = y + (early ? 6 : 7);
  struct Step {
    int year, month;
    std::string text;
  };
  std::vector<Step> steps;
  // Adds both lines of one school: entry in April of from, leaving in March of to. The next school
  // may start in that same year.
  auto school = [&](const std::string& name, int from, int to, const char* in, const char* out) {
    steps.push_back({from, 4, name + " " + in});
    steps.push_back({to, 3, name + " " + out});
  };
  if (o.kindergartenYears > 0) school("幼稚園", e - o.kindergartenYears, e, "入園", "卒園");
  school("小学校", e, e + 6, "入学", "卒業");
  school("中学校", e + 6, e + 9, "入学", "卒業");
  // Stays 0 when no school follows 高等学校, which is how the code below knows to add none.
  int end = 0;
  if (o.afterHigh == AfterHighSchool::TechnicalCollege) {
    school("高等専門学校", e + 9, e + 14, "入学", "卒業");
  } else {
    school("高等学校", e + 9, e + 12, "入学", "卒業");
    // 浪人 is added here only, so it has no effect with 高等専門学校, whose branch does not come this way.
    const int start = e + 12 + o.roninYears;
    switch (o.afterHigh) {
      case AfterHighSchool::University:
        end = start + 4;
        break;
      case AfterHighSchool::University6:
        end = start + 6;
        break;
      case AfterHighSchool::JuniorCollege:
        end = start + 2;
        break;
      case AfterHighSchool::Vocational2:
        end = start + 2;
        break;
      case AfterHighSchool::Vocational3:
        end = start + 3;
        break;
      // AfterHighSchool::None ends up here and leaves end at 0; the name chosen below is then not
      // used.
      default:
        break;
    }
    const char* name =
        o.afterHigh == AfterHighSchool::JuniorCollege ? "短期大学"
        : o.afterHigh == AfterHighSchool::Vocational2 || o.afterHigh == AfterHighSchool::Vocational3
            ? "専門学校"
            : "大学";
    if (end > 0) school(name, start, end, "入学", "卒業");
    const bool university =
        o.afterHigh == AfterHighSchool::University || o.afterHigh == AfterHighSchool::University6;
    // The master's course comes first for both choices, and the doctoral course adds three years
    // after its two.
    if (university && o.graduate != GraduateSchool::None) {
      school("大学院修士課程", end, end + 2, "入学", "修了");
      if (o.graduate == GraduateSchool::Doctor)
        school("大学院博士課程", end + 2, end + 5, "入学", "修了");
    }
  }
  // Moves the last line alone, whichever school it belongs to. There is always one, since 小学校 and
  // 中学校 are added unconditionally.
  steps.back().year += o.repeatYears;
  std::vector<std::string> out;
  for (const Step& s : steps) {
    out.push_back(std::to_string(s.year) + " " + OwnEra(s.year, s.month) + " " +
                  std::to_string(s.month) + "月 " + s.text);
  }
  return out;
}

TEST(EducationLines, EveryBirthDateFrom1900To2100AgreesWithAnIndependentComputation) {
  constexpr AfterHighSchool kAfter[] = {AfterHighSchool::None,
                                        AfterHighSchool::University,
                                        AfterHighSchool::University6,
                                        AfterHighSchool::JuniorCollege,
                                        AfterHighSchool::Vocational2,
                                        AfterHighSchool::Vocational3,
                                        AfterHighSchool::TechnicalCollege};
  int n = 0;
  // n counts the days along with birth and drives the choice of options.
  for (TDateTime birth = Serial(1900, 1, 1); birth <= Serial(2100, 12, 31); ++birth, ++n) {
    const CivilDate date = DecodeDate(birth);
    // The options turn with the day so that every combination meets many dates.
    const EducationOptions options{n % 4, kAfter[n % 7], static_cast<GraduateSchool>(n % 3), n % 10,
                                   (n / 10) % 10};
    // Stops at the first birth date that differs, as one wrong rule would otherwise report
    // thousands of days.
    ASSERT_EQ(LinesOf(birth, options), OwnLines(date.year, date.month, date.day, options))
        << date.year << "-" << date.month << "-" << date.day;
  }
}

}  // namespace
}  // namespace nenrix
