// The use cases of the pages: each one's answer, its warnings and error
// boxes, in the order in which the window meets them.
#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include "calc/core.h"
#include "tests/calc/test_support.h"

namespace nenrix {
namespace {

using testing::kPickerTimeOfDay;
using testing::Serial;
using testing::U8;

// Taken from the core's own text, so the expected warnings follow a change of its wording.
const std::string kCannotCompute = U8(kCannotComputeText);
const std::string kBirthAfter = U8(kBirthAfterReferenceText);
// A picker value that FormatDate refuses, so that the birth entry fails.
const double kBrokenPicker = std::numeric_limits<double>::quiet_NaN();

// An outcome in one line: "answer: …", "answer absent: <heading>",
// "warning: <text>" (with "<caption> | " before the text when it has one)
// or "error: …".
std::string Shown(const Outcome<ResultTexts>& outcome) {
  if (const auto* texts = std::get_if<ResultTexts>(&outcome)) {
    return texts->answer ? "answer: " + U8(*texts->answer) : "answer absent: " + U8(texts->heading);
  }
  if (const auto* warning = std::get_if<Warning>(&outcome)) {
    return "warning: " + (warning->caption.empty() ? "" : U8(warning->caption) + " | ") +
           U8(warning->text);
  }
  // Reached only when the other two alternatives are ruled out; std::get would throw if the
  // outcome held anything else.
  return "error: " + U8(std::get<ErrorBox>(outcome).message);
}

TEST(OutcomeText, ErrorBoxTextEndsInAFullStopWhenTheLastCharacterLiesAboveIt) {
  // The full stop is added when the last character's code is above that of the full stop itself.
  // The slash is the very next code and gets one; the exclamation mark and the line feed lie below
  // and do not. An empty message has no last character and stays empty.
  const struct {
    std::u16string_view message;
    std::u16string_view shown;
  } kCases[] = {
      {u"", u""},         {u"abc", u"abc."}, {u"end.", u"end."},      {u"line\r\n", u"line\r\n"},
      {u"wow!", u"wow!"}, {u"a/", u"a/."},   {u"ません", u"ません."},
  };
  for (const auto& c : kCases) EXPECT_EQ(ErrorBoxText(c.message), c.shown) << U8(c.message);
}

TEST(BirthEntryText, AnEmptyBoxTakesThePickersDate) {
  // The picker's time of day must not show in the text, which holds the date alone.
  EXPECT_EQ(U8(EffectiveBirthText({u"", Serial(1980, 5, 3) + kPickerTimeOfDay})), "1980年05月03日");
  EXPECT_EQ(U8(EffectiveBirthText({u"S55.5.3", Serial(2000, 1, 1)})), "S55.5.3");
  // The picker is formatted because the box is empty, so its refusal surfaces as a Failure.
  EXPECT_THROW(EffectiveBirthText({u"", kBrokenPicker}), Failure);
}

TEST(BirthEntryText, ATwoDigitYearTakesTheCenturyThatPutsTheBirthNotAfterToday) {
  // The reader's own window (50 years back from 2026) would place 55 in 2055.
  const testing::FixedToday clock(2026, 5, 10);
  const double today = Serial(2026, 5, 10);
  // A two-digit year is first tried in the 2000s and moved back a century if that date is after
  // today: 26/5/10 stays in 2026, while 26/5/11 becomes 1926. Only such texts are rewritten in the
  // long form; the others come back exactly as typed.
  const struct {
    std::u16string_view typed;
    std::string effective;
  } kCases[] = {
      {u"55/5/3", "1955年05月03日"},
      {u"55年5月3日", "1955年05月03日"},
      {u"２６/５/１０", "2026年05月10日"},  // today itself is not after today
      {u"26/5/11", "1926年05月11日"},       // the next day is
      {u"1/1/1", "2001年01月01日"},
      {u"00.2.29", "2000年02月29日"},
      {u"0055/5/3", "0055/5/3"},  // four digits are a year as written
      {u"S55.5.3", "S55.5.3"},    // an era year keeps its era
      {u"5月3日", "5月3日"},
      {u"19550503", "19550503"},
      {u"55/2/30", "55/2/30"},  // no date: left for the reader to refuse
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(U8(EffectiveBirthText({std::u16string(c.typed), 0, today})), c.effective)
        << U8(c.typed);
  }
  // Without today the text stays as typed, read by the reader's own rule.
  EXPECT_EQ(U8(EffectiveBirthText({u"55/5/3", 0})), "55/5/3");
  // Every page reads the birth in the same century: 現在 answers instead of
  // warning of a birth after today.
  const auto now = AgeNowPage({{u"55/5/3", 0, today}, today});
  // Read as 2055, the birth would be after today and the outcome a warning, so this fails first
  // and shows the text it got.
  ASSERT_TRUE(std::holds_alternative<ResultTexts>(now)) << Shown(now);
  // From 3 May 1955 to 10 May 2026 is 71 full years, the birthday being a week past.
  EXPECT_NE(Shown(now).find("71"), std::string::npos) << Shown(now);
}

TEST(MonthsBox, EmptyCountsAsZero) {
  EXPECT_EQ(MonthsBoxText(u""), u"0");
  EXPECT_EQ(MonthsBoxText(u"7"), u"7");
}

// The outcome is computed while the list of cases is being built. All page calls of a list
// therefore run before the first comparison, and an exception from one ends the test with none of
// them compared.
struct OkCase {
  const char* name;
  Outcome<ResultTexts> outcome;
  std::string shown;
};

void ExpectShown(std::initializer_list<OkCase> cases) {
  for (const OkCase& c : cases) EXPECT_EQ(Shown(c.outcome), c.shown) << c.name;
}

TEST(AgeNowPage, AnswerWarningsAndErrorBox) {
  const double today = Serial(2012, 11, 17);
  const double picker = Serial(2012, 11, 17) + kPickerTimeOfDay;
  // The typed birth wins over the picker, which here holds today. From 3 May 1980 to 17 November
  // 2012 is 32 years and 6 full months. A refused picker becomes an error box instead of an
  // exception, with the closing full stop already added.
  ExpectShown({
      {"typed birth", AgeNowPage({{u"1980年5月3日", picker}, today}),
       "answer: 1980年05月03日(土) 生まれの方は、現在32歳6ヶ月です。"},
      {"empty box: the picker's date", AgeNowPage({{u"", Serial(1980, 5, 3)}, today}),
       "answer: 1980年05月03日(土) 生まれの方は、現在32歳6ヶ月です。"},
      {"born after today", AgeNowPage({{u"2012/11/18", picker}, today}), "warning: " + kBirthAfter},
      {"no date", AgeNowPage({{u"abc", picker}, today}), "warning: " + kCannotCompute},
      {"picker refused", AgeNowPage({{u"", kBrokenPicker}, today}),
       "error: 不正な浮動小数点数演算命令."},
  });
}

TEST(AgeThenPage, AnswerWarningsAndErrorBox) {
  const double reference = Serial(2012, 9, 5) + kPickerTimeOfDay;
  // The reference carries a time of day, but the age is counted in dates: a birth on the chosen
  // day is 0 years 0 months old, and one on the next day is after it. A single trailing letter is
  // enough to make the birth unreadable.
  ExpectShown({
      {"typed birth", AgeThenPage({{u"1980/5/3", 0}, reference}),
       "answer: 1980年05月03日(土) 生まれの方は、2012年09月05日時点で32歳4ヶ月でした。"},
      {"born on the chosen day", AgeThenPage({{u"", Serial(2012, 9, 5)}, reference}),
       "answer: 2012年09月05日(水) 生まれの方は、2012年09月05日時点で0歳0ヶ月でした。"},
      {"born after", AgeThenPage({{u"2012/9/6", 0}, reference}), "warning: " + kBirthAfter},
      {"no date", AgeThenPage({{u"5/3/1980x", 0}, reference}), "warning: " + kCannotCompute},
      {"picker refused", AgeThenPage({{u"", kBrokenPicker}, reference}),
       "error: 不正な浮動小数点数演算命令."},
  });
}

TEST(YearMonthAtAgePage, EmptyBoxesDigitsAndTheGuard) {
  const BirthEntry birth{u"1980年5月3日", 0};
  // Shared by two spellings of the same request, since the answer shows the numbers in ASCII
  // digits and the empty months as 0.
  const std::string answer32 =
      "answer: 1980年05月03日(土) 生まれの方が、32歳0ヶ月のときの年・月は2012年05月です。";
  // The order of the checks shows in the cases with two faults. A refused picker is reported even
  // when the years are empty, and empty years are reported before an unreadable birth. For the
  // months, 1 year 11 months after May 1980 is April 1982; 9000 years after it would be 10980,
  // past the last year.
  ExpectShown({
      {"empty months count as 0", YearMonthAtAgePage({birth, u"32", u""}), answer32},
      {"full-width digits as ASCII", YearMonthAtAgePage({birth, u"３２", u"０"}), answer32},
      {"years and months", YearMonthAtAgePage({birth, u"1", u"11"}),
       "answer: 1980年05月03日(土) 生まれの方が、1歳11ヶ月のときの年・月は1982年04月です。"},
      {"empty years", YearMonthAtAgePage({birth, u"", u"3"}),
       "warning: 年齡が入力されていません。"},
      {"empty years come before an unreadable birth", YearMonthAtAgePage({{u"abc", 0}, u"", u""}),
       "warning: 年齡が入力されていません。"},
      {"a sign is no digit", YearMonthAtAgePage({birth, u"-1", u""}), "warning: " + kCannotCompute},
      {"a letter in the months", YearMonthAtAgePage({birth, u"1", u"x"}),
       "warning: " + kCannotCompute},
      {"past 9999", YearMonthAtAgePage({birth, u"9000", u""}), "warning: " + kCannotCompute},
      {"no date", YearMonthAtAgePage({{u"abc", 0}, u"1", u""}), "warning: " + kCannotCompute},
      {"picker refused", YearMonthAtAgePage({{u"", kBrokenPicker}, u"", u""}),
       "error: 不正な浮動小数点数演算命令."},
  });
}

TEST(BirthYearRangePage, TodayOrTheChosenDateAndTheBirthBoxReadAfterwards) {
  const double today = Serial(2012, 11, 17);
  const double chosen = Serial(2012, 10, 31) + kPickerTimeOfDay;
  const BirthEntry untouched{u"", today};
  // Holds both dates fixed, so a case varies only the birth box, the age and the choice between
  // the two dates.
  const auto page = [&](BirthEntry birth, std::u16string age, RangeReference which) {
    return BirthYearRangePage({std::move(birth), std::move(age), which, today, chosen});
  };
  // Someone aged 30 on 17 November 2012 turned 30 that day at the latest, so was born by 17
  // November 1982, and turns 31 the next day at the earliest, so from 18 November 1981. The age
  // 010 counts as 10 but keeps its zero in the answer, while full-width digits are shown as ASCII.
  // An unreadable birth box replaces an answer that could be given, yet the warning for an empty
  // age comes before it.
  ExpectShown({
      {"today", page(untouched, u"30", RangeReference::Today),
       "answer: 現在 30歳の方は1981年11月18日から1982年11月17日までの間に生まれました。"},
      {"chosen date, the age as typed", page(untouched, u"010", RangeReference::ChosenDate),
       "answer: 2012年10月31日に 010歳だった方は2001年11月01日から2002年10月31日までの間に生まれ"
       "ました。"},
      {"empty age", page(untouched, u"", RangeReference::Today),
       "warning: 年齢を入力してください。"},
      {"a sign is no digit", page(untouched, u"-3", RangeReference::Today),
       "warning: 年齢は数字で正しく入力してください。"},
      {"more years than a count holds", page(untouched, u"99999999999", RangeReference::Today),
       "warning: 年齢は数字で正しく入力してください。"},
      {"full-width digits are digits", page(untouched, u"３０", RangeReference::Today),
       "answer: 現在 30歳の方は1981年11月18日から1982年11月17日までの間に生まれました。"},
      {"a range before year 1", page(untouched, u"2012", RangeReference::Today),
       "warning: " + kCannotCompute},
      {"an unreadable birth box fails after computing",
       page({u"abc", today}, u"30", RangeReference::Today),
       "error: UnicodeString型から Date 型へのバリアント型変換はできません."},
      {"the empty age's warning comes first", page({u"abc", today}, u"", RangeReference::Today),
       "warning: 年齢を入力してください。"},
  });
}

TEST(OkWithoutAnswerPage, OnlyAnUnreadableBirthBoxShows) {
  const double picker = Serial(1980, 5, 3) + kPickerTimeOfDay;
  // An empty optional means that nothing is shown, which is the normal outcome for a readable
  // birth.
  EXPECT_EQ(OkWithoutAnswerPage({u"", picker}), std::nullopt);
  EXPECT_EQ(OkWithoutAnswerPage({u"昭和55年5月3日", picker}), std::nullopt);
  const std::optional<ErrorBox> error = OkWithoutAnswerPage({u"abc", picker});
  // Stops the test here, because the next line dereferences the optional.
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(U8(error->message), "UnicodeString型から Date 型へのバリアント型変換はできません.");
  EXPECT_TRUE(OkWithoutAnswerPage({u"", kBrokenPicker}).has_value());
}

TEST(DogCatPage, AnItemOrNone) {
  // With no item chosen the outcome is still a ResultTexts, not a warning: its answer is absent
  // and the heading carries the message. The trailing blank of an item is kept in the answer.
  ExpectShown({
      {"1年", DogCatPage({5, u"1年"}), "answer: 1年の犬・猫は、ヒトでは17歳です。"},
      {"an item ending in a blank", DogCatPage({1, u"2ヶ月 "}),
       "answer: 2ヶ月 の犬・猫は、ヒトでは3歳です。"},
      {"none chosen", DogCatPage({-1, u""}),
       "answer absent: エラーです。正しい年齢が入力されていません。"},
  });
}

TEST(SchoolYearsPage, ThirteenRowsAndTheSavedText) {
  const SchoolYears years = SchoolYearsPage({u"", Serial(1990, 2, 10)});
  EXPECT_FALSE(years.warning);
  // Must hold before the fixed indexes below are used; row 0 is the header and rows 1 to 12 are
  // the school years.
  ASSERT_EQ(years.rows.size(), 13U);
  EXPECT_EQ(years.rows[0], (SchoolListRow{u"学年", u"開始年月～修了年月"}));
  EXPECT_EQ(years.rows[1],
            (SchoolListRow{u"小学1年", u"1996年（平成8年）4月～1997年（平成9年）3月"}));
  EXPECT_EQ(years.rows[12],
            (SchoolListRow{u"高校3年", u"2007年（平成19年）4月～2008年（平成20年）3月"}));
  std::u16string saved;
  // Rebuilt from the rows shown, without the header, so that the saved text cannot differ from the
  // list. Each period must be present, as it is dereferenced.
  for (std::size_t k = 1; k < years.rows.size(); ++k) {
    saved += years.rows[k].grade + u"…" + *years.rows[k].period + u"\r\n";
  }
  EXPECT_EQ(U8(years.listText), U8(saved));
}

TEST(SchoolYearsPage, AFailureKeepsTheRowsComputedSoFar) {
  struct Case {
    const char* name;
    std::u16string birth;
    std::size_t rows;  // header included
  };
  const Case kCases[] = {
      {"no date", u"abc", 0},
      // Entry in 9997: rows 1 and 2 end by 9999, row 3's period would end in 10000.
      {"a period past 9999", u"9990/5/3", 4},
  };
  for (const Case& c : kCases) {
    const SchoolYears years = SchoolYearsPage({c.birth, 0});
    EXPECT_EQ(years.warning, (Warning{{}, std::u16string(kCannotComputeText)})) << c.name;
    // The text to save stays empty even when some rows were computed, so a partial table is not
    // offered as a whole one.
    EXPECT_EQ(years.listText, u"") << c.name;
    ASSERT_EQ(years.rows.size(), c.rows) << c.name;
    // An unreadable birth leaves no rows at all, not even the header, so there is nothing to index
    // below.
    if (c.rows == 0) continue;
    EXPECT_TRUE(years.rows[2].period) << c.name;
    // The failing row keeps its label and has no period; the rows before it are complete.
    EXPECT_EQ(years.rows.back(), (SchoolListRow{u"小学3年", std::nullopt})) << c.name;
  }
}

std::string Shown(const Outcome<EraPanelAnswer>& outcome) {
  if (const auto* answer = std::get_if<EraPanelAnswer>(&outcome)) {
    // No new value means that the panel closes and the picker is left as it was.
    if (!answer->newPickerValue) return "closes";
    const double value = *answer->newPickerValue;
    // A whole serial is midnight; a fraction is a time of day. This makes a leftover picker time
    // visible in the compared text.
    return "picker: " + U8(FormatDate(u"yyyy/mm/dd", value)) +
           (value == std::floor(value) ? " 00:00" : " with a time of day");
  }
  if (const auto* warning = std::get_if<Warning>(&outcome)) {
    return "warning: " + U8(warning->caption) + " | " + U8(warning->text);
  }
  return "error: " + U8(std::get<ErrorBox>(outcome).message);
}

TEST(EraYearPanel, ConvertsWarnsOrFails) {
  const double may3 = Serial(2012, 5, 3) + kPickerTimeOfDay;
  const double leapDay = Serial(2012, 2, 29);
  // The year comes from the era and the month and day from the picker: 昭和55 is 1925 + 55 = 1980,
  // 令和12 is 2018 + 12 = 2030. The picker's time of day is dropped. 昭和64 is accepted although 3 May
  // 1989 lies in 平成, because only the year number is checked against the era's end. A day that the
  // new year lacks is an error, not moved: 平成11 is 1999, which has no 29 February.
  const struct {
    const char* name;
    EraYearRequest request;
    std::string shown;
  } kCases[] = {
      {"昭和55", {2, u"55", may3}, "picker: 1980/05/03 00:00"},
      {"平成元 written 1", {3, u"1", may3}, "picker: 1989/05/03 00:00"},
      {"full-width digits from an input method", {2, u"５５", may3}, "picker: 1980/05/03 00:00"},
      {"mixed digits", {4, u"1２", may3}, "picker: 2030/05/03 00:00"},
      {"empty year closes the panel", {2, u"", may3}, "closes"},
      {"no integer", {2, u"x", may3}, "error: ''x'' は整数ではありません."},
      {"below 1", {4, u"0", may3}, "warning: 年が正しくありません | 1以上の年を入力してください。"},
      {"昭和 past its end",
       {2, u"65", may3},
       "warning: その年は平成です | 「平成」でお調べください。"},
      {"昭和64 still accepted", {2, u"64", may3}, "picker: 1989/05/03 00:00"},
      {"29 February into a common year",
       {3, u"11", leapDay},
       "error: ''1999/02/29'' は日付ではありません."},
      {"past 9999", {4, u"8000", may3}, "error: ''10018/05/03'' は日付ではありません."},
  };
  for (const auto& c : kCases) EXPECT_EQ(Shown(EraYearPanel(c.request)), c.shown) << c.name;
}

TEST(AgeTablePage, TheReferenceYearAndTheRowOfTheBirthYear) {
  // A birth outside the table's years, or one that cannot be read, is no failure: the table is
  // still given, with no birth year to mark. Only a bad reference year brings the warning.
  const struct {
    const char* name;
    AgeTableRequest request;
    int referenceYear;  // 0: the page's warning
    std::optional<int> birthYear;
  } kCases[] = {
      {"no birth date", {u"2012", u""}, 2012, std::nullopt},
      {"birth year in the table", {u"2012", u"1980/5/3"}, 2012, 1980},
      {"full-width year, era birth date", {u"２０１２", u"S55.5.3"}, 2012, 1980},
      {"the reference year itself", {u"2012", u"2012/12/31"}, 2012, 2012},
      {"born after the reference year", {u"2012", u"2013/1/1"}, 2012, std::nullopt},
      {"born before 明治", {u"2012", u"1867/12/31"}, 2012, std::nullopt},
      {"unreadable birth box", {u"2012", u"abc"}, 2012, std::nullopt},
      {"before 1868", {u"1867", u"1980/5/3"}, 0, std::nullopt},
      {"not a year", {u"20x2", u""}, 0, std::nullopt},
  };
  for (const auto& c : kCases) {
    const Outcome<AgeTableAnswer> outcome = AgeTablePage(c.request);
    if (c.referenceYear == 0) {
      EXPECT_EQ(std::get<Warning>(outcome), (Warning{{}, std::u16string(kAgeTableYearWarning)}))
          << c.name;
      continue;
    }
    // Throws, and so fails the test, if the page answered with a warning instead.
    const AgeTableAnswer& answer = std::get<AgeTableAnswer>(outcome);
    EXPECT_EQ(answer.referenceYear, c.referenceYear) << c.name;
    // One row for each year from the reference year down to 1868: 2012 gives 145 rows.
    ASSERT_EQ(answer.rows.size(), static_cast<std::size_t>(c.referenceYear - 1868 + 1)) << c.name;
    EXPECT_EQ(answer.rows.front().birthYear, c.referenceYear) << c.name;
    EXPECT_EQ(answer.rows.back().birthYear, 1868) << c.name;
    EXPECT_EQ(answer.birthYear, c.birthYear) << c.name;
    if (answer.birthYear) {
      // Rows run backwards by one year, so the index is the distance from the reference year: 2012
      // - 1980 = 32.
      const auto row = static_cast<std::size_t>(answer.referenceYear - *answer.birthYear);
      EXPECT_EQ(answer.rows[row].birthYear, *answer.birthYear) << c.name;
    }
  }
}

}  // namespace
}  // namespace nenrix
