/*
 * Checks the facts shown about one birth date: sign, ages, days lived, next birthday, 厄年, 長寿祝い,
 * grade and the days on which ages are reached in law. Small functions are tested by tables, and
 * the calendar age and next birthday against a day-by-day walk that uses its own calendar rules.
 * BirthdayFactsOf takes the typed birth with the picker's date, and the present moment; it returns
 * either the facts or a Warning as a value, so the helpers Rows and Value first look which of the
 * two it is. Age here changes on the birthday itself.
 */
#include "calc/use_cases/birthday.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tests/calc/test_support.h"

namespace nenrix {
namespace {

using testing::Serial;
using testing::U8;

TEST(ZodiacSign, EachSignFromItsFirstDayToItsLast) {
  struct Case {
    int month, day;
    const char* sign;
  };
  // A sign appears with its first and last day, so a border moved by one day fails. やぎ座 runs over
  // the turn of the year, from 22 December to 19 January, and so stands at both ends of the table.
  constexpr Case kCases[] = {
      {1, 1, "やぎ座"},       {1, 19, "やぎ座"},    {1, 20, "みずがめ座"}, {2, 18, "みずがめ座"},
      {2, 19, "うお座"},      {2, 29, "うお座"},    {3, 20, "うお座"},     {3, 21, "おひつじ座"},
      {4, 19, "おひつじ座"},  {4, 20, "おうし座"},  {5, 20, "おうし座"},   {5, 21, "ふたご座"},
      {6, 21, "ふたご座"},    {6, 22, "かに座"},    {7, 22, "かに座"},     {7, 23, "しし座"},
      {8, 22, "しし座"},      {8, 23, "おとめ座"},  {9, 22, "おとめ座"},   {9, 23, "てんびん座"},
      {10, 23, "てんびん座"}, {10, 24, "さそり座"}, {11, 22, "さそり座"},  {11, 23, "いて座"},
      {12, 21, "いて座"},     {12, 22, "やぎ座"},   {12, 31, "やぎ座"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(U8(ZodiacSign(c.month, c.day)), c.sign) << c.month << "/" << c.day;
  }
}

TEST(WithThousandsSeparators, GroupsOfThreeFromTheRight) {
  struct Case {
    std::int64_t n;
    const char* text;
  };
  // 999 and 1000 lie on either side of the first comma; 100000 fills its groups exactly and must
  // not begin with one.
  constexpr Case kCases[] = {{0, "0"},          {999, "999"},        {1000, "1,000"},
                             {17028, "17,028"}, {100000, "100,000"}, {1234567, "1,234,567"}};
  for (const Case& c : kCases) EXPECT_EQ(U8(WithThousandsSeparators(c.n)), c.text) << c.n;
}

// The calendar day after `d`, by the rules of the Gregorian calendar written
// out here, apart from the core's.
CivilDate NextDay(CivilDate d) {
  // A year divisible by 100 is a leap year only if 400 divides it too, so 2000 is one and 2100 is
  // not.
  const bool leap = d.year % 4 == 0 && (d.year % 100 != 0 || d.year % 400 == 0);
  const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The date is a copy, so the caller's stays as it was. 31 December 1999 becomes day 32, then day
  // 1 of month 13, then 1 January 2000.
  if (++d.day > lengths[d.month - 1]) {
    d.day = 1;
    if (++d.month > 12) {
      d.month = 1;
      ++d.year;
    }
  }
  return d;
}

// Every birth day of 1999 to 2005 against every later day up to 2009: the age
// counted by walking the days one by one (one year more on each return of the
// birth's month and day, and on 1 March of a common year for a birth on
// 29 February), and the next birthday as the first such day from the
// reference on.
TEST(CalendarAge, SweepAgainstWalkingTheDays) {
  const CivilDate lastBirth{2005, 12, 31};
  const CivilDate lastDay{2009, 12, 31};
  for (CivilDate birth{1999, 1, 1}; birth <= lastBirth; birth = NextDay(birth)) {
    const bool leapDayBirth = birth.month == 2 && birth.day == 29;
    // Three lists in step: index i is the day i days after the birth, with the age on it and
    // whether it is a birthday.
    std::vector<CivilDate> days;
    std::vector<int> ages;
    std::vector<bool> birthdays;
    // The walk begins on the day of birth, which counts as a birthday below and raises this to 0.
    int age = -1;
    for (CivilDate d = birth; d <= lastDay; d = NextDay(d)) {
      const bool sameDay = d.month == birth.month && d.day == birth.day;
      // In a common year 28 February is followed by March, and 1 March then takes the place of the
      // 29th. In a leap year the 29th itself counts, so 1 March must not add a second year.
      const bool leapDayStandIn =
          leapDayBirth && d.month == 3 && d.day == 1 && NextDay({d.year, 2, 28}).month == 3;
      const bool birthday = sameDay || leapDayStandIn;
      if (birthday) ++age;
      days.push_back(d);
      ages.push_back(age);
      birthdays.push_back(birthday);
    }
    // Year 0 means that no birthday has been met yet.
    CivilDate next{};
    // Goes backwards, so that next always holds the nearest birthday on or after day i. The test
    // lowers i before the body uses it, which lets an unsigned index reach 0 and stop.
    for (std::size_t i = days.size(); i-- > 0;) {
      if (birthdays[i]) next = days[i];
      ASSERT_EQ(CalendarAge(birth, days[i]), ages[i])
          << U8(FormatDate(DayPattern, Serial(birth.year, birth.month, birth.day))) << " on "
          << U8(FormatDate(DayPattern, Serial(days[i].year, days[i].month, days[i].day)));
      // The days after the last birthday in 2009 have no next one within the walk and are passed
      // over. On day 0 the expected answer is the day of birth itself; the facts row for a birth
      // today names the day a year later instead.
      if (next.year != 0) {
        ASSERT_EQ(NextBirthday(birth, days[i]), next)
            << U8(FormatDate(DayPattern, Serial(birth.year, birth.month, birth.day))) << " on "
            << U8(FormatDate(DayPattern, Serial(days[i].year, days[i].month, days[i].day)));
      }
    }
  }
}

// Gives an empty list after reporting a warning, so callers need no check of their own. The result
// refers into the outcome and must not outlive it; the static list serves the other case.
const std::vector<BirthdayRow>& Rows(const Outcome<BirthdayFacts>& outcome) {
  static const std::vector<BirthdayRow> kNone;
  const auto* facts = std::get_if<BirthdayFacts>(&outcome);
  EXPECT_NE(facts, nullptr) << "a warning in place of the facts";
  return facts ? facts->rows : kNone;
}

// Finds a row by its label. The text for a missing row is also an expected value: the test of an
// adult's grade asks for it.
std::string Value(const Outcome<BirthdayFacts>& outcome, const std::string& label) {
  for (const BirthdayRow& row : Rows(outcome)) {
    if (U8(row.label) == label) return U8(row.value);
  }
  return "<no row>";
}

TEST(BirthdayFacts, EveryRowOfTheWorkedExample) {
  // The typed birth wins over the picker's date 2000-01-01, and the time of day, 0.75, adds
  // nothing to the counts of days. From 3 May to 16 December are 227 days and on to the next 3 May
  // 138, together 365.
  const auto outcome =
      BirthdayFactsOf({{u"1980/5/3", Serial(2000, 1, 1)}, Serial(2026, 12, 16) + 0.75});
  // The order of the rows counts. At this age there is no row for the grade at all, while other
  // facts without a value are written as なし.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"生年月日", "1980年05月03日(土)"},
      {"和暦", "昭和55年5月3日"},
      {"干支", "申（庚申）"},
      {"星座", "おうし座"},
      {"満年齢（誕生日で数えた年齢）", "46歳"},
      {"数え年", "47歳"},
      {"生まれてから", "17,028日"},
      {"次の誕生日", "2027年05月03日(月)　あと138日（47歳になります）"},
      {"今年の厄年", "男性 なし・女性 なし"},
      {"次の長寿祝い", "還暦　2040年（数え61）"},
      {"18歳に達する日", "1998年05月02日(土)　（誕生日 1998年05月03日(日) の前日）"},
      {"20歳に達する日", "2000年05月02日(火)　（誕生日 2000年05月03日(水) の前日）"},
      {"40歳に達する日", "2020年05月02日(土)　（誕生日 2020年05月03日(日) の前日）"},
      {"60歳に達する日", "2040年05月02日(水)　（誕生日 2040年05月03日(木) の前日）"},
      {"65歳に達する日", "2045年05月02日(火)　（誕生日 2045年05月03日(水) の前日）"},
      {"70歳に達する日", "2050年05月02日(月)　（誕生日 2050年05月03日(火) の前日）"},
      {"75歳に達する日", "2055年05月02日(日)　（誕生日 2055年05月03日(月) の前日）"},
      {"年齢に達する日とは",
       "法律では誕生日の前日に年齢が1つ加わります（年齢計算ニ関スル法律）。2月29日生まれは2月28日で"
       "す。"},
  };
  const std::vector<BirthdayRow>& rows = Rows(outcome);
  // An ASSERT, as the loop indexes both lists by the same number.
  ASSERT_EQ(rows.size(), expected.size());
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(U8(rows[i].label), expected[i].first);
    EXPECT_EQ(U8(rows[i].value), expected[i].second);
    text += expected[i].first + "\t" + expected[i].second + "\n";
  }
  // The text is the same rows, one to a line, with a tab between label and value.
  EXPECT_EQ(U8(BirthdayFactsText(std::get<BirthdayFacts>(outcome))), text);
}

// 年齢到達日: the day before the birthday; for a birth on 29 February,
// 28 February in common and leap years alike; the first of a month goes back
// into the month before, 1 January into the year before.
TEST(BirthdayFacts, TheDayAnAgeIsReachedInLaw) {
  struct Case {
    CivilDate birth;
    int age;
    std::optional<CivilDate> reached;
  };
  // The 60th birthday of a birth in 9950 would fall in 10010, past the last year, so there is no
  // day to give. The 75th of 1 January 9924 is still in 9999 and its eve in 9998. A birth on 1
  // March reaches its age on 29 February 2020 but on 28 February 2019.
  const Case kCases[] = {
      {{1960, 2, 29}, 65, CivilDate{2025, 2, 28}}, {{1960, 2, 29}, 20, CivilDate{1980, 2, 28}},
      {{1960, 2, 29}, 18, CivilDate{1978, 2, 28}}, {{2000, 3, 1}, 20, CivilDate{2020, 2, 29}},
      {{2001, 3, 1}, 18, CivilDate{2019, 2, 28}},  {{2007, 1, 1}, 18, CivilDate{2024, 12, 31}},
      {{1980, 4, 2}, 60, CivilDate{2040, 4, 1}},   {{9950, 1, 1}, 60, std::nullopt},
      {{9924, 1, 1}, 75, CivilDate{9998, 12, 31}},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(AgeReachedDay(c.birth, c.age), c.reached) << c.birth.year << " " << c.age;
  }
  // For 29 February in a common year the row names 1 March as the birthday, so the day before it
  // is 28 February.
  EXPECT_EQ(Value(BirthdayFactsOf({{u"1960/2/29", Serial(2000, 1, 1)}, Serial(2026, 1, 1)}),
                  "65歳に達する日"),
            "2025年02月28日(金)　（誕生日 2025年03月01日(土) の前日）");
  // An age whose day lies beyond the calendar keeps its row, with なし in it.
  EXPECT_EQ(Value(BirthdayFactsOf({{u"9950/1/1", Serial(2000, 1, 1)}, Serial(9999, 1, 1)}),
                  "60歳に達する日"),
            "なし");
}

TEST(BirthdayFacts, RowsAtTheirEdges) {
  struct Case {
    const char* name;
    const char16_t* birth;
    CivilDate on;
    const char* label;
    const char* value;
  };
  // Each case looks at one row on one day. 数え年 is the difference of the years plus one: a birth in
  // 1985 is 42 in 2026, the men's 大厄, and one in 1965 is 62, past 還暦, so 古希 at 70 comes next, in
  // 2034. The school year is named by the April in which it began, so March 2027 still belongs to
  // 2026年度.
  const Case kCases[] = {
      {"29 February: 1 March in a common year",
       u"2000/2/29",
       {2026, 12, 16},
       "次の誕生日",
       "2027年03月01日(月)　あと75日（27歳になります）"},
      {"29 February: days since birth", u"2000/2/29", {2026, 12, 16}, "生まれてから", "9,787日"},
      {"29 February: not yet a year older on 28 February",
       u"2000/2/29",
       {2027, 2, 28},
       "満年齢（誕生日で数えた年齢）",
       "26歳"},
      {"29 February: a year older on 1 March",
       u"2000/2/29",
       {2027, 3, 1},
       "満年齢（誕生日で数えた年齢）",
       "27歳"},
      {"29 February: 1 March is the day",
       u"2000/2/29",
       {2027, 3, 1},
       "次の誕生日",
       "2027年03月01日(月)　今日です（27歳になりました）"},
      {"29 February: the day itself in a leap year",
       u"2000/2/29",
       {2028, 2, 29},
       "次の誕生日",
       "2028年02月29日(火)　今日です（28歳になりました）"},
      {"birthday today",
       u"1980/12/16",
       {2026, 12, 16},
       "次の誕生日",
       "2026年12月16日(水)　今日です（46歳になりました）"},
      {"birthday today: a year older",
       u"1980/12/16",
       {2026, 12, 16},
       "満年齢（誕生日で数えた年齢）",
       "46歳"},
      {"birthday tomorrow",
       u"1980/12/17",
       {2026, 12, 16},
       "次の誕生日",
       "2026年12月17日(木)　あと1日（46歳になります）"},
      {"birthday tomorrow: not yet older",
       u"1980/12/17",
       {2026, 12, 16},
       "満年齢（誕生日で数えた年齢）",
       "45歳"},
      {"born today", u"2026/12/16", {2026, 12, 16}, "生まれてから", "0日"},
      {"born today: the next birthday is the first",
       u"2026/12/16",
       {2026, 12, 16},
       "次の誕生日",
       "2027年12月16日(木)　あと365日（1歳になります）"},
      {"born on 29 February today: the first birthday is 1 March",
       u"2024/2/29",
       {2024, 2, 29},
       "次の誕生日",
       "2025年03月01日(土)　あと366日（1歳になります）"},
      {"数え年 rises on 1 January", u"2026/12/31", {2027, 1, 1}, "数え年", "2歳"},
      {"last day of 昭和", u"1989/1/7", {2026, 12, 16}, "和暦", "昭和64年1月7日"},
      {"first day of 平成, written 元年", u"1989/1/8", {2026, 12, 16}, "和暦", "平成元年1月8日"},
      {"last day of 平成", u"2019/4/30", {2026, 12, 16}, "和暦", "平成31年4月30日"},
      {"first day of 令和", u"2019/5/1", {2026, 12, 16}, "和暦", "令和元年5月1日"},
      {"before 明治", u"1867/12/31", {2026, 12, 16}, "和暦", "なし"},
      {"men's 大厄", u"1985/6/1", {2026, 12, 16}, "今年の厄年", "男性 本厄（大厄）・女性 なし"},
      {"women's 大厄", u"1994/6/1", {2026, 12, 16}, "今年の厄年", "男性 なし・女性 本厄（大厄）"},
      {"61 for both", u"1966/6/1", {2026, 12, 16}, "今年の厄年", "男性 本厄・女性 本厄"},
      {"men's 前厄", u"2003/6/1", {2026, 12, 16}, "今年の厄年", "男性 前厄・女性 なし"},
      {"women's 後厄", u"1993/6/1", {2026, 12, 16}, "今年の厄年", "男性 なし・女性 後厄"},
      {"還暦 this year is still to come",
       u"1966/6/1",
       {2026, 12, 16},
       "次の長寿祝い",
       "還暦　2026年（数え61）"},
      {"the next after 還暦",
       u"1965/6/1",
       {2026, 12, 16},
       "次の長寿祝い",
       "古希　2034年（数え70）"},
      {"none after 大還暦", u"1905/6/1", {2026, 12, 16}, "次の長寿祝い", "なし"},
      {"grade of a birth from 2 April", u"2015/4/2", {2026, 12, 16}, "学年", "小5（2026年度）"},
      {"grade of 早生まれ", u"2015/4/1", {2026, 12, 16}, "学年", "小6（2026年度）"},
      {"March is still the school year before",
       u"2015/4/2",
       {2027, 3, 31},
       "学年",
       "小5（2026年度）"},
      {"April begins the next", u"2015/4/2", {2027, 4, 1}, "学年", "小6（2027年度）"},
      {"no grade past 大4", u"1980/5/3", {2026, 12, 16}, "学年", "<no row>"},
      {"an empty box is the picker's date", u"", {2026, 12, 16}, "生年月日", "1980年05月03日(土)"},
  };
  for (const Case& c : kCases) {
    // The picker holds 3 May 1980 in all cases, but it shows only where the typed birth is empty.
    const auto outcome =
        BirthdayFactsOf({{c.birth, Serial(1980, 5, 3)}, Serial(c.on.year, c.on.month, c.on.day)});
    EXPECT_EQ(Value(outcome, c.label), c.value) << c.name;
  }
}

TEST(BirthdayFacts, AFutureBirthOrNoDateIsTheAgePagesWarning) {
  struct Case {
    const char16_t* birth;
    std::u16string_view text;
  };
  // The empty entry falls back on the picker's date, which lies after the present day, and so gets
  // the warning for a late birth, not the one for an unreadable text. 1e300 is a number but far
  // too large for a date.
  const Case kCases[] = {
      {u"2026/12/17", kBirthAfterReferenceText},
      {u"2100/1/1", kBirthAfterReferenceText},
      {u"abc", kCannotComputeText},
      {u"", kBirthAfterReferenceText},  // the picker's date, 2027-01-01
      {u"1e300", kCannotComputeText},
  };
  for (const Case& c : kCases) {
    // The present is late on 16 December; a birth on the 17th must still count as later, so whole
    // days are compared.
    const auto outcome =
        BirthdayFactsOf({{c.birth, Serial(2027, 1, 1)}, Serial(2026, 12, 16) + 0.99});
    const auto* warning = std::get_if<Warning>(&outcome);
    // Stops here when facts came back, since the lines below read through the pointer.
    ASSERT_NE(warning, nullptr) << U8(c.birth);
    EXPECT_EQ(warning->caption, u"");
    EXPECT_EQ(warning->text, c.text);
  }
}

}  // namespace
}  // namespace nenrix
