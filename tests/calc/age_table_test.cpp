// The 年齢早見表: its rules by tables, the rows of a year against the worked
// examples, the clipboard and file texts, and every age from 0 to 150 in
// several reference years against a computation kept by this test alone.
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/outcome.h"
#include "tests/calc/test_support.h"

namespace nenrix {
namespace {

using testing::U8;

// The label names a whole year, so a year in which the era changes carries both names, the old one
// first, and the first year of an era is written 元年. Years before 1868 give an empty text. The
// last rows show the count running on past two digits: 9999 less 2018 is 令和7981年.
TEST(EraYearLabel, BothErasInTheYearOfAChangeAndGannen) {
  struct Case {
    int year;
    const char* label;
  };
  constexpr Case kCases[] = {
      {-5, ""},
      {1, ""},
      {1867, ""},
      {1868, "明治元年"},
      {1869, "明治2年"},
      {1911, "明治44年"},
      {1912, "明治45年／大正元年"},
      {1913, "大正2年"},
      {1925, "大正14年"},
      {1926, "大正15年／昭和元年"},
      {1927, "昭和2年"},
      {1980, "昭和55年"},
      {1988, "昭和63年"},
      {1989, "昭和64年／平成元年"},
      {1990, "平成2年"},
      {2018, "平成30年"},
      {2019, "平成31年／令和元年"},
      {2020, "令和2年"},
      {2117, "令和99年"},
      {2118, "令和100年"},
      {9999, "令和7981年"},
  };
  for (const auto& c : kCases) EXPECT_EQ(U8(EraYearLabel(c.year)), c.label) << c.year;
}

// The years 4, 3 and 0 test the turn of the sixty-year cycle: 4 begins one with 甲子 and 3 ends one
// with 癸亥. A remainder left negative for such small years would show here.
TEST(Eto, BranchThenStemAndBranchOfTheCalendarYear) {
  struct Case {
    int year;
    const char* eto;
  };
  constexpr Case kCases[] = {
      {1980, "申（庚申）"}, {1989, "巳（己巳）"}, {2005, "酉（乙酉）"}, {1984, "子（甲子）"},
      {2043, "亥（癸亥）"}, {2044, "子（甲子）"}, {1868, "辰（戊辰）"}, {2012, "辰（壬辰）"},
      {9999, "亥（己亥）"}, {4, "子（甲子）"},    {3, "亥（癸亥）"},    {0, "申（庚申）"},
  };
  for (const auto& c : kCases) EXPECT_EQ(U8(Eto(c.year)), c.eto) << c.year;
}

// Grades are one run of numbers across the schools: -2 to 0 are kindergarten, 1 to 6 小, 7 to 9 中,
// 10 to 12 高 and 13 to 16 大. So 0 is 年長 and not a missing grade, and a number outside the run
// gives an empty text.
TEST(SchoolGradeName, KindergartenToUniversityAndNothingOutside) {
  struct Case {
    int grade;
    const char* name;
  };
  constexpr Case kCases[] = {
      {-3, ""},    {-2, "年少"}, {-1, "年中"}, {0, "年長"}, {1, "小1"},  {6, "小6"},
      {7, "中1"},  {9, "中3"},   {10, "高1"},  {12, "高3"}, {13, "大1"}, {16, "大4"},
      {17, ""},    {-100, ""},   {1000, ""},   {3, "小3"},  {8, "中2"},  {11, "高2"},
      {14, "大2"}, {15, "大3"},  {2, "小2"},   {4, "小4"},  {5, "小5"},
  };
  for (const auto& c : kCases) EXPECT_EQ(U8(SchoolGradeName(c.grade)), c.name) << c.grade;
}

// Every 数え年 that has a 厄年; every other age from 0 to 150 has none.
TEST(YakudoshiText, MenAndWomenWithTheYearsBeforeAndAfter) {
  // From 60 to 62 the men's and the women's years fall together; both are then written, men first,
  // with ・ between them.
  const std::map<int, std::string> kTexts = {
      {18, "女 前厄"},          {19, "女 本厄"},          {20, "女 後厄"}, {24, "男 前厄"},
      {25, "男 本厄"},          {26, "男 後厄"},          {32, "女 前厄"}, {33, "女 本厄（大厄）"},
      {34, "女 後厄"},          {36, "女 前厄"},          {37, "女 本厄"}, {38, "女 後厄"},
      {41, "男 前厄"},          {42, "男 本厄（大厄）"},  {43, "男 後厄"}, {60, "男 前厄・女 前厄"},
      {61, "男 本厄・女 本厄"}, {62, "男 後厄・女 後厄"},
  };
  // Starts at -1, below any 数え年 a person can have, so that the empty answer is checked there too.
  for (int kazoe = -1; kazoe <= 150; ++kazoe) {
    const auto it = kTexts.find(kazoe);
    EXPECT_EQ(U8(YakudoshiText(kazoe)), it == kTexts.end() ? "" : it->second) << kazoe;
  }
}

TEST(ChojuName, EveryCelebratedAgeAndNoOther) {
  // The keys are 数え年, so 還暦 stands at 61, which is the year of the sixtieth birthday.
  const std::map<int, std::string> kNames = {
      {61, "還暦"}, {70, "古希"},  {77, "喜寿"},  {80, "傘寿"},  {88, "米寿"},    {90, "卒寿"},
      {99, "白寿"}, {100, "百寿"}, {108, "茶寿"}, {111, "皇寿"}, {121, "大還暦"},
  };
  for (int kazoe = -1; kazoe <= 150; ++kazoe) {
    const auto it = kNames.find(kazoe);
    EXPECT_EQ(U8(ChojuName(kazoe)), it == kNames.end() ? "" : it->second) << kazoe;
  }
}

// Turns a row into UTF-8 texts in column order, so that one comparison covers the whole row and a
// failure prints readable cells.
std::vector<std::string> Cells(const AgeTableRow& row) {
  std::vector<std::string> cells;
  for (const auto cell : AgeTableCells(row)) cells.push_back(U8(cell));
  return cells;
}

TEST(AgeTable, RowsOfTheReferenceYear2012) {
  using Row = std::vector<std::string>;
  // Keyed by birth year. The cells are the year, era, 干支, age before and after the birthday, 数え年,
  // the grades of later and early births, 厄年 and 長寿祝い. The birth year 2012 has no age before the
  // birthday, as nobody born in it was alive before that day. 1990 shows the upper edge of the
  // grades: 大4 for the later births, nothing for the early ones.
  const std::map<int, Row> kRows = {
      {2012, {"2012年", "平成24年", "辰（壬辰）", "", "0歳", "1歳", "", "", "", ""}},
      {2008, {"2008年", "平成20年", "子（戊子）", "3歳", "4歳", "5歳", "年少", "年中", "", ""}},
      {2006, {"2006年", "平成18年", "戌（丙戌）", "5歳", "6歳", "7歳", "年長", "小1", "", ""}},
      {2005, {"2005年", "平成17年", "酉（乙酉）", "6歳", "7歳", "8歳", "小1", "小2", "", ""}},
      {1989,
       {"1989年", "昭和64年／平成元年", "巳（己巳）", "22歳", "23歳", "24歳", "", "", "男 前厄",
        ""}},
      {1980,
       {"1980年", "昭和55年", "申（庚申）", "31歳", "32歳", "33歳", "", "", "女 本厄（大厄）", ""}},
      {1952,
       {"1952年", "昭和27年", "辰（壬辰）", "59歳", "60歳", "61歳", "", "", "男 本厄・女 本厄",
        "還暦"}},
      {1990, {"1990年", "平成2年", "午（庚午）", "21歳", "22歳", "23歳", "大4", "", "", ""}},
      {2009, {"2009年", "平成21年", "丑（己丑）", "2歳", "3歳", "4歳", "", "年少", "", ""}},
      {2010, {"2010年", "平成22年", "寅（庚寅）", "1歳", "2歳", "3歳", "", "", "", ""}},
      {1868, {"1868年", "明治元年", "辰（戊辰）", "143歳", "144歳", "145歳", "", "", "", ""}},
  };
  const std::vector<AgeTableRow> rows = AgeTable(2012);
  // One row for each birth year from 2012 down to 1868, both included, which makes 145. This is an
  // ASSERT because the lookups below index into the rows.
  ASSERT_EQ(rows.size(), 2012u - 1868u + 1u);
  // Proves that row i belongs to birth year 2012 - i, on which the index 2012 - year below relies:
  // 1980 is found at 32.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].birthYear, 2012 - static_cast<int>(i));
  }
  for (const auto& [year, cells] : kRows) {
    EXPECT_EQ(Cells(rows[static_cast<std::size_t>(2012 - year)]), cells) << year;
  }
}

TEST(AgeTable, RunsFromTheReferenceYearDownTo1868Only) {
  // The smallest table has a single row, as the reference year and the last birth year are then
  // the same.
  ASSERT_EQ(AgeTable(1868).size(), 1u);
  EXPECT_EQ(U8(AgeTable(1868)[0].era), "明治元年");
  const auto last = AgeTable(9999);
  ASSERT_EQ(last.size(), 9999u - 1868u + 1u);
  EXPECT_EQ(last.front().birthYear, 9999);
  EXPECT_EQ(U8(last.back().afterBirthday), "8131歳");
  // A year just outside either end is refused by an exception and does not give an empty or
  // shortened table.
  EXPECT_THROW(AgeTable(1867), std::out_of_range);
  EXPECT_THROW(AgeTable(10000), std::out_of_range);
  EXPECT_THROW(AgeTable(-2012), std::out_of_range);
}

TEST(AgeTableReferenceYear, DigitsOf1868To9999) {
  struct Accepted {
    const char16_t* text;
    int year;
  };
  // Leading zeros and full-width digits are read as the same number, so the limits apply to the
  // value and not to the length of the text.
  constexpr Accepted kAccepted[] = {
      {u"2012", 2012}, {u"1868", 1868}, {u"9999", 9999}, {u"02012", 2012}, {u"２０１２", 2012},
  };
  for (const auto& c : kAccepted) EXPECT_EQ(AgeTableReferenceYear(c.text), c.year) << U8(c.text);

  // Signs, spaces and a trailing 年 are refused even around a year in range. The long run of digits
  // fits no built-in integer and must end in the same warning as 10000.
  constexpr const char16_t* kRefused[] = {
      u"",      u"1867",  u"10000",  u"0",          u"-2012", u"+2012",
      u" 2012", u"2012 ", u"2012年", u"２０１２年", u"abc",   u"99999999999999999999999",
  };
  for (const char16_t* text : kRefused) {
    // A try block and not EXPECT_THROW, because the text of the warning is compared as well. The
    // line after the call is reached only if nothing was thrown.
    try {
      AgeTableReferenceYear(text);
      ADD_FAILURE() << U8(text) << " was accepted";
    } catch (const PageWarning& warning) {
      EXPECT_EQ(U8(warning.message()), "基準年には1868から9999までの年を入力してください。")
          << U8(text);
    }
  }
}

// Empty cells keep their tabs, so each line has nine tabs for ten columns, and the last row ends
// with a line feed like the others.
TEST(AgeTableTsv, HeaderAndRowsWithTabsAndLineFeeds) {
  const auto rows = AgeTable(1869);
  EXPECT_EQ(U8(AgeTableTsv(rows)),
            "西暦\t和暦\t干支\t誕生日前\t誕生日後\t数え年\t学年（4月2日〜12月31日生まれ）\t"
            "学年（早生まれ）\t厄年\t長寿祝い\n"
            "1869年\t明治2年\t巳（己巳）\t\t0歳\t1歳\t\t\t\t\n"
            "1868年\t明治元年\t辰（戊辰）\t0歳\t1歳\t2歳\t\t\t\t\n");
  // Without rows the header line still stands.
  EXPECT_EQ(U8(AgeTableTsv({})),
            "西暦\t和暦\t干支\t誕生日前\t誕生日後\t数え年\t学年（4月2日〜12月31日生まれ）\t"
            "学年（早生まれ）\t厄年\t長寿祝い\n");
}

// The cells are those of the tab-separated text; none of them holds a comma, a quote or a line
// break, so nothing is quoted here.
TEST(AgeTableCsv, HeaderAndRowsWithCommasAndCrLf) {
  const auto rows = AgeTable(1869);
  EXPECT_EQ(U8(AgeTableCsv(rows)),
            "西暦,和暦,干支,誕生日前,誕生日後,数え年,学年（4月2日〜12月31日生まれ）,"
            "学年（早生まれ）,厄年,長寿祝い\r\n"
            "1869年,明治2年,巳（己巳）,,0歳,1歳,,,,\r\n"
            "1868年,明治元年,辰（戊辰）,0歳,1歳,2歳,,,,\r\n");
}

TEST(AgeTableCsv, QuotesOnlyTheCellsThatNeedIt) {
  // Value-initialised, so the five columns not set below stay empty and give the five commas after
  // plain.
  AgeTableRow row{};
  row.western = u"a,b";
  row.era = u"say \"hi\"";
  row.eto = u"two\r\nlines";
  row.beforeBirthday = u"line\nfeed";
  row.afterBirthday = u"plain";
  const std::u16string csv = AgeTableCsv(std::span(&row, 1));
  // Cuts off the header: it holds no line break of its own, so the first CR LF ends it, and 2
  // steps over that pair. A later search would stop inside the third cell.
  const std::string body = U8(csv.substr(csv.find(u"\r\n") + 2));
  // A comma, a quote, a CR LF or a lone line feed puts a cell in quotes. Quotes inside are doubled
  // and line breaks kept as they are.
  EXPECT_EQ(body, "\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\",\"line\nfeed\",plain,,,,,\r\n");
}

// ---- every age from 0 to 150, computed here another way ----

std::string Decimal(int n) { return std::to_string(n); }

// The era of 1 January and of 31 December of the year; both when they differ.
std::string ExpectedEra(int year) {
  auto label = [](const EraYear& e) {
    return U8(e.name) + (e.year == 1 ? std::string("元") : Decimal(e.year)) + "年";
  };
  const EraYear first = EraOf({year, 1, 1});
  const EraYear last = EraOf({year, 12, 31});
  // Comparing the names is enough, as the year number is the same all through a year within one
  // era. For 1989 the two days give 昭和64 and 平成1, hence 昭和64年／平成元年.
  if (first.name == last.name) return label(first);
  return label(first) + "／" + label(last);
}

// Counted in the sixty-year cycle from 1984, a 甲子 year.
std::string ExpectedEto(int year) {
  constexpr std::array<const char*, 10> kStems = {"甲", "乙", "丙", "丁", "戊",
                                                  "己", "庚", "辛", "壬", "癸"};
  constexpr std::array<const char*, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                     "午", "未", "申", "酉", "戌", "亥"};
  // The remainder of a negative number is negative in C++, so 60 is added and the remainder taken
  // again. For 1980, -4 becomes 56; 56 % 12 is 8, 申, and 56 % 10 is 6, 庚.
  const int inCycle = ((year - 1984) % 60 + 60) % 60;
  const std::string branch = kBranches[static_cast<std::size_t>(inCycle % 12)];
  return branch + "（" + kStems[static_cast<std::size_t>(inCycle % 10)] + branch + "）";
}

// Birthdays passed by a given day of the reference year: counted one by one.
int BirthdaysPassed(int birthYear, int birthMonth, int birthDay, int referenceYear, int month,
                    int day) {
  int age = 0;
  // Begins with the year after the birth, so the day of birth is not counted and a birth in the
  // reference year gives 0.
  for (int y = birthYear + 1; y <= referenceYear; ++y) {
    // A year before the reference year has its birthday behind it; in the reference year the
    // birthday must be on or before the given day. A birth on 1 July 1980 gives 31 by 1 January
    // 2012 and 32 by 31 December.
    if (y < referenceYear || birthMonth < month || (birthMonth == month && birthDay <= day)) ++age;
  }
  return age;
}

// A child's grade in the school year that begins in April of the reference
// year follows its age on 1 April of that year, an age being reached at the
// end of the day before the birthday (so a birth on 1 April counts as one on
// 31 March): 6 years make 小1, every year less or more one grade down or up.
std::string ExpectedGrade(int birthYear, int birthMonth, int birthDay, int referenceYear) {
  const bool firstOfMonth = birthDay == 1;
  // Goes back to the eve of the birthday. For 1 April that is 31 March, for 2 April it is 1 April,
  // which is where the school years part.
  const int eveMonth = firstOfMonth ? birthMonth - 1 : birthMonth;
  const int eveDay = firstOfMonth ? 31 : birthDay - 1;  // only the order against 31 March matters
  // A birth on 1 January has its eve in month 0, which stands for December of the year before; by
  // 31 March that birthday is past, so the age is the plain difference of the years.
  const int ageOnFirstApril =
      eveMonth <= 0 ? referenceYear - birthYear
                    : BirthdaysPassed(birthYear, eveMonth, eveDay, referenceYear, 3, 31);
  // Six years give 1, which is 小1, and three give -2, which is 年少.
  const int grade = ageOnFirstApril - 5;
  if (grade < -2 || grade > 16) return "";
  if (grade <= 0) {
    constexpr std::array<const char*, 3> kKindergarten = {"年少", "年中", "年長"};
    return kKindergarten[static_cast<std::size_t>(grade + 2)];
  }
  struct Stage {
    const char* name;
    int years;
  };
  constexpr std::array<Stage, 4> kStages = {{{"小", 6}, {"中", 3}, {"高", 3}, {"大", 4}}};
  // Takes whole stages off until the rest lies within one: grade 8 less the 6 years of 小 leaves 2,
  // so 中2. The stages add up to 16, the highest grade let through above, so the loop cannot run
  // past the array.
  int within = grade;
  std::size_t stage = 0;
  while (within > kStages[stage].years) within -= kStages[stage++].years;
  return kStages[stage].name + Decimal(within);
}

// One 本厄 by sex and 数え年; the years before and after it are worked out from age and not stored.
struct Honyaku {
  const char* sex;
  int age;
  bool major;
};
// Within one sex the ages lie at least four apart, so the three-year spans never overlap and no
// entry overwrites the text of another.
constexpr std::array<Honyaku, 7> kHonyaku = {{{"男", 25, false},
                                              {"男", 42, true},
                                              {"男", 61, false},
                                              {"女", 19, false},
                                              {"女", 33, true},
                                              {"女", 37, false},
                                              {"女", 61, false}}};

std::string ExpectedYakudoshi(int kazoe) {
  std::string men, women;
  for (const Honyaku& h : kHonyaku) {
    // Men and women collect their text apart, so that at 60 to 62 neither replaces the other. The
    // sex is compared as a string because comparing two char pointers would compare addresses.
    std::string& text = std::string(h.sex) == "男" ? men : women;
    if (kazoe == h.age - 1) text = std::string(h.sex) + " 前厄";
    if (kazoe == h.age) text = std::string(h.sex) + (h.major ? " 本厄（大厄）" : " 本厄");
    if (kazoe == h.age + 1) text = std::string(h.sex) + " 後厄";
  }
  if (!men.empty() && !women.empty()) return men + "・" + women;
  return men + women;
}

std::string ExpectedChoju(int kazoe) {
  // These ages follow no formula, so they are listed again; static builds the map once for the
  // many calls of the sweep.
  static const std::map<int, std::string> kNames = {
      {61, "還暦"}, {70, "古希"},  {77, "喜寿"},  {80, "傘寿"},  {88, "米寿"},    {90, "卒寿"},
      {99, "白寿"}, {100, "百寿"}, {108, "茶寿"}, {111, "皇寿"}, {121, "大還暦"},
  };
  const auto it = kNames.find(kazoe);
  return it == kNames.end() ? "" : it->second;
}

std::vector<std::string> ExpectedRow(int birthYear, int referenceYear) {
  // 満年齢 on 1 January (before a birthday in July) and on 31 December.
  const int before = BirthdaysPassed(birthYear, 7, 1, referenceYear, 1, 1);
  const int after = BirthdaysPassed(birthYear, 7, 1, referenceYear, 12, 31);
  int kazoe = 0;  // one for every calendar year lived in
  for (int y = birthYear; y <= referenceYear; ++y) ++kazoe;
  // The order must be that of Cells. 10 May stands for the births from 2 April on and 10 February
  // for the early ones.
  return {Decimal(birthYear) + "年",
          ExpectedEra(birthYear),
          ExpectedEto(birthYear),
          birthYear == referenceYear ? "" : Decimal(before) + "歳",
          Decimal(after) + "歳",
          Decimal(kazoe) + "歳",
          ExpectedGrade(birthYear, 5, 10, referenceYear),
          ExpectedGrade(birthYear, 2, 10, referenceYear),
          ExpectedYakudoshi(kazoe),
          ExpectedChoju(kazoe)};
}

TEST(AgeTable, EveryAgeUpTo150AgreesWithAnIndependentComputation) {
  // 2018 is the smallest year that can stand here: its table has 151 rows, just enough for ages 0
  // to 150, and ends at the birth year 1868.
  for (const int reference : {2018, 2024, 2026, 2100, 9999}) {
    const std::vector<AgeTableRow> rows = AgeTable(reference);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(reference - 1867));
    for (int age = 0; age <= 150; ++age) {
      const AgeTableRow& row = rows[static_cast<std::size_t>(age)];
      ASSERT_EQ(row.birthYear, reference - age);
      EXPECT_EQ(Cells(row), ExpectedRow(reference - age, reference))
          << "reference " << reference << ", age " << age;
    }
  }
}

// The two grade columns are the grades of births on each side of 1/2 April.
TEST(AgeTable, GradeColumnsSplitBetweenTheFirstAndSecondOfApril) {
  const auto rows = AgeTable(2024);
  // Thirty years reach past both ends of the grades, so the empty cells of children too young and
  // adults too old are compared too.
  for (int age = 0; age <= 30; ++age) {
    const AgeTableRow& row = rows[static_cast<std::size_t>(age)];
    // Each column is checked at both ends of its span of births. For the birth year 2017, 2 April
    // gives 小1 and 1 April gives 小2.
    EXPECT_EQ(U8(row.grade), ExpectedGrade(row.birthYear, 4, 2, 2024)) << age;
    EXPECT_EQ(U8(row.grade), ExpectedGrade(row.birthYear, 12, 31, 2024)) << age;
    EXPECT_EQ(U8(row.gradeEarly), ExpectedGrade(row.birthYear, 4, 1, 2024)) << age;
    EXPECT_EQ(U8(row.gradeEarly), ExpectedGrade(row.birthYear, 1, 1, 2024)) << age;
  }
}

}  // namespace
}  // namespace nenrix
