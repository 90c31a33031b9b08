// The catalog of questions: every question answers through Answer(), as its
// use case answers; defaults and bounds hold; the declarations are sound.
#include "calc/catalog.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <variant>

#include "calc/core.h"
#include "test_support.h"

namespace nenrix {
namespace {

using testing::FixedToday;
using testing::Serial;
using testing::U8;

// An outcome in words, so that a catalog reply and a use case's answer can be
// compared and a difference prints readably.
std::string Summary(const Outcome<Reply>& outcome) {
  // Only the caption, heading, answer and rows reach the summary. A reply's text, fileName and
  // date are left out, so two replies that differ only there compare as equal; other tests below
  // check those fields.
  if (const auto* w = std::get_if<Warning>(&outcome)) {
    return "warning[" + U8(w->caption) + "|" + U8(w->text) + "]";
  }
  if (const auto* e = std::get_if<ErrorBox>(&outcome)) return "error[" + U8(e->message) + "]";
  const Reply& r = std::get<Reply>(outcome);
  std::string s = "reply[" + U8(r.texts.caption) + "|" + U8(r.texts.heading) + "|" +
                  U8(r.texts.answer.value_or(u"<none>")) + "]";
  // Each row starts with a newline and each cell ends with a tab, so the cells "a", "b" do not
  // read the same as one cell "ab".
  for (const auto& row : r.rows) {
    s += "\n";
    for (const auto& cell : row) s += U8(cell) + "\t";
  }
  return s;
}

// Brings a use case's own answer type into the same words as a catalog reply. `make` runs only
// when the outcome holds an Answer; a warning or error box goes to Summary unchanged, so a refusal
// can be compared without any conversion.
template <class Answer, class Make>
std::string SummaryOf(Outcome<Answer> outcome, Make make) {
  if (auto* a = std::get_if<Answer>(&outcome)) return Summary(make(*a));
  if (auto* w = std::get_if<Warning>(&outcome)) return Summary(*w);
  return Summary(std::get<ErrorBox>(outcome));
}

// For use cases that answer with texts alone: rows stay empty, so a catalog reply that adds a row
// fails the comparison.
Reply Sentence(const ResultTexts& texts) {
  Reply r;
  r.texts = texts;
  return r;
}

// Each fact becomes a row of two cells, label then value. The texts stay at their defaults, so the
// catalog must leave caption, heading and answer unset for these questions too.
Reply FactRows(const DateFacts& facts) {
  Reply r;
  for (const DateFact& row : facts.rows) r.rows.push_back({row.label, row.value});
  return r;
}

// A birth entry as typed text, with the current day in both date fields. It reads TodayDate(), so
// a FixedToday must be alive when it is called.
BirthEntry Box(std::u16string text) {
  return BirthEntry{std::move(text), TodayDate(), TodayDate()};
}

// The values go to Answer() by input id. An input left out of the map tests the catalog's default
// for it, while useCase has to spell that default out. The use case is a function, so nothing is
// computed until the test calls it.
struct Case {
  std::string_view id;
  std::map<std::string, std::u16string, std::less<>> values;
  std::function<std::string()> useCase;  // the same question asked of its use case
};

// Today is 2026-12-16 for every case.
std::vector<Case> Cases() {
  // Captured by value in the lambdas below, because they run after Cases() has returned and a
  // reference to this local would dangle.
  const TDateTime today = Serial(2026, 12, 16);
  return {
      {"age-now",
       {{"birth", u"1980/5/3"}},
       [=] {
         return SummaryOf(AgeNowPage({Box(u"1980/5/3"), today}), Sentence);
       }},
      {"age-now",
       {{"birth", u"2030/1/1"}},
       [=] {
         // A birth date after today. No expected text is written down here: whatever the use case
         // answers, the catalog has to answer the same.
         return SummaryOf(AgeNowPage({Box(u"2030/1/1"), today}), Sentence);
       }},
      {"age-now",
       {{"birth", u""}},
       [=] {
         return SummaryOf(AgeNowPage({Box(u""), today}), Sentence);
       }},
      {"age-then",
       {{"birth", u"1980/5/3"}, {"on", u"2000/1/1"}},
       [=] {
         return SummaryOf(AgeThenPage({Box(u"1980/5/3"), Serial(2000, 1, 1)}), Sentence);
       }},
      {"at-age",
       {{"birth", u"1980/5/3"}, {"years", u"20"}, {"months", u"6"}},
       [=] {
         return SummaryOf(YearMonthAtAgePage({Box(u"1980/5/3"), u"20", u"6"}), Sentence);
       }},
      {"at-age",
       {{"birth", u"1980/5/3"}, {"years", u""}},
       [=] {
         // The values leave "months" out altogether while the use case gets an empty box, so an
         // input not given has to read like one left empty.
         return SummaryOf(YearMonthAtAgePage({Box(u"1980/5/3"), u"", u""}), Sentence);
       }},
      {"born",
       {{"age", u"30"}},
       [=] {
         // Without "on" the question is asked as of today, and the birth box plays no part in the
         // values given.
         return SummaryOf(
             BirthYearRangePage({Box(u""), u"30", RangeReference::Today, today, today}), Sentence);
       }},
      {"born",
       {{"age", u"30"}, {"on", u"2000/1/1"}},
       [=] {
         // A date given in "on" is enough to choose ChosenDate; the case leaves the "reference"
         // input out.
         return SummaryOf(BirthYearRangePage({Box(u""), u"30", RangeReference::ChosenDate, today,
                                              Serial(2000, 1, 1)}),
                          Sentence);
       }},
      {"born",
       {{"age", u"x"}},
       [=] {
         return SummaryOf(BirthYearRangePage({Box(u""), u"x", RangeReference::Today, today, today}),
                          Sentence);
       }},
      {"school",
       {{"birth", u"1980/5/3"}},
       [] {
         // The school page has no answer type of its own to pass through SummaryOf, so its rows
         // are copied into a reply by hand.
         const SchoolYears years = SchoolYearsPage(Box(u"1980/5/3"));
         Reply r;
         // Starts at 1 because the catalog's reply does not carry the first row. Every later row
         // must have a period, since it is dereferenced without a check.
         for (std::size_t k = 1; k < years.rows.size(); ++k) {
           r.rows.push_back({years.rows[k].grade, *years.rows[k].period});
         }
         return Summary(r);
       }},
      {"school", {{"birth", u"x"}}, [] { return Summary(*SchoolYearsPage(Box(u"x")).warning); }},
      {"dog-cat",
       {{"age", u"3歳"}},
       [] {
         // The "age" input names an item by its label; "3歳" is the item at index 8 of
         // DogCatItems().
         return SummaryOf(DogCatPage({8, std::u16string(DogCatItems()[8])}), Sentence);
       }},
      {"dog-cat",
       {{"number", u"2"}},
       [] {
         // The "number" input counts from 1, so "2" is the item at index 1.
         return SummaryOf(DogCatPage({1, std::u16string(DogCatItems()[1])}), Sentence);
       }},
      {"dog-cat",
       {{"age", u"99"}},
       // No item: the error heading, shown as a warning.
       [] {
         // The use case takes -1 for no item and answers with ordinary texts, not with a Warning.
         // The catalog turns that heading into a warning with an empty caption, so the expected
         // value is built by hand.
         return Summary(Warning{{}, std::get<ResultTexts>(DogCatPage({-1, u""})).heading});
       }},
      {"age-table",
       {{"year", u"2024"}},
       [] {
         return SummaryOf(AgeTablePage({u"2024", u""}), [](const AgeTableAnswer& a) {
           Reply r;
           for (const AgeTableRow& row : a.rows) {
             // Kept in a local so that begin() and end() come from the same object.
             const auto cells = AgeTableCells(row);
             r.rows.emplace_back(cells.begin(), cells.end());
           }
           return r;
         });
       }},
      {"education",
       {{"birth", u"1990/2/10"},
        {"after-high", u"university"},
        {"graduate", u"master"},
        {"ronin", u"1"},
        {"kindergarten", u"2"}},
       [] {
         // The option keys of the values above, written as the enumerators and numbers they must
         // turn into: "university" and "master" become enum values, "1" and "2" become years.
         EducationOptions options;
         options.afterHigh = AfterHighSchool::University;
         options.graduate = GraduateSchool::Master;
         options.roninYears = 1;
         options.kindergartenYears = 2;
         return SummaryOf(EducationHistoryPage({Box(u"1990/2/10"), options}),
                          [](const EducationAnswer& a) {
                            Reply r;
                            // The heading is copied as well as the rows, so both have to agree
                            // with the catalog's reply.
                            r.texts.heading = a.heading;
                            for (const EducationRow& row : a.rows) {
                              const auto cells = EducationCells(row);
                              r.rows.emplace_back(cells.begin(), cells.end());
                            }
                            return r;
                          });
       }},
      {"birthday",
       {{"birth", u"1980/5/3"}, {"on", u"2026/5/3"}},
       [] {
         return SummaryOf(BirthdayFactsOf({Box(u"1980/5/3"), Serial(2026, 5, 3)}),
                          [](const BirthdayFacts& facts) {
                            Reply r;
                            for (const BirthdayRow& row : facts.rows) {
                              // Label and value only, as two cells; any other field of the row
                              // would go unchecked.
                              r.rows.push_back({row.label, row.value});
                            }
                            return r;
                          });
       }},
      {"days",
       {{"from", u"2024/1/1"}, {"to", u"2024/12/31"}, {"inclusive", u"1"}},
       [] { return SummaryOf(DaySpanAnswer(u"2024/1/1", u"2024/12/31", true), FactRows); }},
      {"days",
       {{"to", u"2027/1/1"}},
       [] { return SummaryOf(DaySpanAnswer(u"2026/12/16", u"2027/1/1", false), FactRows); }},
      {"add",
       {{"date", u"2024/1/31"}, {"amount", u"1ヶ月"}},
       [] { return SummaryOf(DateStepAnswer(u"2024/1/31", u"1ヶ月"), FactRows); }},
      {"add",
       {{"amount", u"x"}},
       [] { return SummaryOf(DateStepAnswer(u"2026/12/16", u"x"), FactRows); }},
      {"workdays",
       {{"date", u"2025/4/25"}, {"second", u"10"}},
       [] { return SummaryOf(WorkdaysAnswer(u"2025/4/25", u"10", false), FactRows); }},
      {"workdays",
       {{"date", u"2025/12/1"}, {"second", u"2026/1/31"}, {"year-end", u"1"}},
       [] { return SummaryOf(WorkdaysAnswer(u"2025/12/1", u"2026/1/31", true), FactRows); }},
      {"holidays",
       {{"year", u"2019"}},
       [] {
         // The list has no heading of its own in the shape compared here, so the expected one is
         // written out. 2019 has no predicted holiday, so the heading carries no remark about the
         // mark.
         return SummaryOf(HolidayListAnswer(u"2019"), [](const HolidayList& list) {
           Reply r;
           for (const HolidayRow& row : list.rows)
             r.rows.push_back({row.dateText, row.era, row.name});
           r.texts.heading = u"2019年の祝日・休日";
           return r;
         });
       }},
      {"holidays",
       {},
       [] {
         // With no values at all the year comes from the current day: 2026-12-16 gives 2026.
         return SummaryOf(HolidayListAnswer(u"2026"), [](const HolidayList& list) {
           Reply r;
           for (const HolidayRow& row : list.rows)
             r.rows.push_back({row.dateText, row.era, row.name});
           r.texts.heading = u"2026年の祝日・休日";
           return r;
         });
       }},
      {"era-convert",
       {{"text", u"1989"}},
       [] {
         return SummaryOf(ConvertEraText(u"1989"), [](const EraConversion& c) {
           Reply r;
           // The converted sentence belongs in the answer, not in the heading; Summary prints the
           // two in different places.
           r.texts.answer = c.sentence;
           return r;
         });
       }},
      {"era-convert",
       {{"text", u"平成32"}},
       [] { return Summary(std::get<Warning>(ConvertEraText(u"平成32"))); }},
      {"era-panel",
       {{"era", u"昭和"}, {"year", u"55"}, {"date", u"2000/5/3"}},
       [] {
         // The era is passed to the use case by index, and 昭和 is 2. Both outcomes are reduced to
         // an empty reply, so this checks that the catalog succeeds without texts or rows; the
         // converted date is checked in DefaultsAreThePagesStartValues.
         return SummaryOf(EraYearPanel({2, u"55", Serial(2000, 5, 3)}),
                          [](const EraPanelAnswer&) { return Reply{}; });
       }},
      {"era-panel",
       {{"era", u"明治"}, {"year", u"46"}},
       [] {
         // No date among the values, so the use case is given 1 January of the current year, the
         // start value the catalog has to supply.
         return SummaryOf(EraYearPanel({0, u"46", Serial(2026, 1, 1)}),
                          [](const EraPanelAnswer&) { return Reply{}; });
       }},
  };
}

// The birth box itself is left empty, so a birth date can only come from the "birth" value of the
// case. The current day comes from TodayDate(), which has to be fixed beforehand.
Inputs InputsOf(const Case& c) {
  Inputs in;
  in.values = c.values;
  in.birth = Box(u"");
  in.today = TodayDate();
  return in;
}

TEST(Catalog, EveryQuestionAnswersAsItsUseCase) {
  // Set before anything else: Box() and InputsOf() read the current day, and the cases were
  // written for this one.
  const FixedToday fixed(2026, 12, 16);
  // The ids are views of string literals, so they stay valid after the vector returned by Cases()
  // is gone.
  std::set<std::string_view> asked;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(std::string(c.id));
    asked.insert(c.id);
    EXPECT_EQ(Summary(Answer(c.id, InputsOf(c))), c.useCase());
  }
  // Every question of the catalog has a case above.
  for (const Question& q : Questions()) {
    // Streams are fed, not asked.
    if (q.answer != nullptr) {
      EXPECT_TRUE(asked.contains(q.id)) << q.id;
    }
  }
}

// What the command line prints for an answer.
TEST(Catalog, TheReplysTextIsTheCommandLinesOutput) {
  // The expected texts depend on this day. Born 1980-05-03, a person turns 46 on 2026-05-03 and
  // completes the 7th month on 12-03, which gives 46歳7ヶ月. Someone aged 30 was born from
  // 1995-12-17, the day after turning 31 would fall due, to 1996-12-16.
  const FixedToday fixed(2026, 12, 16);
  struct Printed {
    std::string_view id;
    std::map<std::string, std::u16string, std::less<>> values;
    std::u16string_view text;  // the whole text, or its first line when it ends in "…"
  };
  // Line ends are part of the expected text: plain output ends its lines with \n, while the age
  // table asked with csv ends its header with \r\n.
  const Printed cases[] = {
      {"age-now",
       {{"birth", u"1980/5/3"}},
       u"1980年05月03日(土) 生まれの方は、現在46歳7ヶ月です。\n"},
      {"age-then",
       {{"birth", u"1980/5/3"}, {"on", u"2000/1/1"}},
       u"1980年05月03日(土) 生まれの方は、2000年01月01日時点で19歳7ヶ月でした。\n"},
      {"at-age",
       {{"birth", u"1980/5/3"}, {"years", u"20"}},
       u"1980年05月03日(土) 生まれの方が、20歳0ヶ月のときの年・月は2000年05月です。\n"},
      {"born",
       {{"age", u"30"}},
       u"現在 30歳の方は1995年12月17日から1996年12月16日までの間に生まれました。\n"},
      {"born",
       {{"age", u"30"}, {"on", u"2000/1/1"}},
       u"2000年01月01日に "
       u"30歳だった方は1969年01月02日から1970年01月01日までの間に生まれました。\n"},
      {"dog-cat", {{"number", u"6"}}, u"1年の犬・猫は、ヒトでは17歳です。\n"},
      {"era-panel", {{"era", u"令和"}, {"year", u"元"}}, u"2019\n"},
      {"era-convert", {{"text", u"1980/5/3"}}, u"昭和55年5月3日\n"},
      {"school",
       {{"birth", u"1980/5/3"}},
       u"小学1年…1987年（昭和62年）4月～1988年（昭和63年）3月\n…"},
      {"age-table",
       {{"year", u"2024"}},
       u"西暦    和暦                干支        誕生日前  誕生日後  数え年  "
       u"学年（4月2日〜12月31日生まれ）  学年（早生まれ）  厄年              長寿祝い\n…"},
      {"age-table",
       {{"year", u"2024"}, {"csv", u"1"}},
       u"西暦,和暦,干支,誕生日前,誕生日後,数え年,学年（4月2日〜12月31日生まれ）,学年（早生まれ）,"
       u"厄年,長寿祝い\r\n…"},
      {"education", {{"birth", u"1990/2/10"}}, u"西暦    和暦      月   学歴\n…"},
      {"birthday",
       {{"birth", u"1980/5/3"}},
       u"生年月日                      1980年05月03日(土)\n…"},
      {"days",
       {{"from", u"2024-01-01"}, {"to", u"2024-12-31"}},
       u"開始日        2024年01月01日(月)（令和6年1月1日・元日）\n"
       u"終了日        2024年12月31日(火)（令和6年12月31日）\n"
       u"日数          365日（初日を含めると366日）\n"
       u"週と日        52週1日\n"
       u"年・ヶ月・日  0年11ヶ月30日\n"
       u"数え方        初日（開始日）を数えません（民法の期間の数え方）。\n"},
      {"holidays", {{"year", u"2025"}, {"csv", u"1"}}, u"2025-01-01,元日\n2025-01-13,成人の日\n…"},
      {"holidays",
       {{"year", u"2025"}},
       u"2025年01月01日(水)  令和7年1月1日    元日\n2025年01月13日(月)  令和7年1月13日   "
       u"成人の日\n…"},
  };
  for (const Printed& c : cases) {
    SCOPED_TRACE(std::string(c.id));
    Inputs in;
    in.values = c.values;
    in.birth = Box(u"");
    in.today = TodayDate();
    const Outcome<Reply> outcome = Answer(c.id, in);
    // Stops the test with the warning or error in words; going on would make std::get throw below.
    ASSERT_TRUE(std::holds_alternative<Reply>(outcome)) << Summary(outcome);
    const std::u16string& text = std::get<Reply>(outcome).text;
    // Only a mark at the very end means "and more follows". The school text also has one inside
    // its line, after 小学1年, and that one is compared literally.
    if (c.text.ends_with(u"…")) {
      // The mark is a single UTF-16 unit, so dropping one char16_t removes all of it.
      const std::u16string_view first = c.text.substr(0, c.text.size() - 1);
      // substr() cuts at the end of a shorter text, so a reply that is too short shows up as a
      // difference and not as an exception.
      EXPECT_EQ(U8(text.substr(0, first.size())), U8(first));
    } else {
      EXPECT_EQ(U8(text), U8(c.text));
    }
  }
}

// Asks with the given values only, an empty birth box and the current day, so that every other
// input falls back on its default. The caller must hold a FixedToday for an answer that depends on
// the day.
Outcome<Reply> Ask(std::string_view id, std::map<std::string, std::u16string, std::less<>> values) {
  Inputs in;
  in.values = std::move(values);
  in.birth = Box(u"");
  in.today = TodayDate();
  return Answer(id, in);
}

TEST(Catalog, BoundsAreRefusedWithTheCoresWarning) {
  const FixedToday fixed(2026, 12, 16);
  struct Refused {
    std::string_view id;
    std::map<std::string, std::u16string, std::less<>> values;
    std::u16string_view warning;
  };
  // The cases sit just outside the limits: one day after the fixed today, and 1867, one year
  // before the first year accepted. １００００ is in full-width digits, and the twenty-digit year does
  // not fit a 64-bit integer, so it must be refused while reading and not wrap round into range.
  const Refused cases[] = {
      // あのとき: no day after today, whatever face asks.
      {"age-then", {{"birth", u"1980/5/3"}, {"on", u"2026/12/17"}}, kReferenceAfterTodayText},
      {"age-then", {{"birth", u"1980/5/3"}, {"on", u"2030/1/1"}}, kReferenceAfterTodayText},
      {"age-table", {{"year", u"1867"}}, kAgeTableYearWarning},
      {"age-table", {{"year", u"１００００"}}, kAgeTableYearWarning},
      {"age-table", {{"year", u"99999999999999999999"}}, kAgeTableYearWarning},
  };
  for (const Refused& c : cases) {
    // The map is ordered by key, so the first value is the birth date for age-then and the year
    // for age-table.
    SCOPED_TRACE(U8(c.values.begin()->second));
    // The caption is expected to be empty, and the wording has to be exactly the constant of the
    // core.
    EXPECT_EQ(Summary(Ask(c.id, c.values)), Summary(Warning{{}, std::u16string(c.warning)}));
  }
  // Today itself and the first year are in.
  EXPECT_TRUE(std::holds_alternative<Reply>(
      Ask("age-then", {{"birth", u"1980/5/3"}, {"on", u"2026/12/16"}})));
  // The lower bound is inclusive: 1868 answers where 1867 above is refused.
  EXPECT_TRUE(std::holds_alternative<Reply>(Ask("age-table", {{"year", u"1868"}})));
  // A choice that is none of an input's keys is a warning, not a throw.
  EXPECT_TRUE(std::holds_alternative<Warning>(
      Ask("education", {{"birth", u"1990/2/10"}, {"after-high", u"moon"}})));
  EXPECT_TRUE(std::holds_alternative<Warning>(Ask("era-panel", {{"era", u"X"}, {"year", u"1"}})));
  // An id that no question has is answered with a warning as well, so a caller need not look it up
  // first.
  EXPECT_TRUE(std::holds_alternative<Warning>(Ask("no-such-question", {})));
  // A date that is no date is the default error box of the reading.
  EXPECT_EQ(Summary(Ask("birthday", {{"birth", u"1980/5/3"}, {"on", u"x"}})),
            "error[" + std::string(testing::kNoConversion) + ".]");
}

TEST(Catalog, DefaultsAreThePagesStartValues) {
  // The year, the file name and the day before today below all follow from this day.
  const FixedToday fixed(2026, 12, 16);
  // 犬猫 opens on 1年; the 年齢早見表 on this year; 学歴 with no choices.
  EXPECT_EQ(Summary(Ask("dog-cat", {})),
            SummaryOf(DogCatPage({5, std::u16string(DogCatItems()[5])}), Sentence));
  const auto table = Ask("age-table", {});
  ASSERT_TRUE(std::holds_alternative<Reply>(table));
  // The table opens with the row of the default year itself, so its first cell shows the current
  // year.
  EXPECT_EQ(U8(std::get<Reply>(table).rows.front().front()), "2026年");
  EXPECT_EQ(U8(std::get<Reply>(table).fileName), "年齢早見表_2026.csv");
  // Leaving every option out has to equal giving each one its start value, where an empty key
  // means no choice and "0" no extra years.
  EXPECT_EQ(Summary(Ask("education", {{"birth", u"1990/2/10"}})),
            Summary(Ask("education", {{"birth", u"1990/2/10"},
                                      {"kindergarten", u"0"},
                                      {"after-high", u""},
                                      {"graduate", u""},
                                      {"ronin", u"0"},
                                      {"repeat", u"0"}})));
  // 大学院 only after 大学: after 短期大学 it is ignored.
  EXPECT_EQ(
      Summary(Ask(
          "education",
          {{"birth", u"1990/2/10"}, {"after-high", u"junior-college"}, {"graduate", u"doctor"}})),
      Summary(Ask("education", {{"birth", u"1990/2/10"}, {"after-high", u"junior-college"}})));
  // The era panel converts into 1 January of this year without a date; with
  // one, into that date (29 February into a common year fails there).
  const auto panel = Ask("era-panel", {{"era", u"平成"}, {"year", u"4"}});
  ASSERT_TRUE(std::holds_alternative<Reply>(panel));
  // 平成1 is 1989, so 平成4 is 1992. This date field is not part of Summary and is therefore compared
  // directly.
  EXPECT_EQ(std::get<Reply>(panel).date, Serial(1992, 1, 1));
  // 平成3 is 1991, a common year, so 29 February taken from the given date does not exist there and
  // the result is an error box, not the 28th.
  EXPECT_TRUE(std::holds_alternative<ErrorBox>(
      Ask("era-panel", {{"era", u"平成"}, {"year", u"3"}, {"date", u"2000/2/29"}})));
  // 誕生年: the sentence tail follows the reference chosen on a form.
  const auto tail = [](const Outcome<Reply>& o) { return U8(*std::get<Reply>(o).texts.answer); };
  EXPECT_NE(tail(Ask("born", {{"age", u"30"}, {"reference", u"date"}, {"on", u"2000/1/1"}}))
                .find("だった方"),
            std::string::npos);
  // An explicit "today" wins over a date still present in "on", as when a form keeps the date box
  // filled after the choice is changed.
  EXPECT_EQ(tail(Ask("born", {{"age", u"30"}, {"reference", u"today"}, {"on", u"2000/1/1"}})),
            tail(Ask("born", {{"age", u"30"}})));
  // あのとき's date starts on the day before today; a months box left
  // empty reads (and shows, once answered) 0.
  const Question& then = *FindQuestion("age-then");
  // One day before 2026-12-16. at() throws when WithDefaults leaves "on" out, so the test also
  // fails if no default is filled in.
  EXPECT_EQ(U8(WithDefaults(then, Inputs{{}, {}, TodayDate()}).values.at("on")), "2026/12/15");
  const InputSpec& months = *FindInput(*FindQuestion("at-age"), "months");
  // A function pointer that may be null, so it is checked before the calls below.
  ASSERT_NE(months.boxText, nullptr);
  EXPECT_EQ(U8(months.boxText(u"")), "0");
  // Text already in the box is passed through; only the empty box is replaced.
  EXPECT_EQ(U8(months.boxText(u"11")), "11");
  // 誕生年's sentence ends as the reference chosen reads.
  const InputSpec& reference = *FindInput(*FindQuestion("born"), "reference");
  EXPECT_EQ(U8(FindChoice(reference, u"today")->sentence), "の人の誕生年を表示。");
  EXPECT_EQ(U8(FindChoice(reference, u"date")->sentence), "だった人の誕生年を表示。");
}

// The pages of the forms: every question but the era panel on exactly one,
// in the catalog's order; the questions of a shared page stand together, so
// that no page's id comes twice; the date questions share 日付の計算.
TEST(Catalog, PagesHoldEveryQuestionOnce) {
  // Pointers, not ids, are collected, so the final comparison asks for the very objects of the
  // catalog in the same order.
  std::vector<const Question*> shown;
  std::set<std::string_view> pageIds;
  for (const QuestionPage& page : Pages()) {
    SCOPED_TRACE(std::string(page.id));
    // insert() reports false for an id already seen, which would mean that a shared page was split
    // in two.
    EXPECT_TRUE(pageIds.insert(page.id).second);
    EXPECT_FALSE(page.title.empty());
    ASSERT_FALSE(page.questions.empty());
    for (const Question* q : page.questions) {
      // A question names a page exactly when it shares one. A question alone on its page leaves
      // the field empty and lends the page its own id.
      EXPECT_EQ(q->page.empty(), !page.shared());
      if (page.shared()) {
        EXPECT_EQ(q->page, page.title);
        EXPECT_EQ(q->pageId, page.id);
      } else {
        EXPECT_EQ(q->id, page.id);
      }
      shown.push_back(q);
    }
  }
  // The expected order is that of Questions() without the era panel. The stored addresses require
  // Questions() to return the same objects each time.
  std::vector<const Question*> expected;
  for (const Question& q : Questions()) {
    if (q.id != kEraPanelId) expected.push_back(&q);
    // Page title and page id go together: a question has both or neither.
    EXPECT_EQ(q.page.empty(), q.pageId.empty()) << q.id;
  }
  EXPECT_EQ(shown, expected);
  std::vector<std::string_view> parts;
  for (const QuestionPage& page : Pages()) {
    if (page.title != u"日付の計算") continue;
    for (const Question* q : page.questions) parts.push_back(q->id);
  }
  // If no page had the title 日付の計算, the list would stay empty and this would fail too.
  EXPECT_EQ(parts, (std::vector<std::string_view>{"days", "add", "workdays", "holidays"}));
}

// The declarations a face builds on: unique ids, choices and defaults that
// agree, options that name one kind of value wherever they stand.
TEST(Catalog, DeclarationsAreSound) {
  // The defaults of choice inputs are worked out from the current day further down.
  const FixedToday fixed(2026, 12, 16);
  std::set<std::string_view> ids;
  // Kept across all questions, unlike the id sets inside the loop: an input id may return in
  // another question, but an option has to keep its kind everywhere.
  std::map<std::string_view, InputKind> optionKinds;
  for (const Question& q : Questions()) {
    SCOPED_TRACE(std::string(q.id));
    EXPECT_TRUE(ids.insert(q.id).second);
    // The lookup has to return the element of the catalog itself, not an equal copy.
    EXPECT_EQ(FindQuestion(q.id), &q);
    EXPECT_FALSE(q.title.empty());
    EXPECT_FALSE(q.synopsisJa.empty());
    EXPECT_FALSE(q.synopsisEn.empty());
    // A question that has neither could not be used at all; one with only a stream is passed over
    // by the answer test above.
    EXPECT_TRUE(q.answer != nullptr || q.stream != nullptr);
    std::set<std::string_view> inputIds;
    for (const InputSpec& in : q.inputs) {
      SCOPED_TRACE(std::string(in.id));
      EXPECT_TRUE(inputIds.insert(in.id).second);
      EXPECT_FALSE(in.label.empty());
      if (!in.option.empty()) {
        // emplace() keeps the first kind recorded for an option, so every later use is compared
        // with the first one met.
        const auto [at, added] = optionKinds.emplace(in.option, in.kind);
        EXPECT_EQ(at->second, in.kind) << "option --" << in.option;
      }
      if (!in.enabledBy.empty()) {
        // Both links, enabledBy and alternativeTo, name an input by its id within the same
        // question.
        EXPECT_NE(FindInput(q, in.enabledBy), nullptr);
      }
      if (!in.alternativeTo.empty()) {
        EXPECT_NE(FindInput(q, in.alternativeTo), nullptr);
      }
      std::set<std::string_view> keys;
      for (const ChoiceItem& choice : in.choices) {
        // An empty key is allowed, as for "no choice", but not twice.
        EXPECT_TRUE(keys.insert(choice.key).second) << choice.key;
        EXPECT_FALSE(choice.label.empty());
      }
      // A default is a key and not a label, so it has to be found among the input's own choices;
      // otherwise a form would open on a choice it does not have.
      if (in.kind == InputKind::Choice && in.defaultText != nullptr) {
        EXPECT_NE(FindChoice(in, in.defaultText(TodayDate())), nullptr)
            << U8(in.defaultText(TodayDate()));
      }
    }
  }
}

// The lists the faces offer come from the core's own lists.
TEST(Catalog, ChoiceListsAreTheCoresLists) {
  const Question& education = *FindQuestion("education");
  const InputSpec& ronin = *FindInput(education, "ronin");
  // The choices run from 0 to the maximum inclusive, hence one more than the maximum. The
  // assertion comes first because the next line indexes into the list.
  ASSERT_EQ(ronin.choices.size(), static_cast<std::size_t>(kMaxRoninYears + 1));
  EXPECT_EQ(U8(ronin.choices[3].label), "3年");
  ASSERT_EQ(FindInput(education, "repeat")->choices.size(),
            static_cast<std::size_t>(kMaxRepeatYears + 1));
  const InputSpec& afterHigh = *FindInput(education, "after-high");
  // The sizes must agree before the loop uses one index for both lists. The order matters as well
  // as the contents.
  ASSERT_EQ(afterHigh.choices.size(), kAfterHighSchoolChoices.size());
  for (std::size_t k = 0; k < kAfterHighSchoolChoices.size(); ++k) {
    EXPECT_EQ(afterHigh.choices[k].label, AfterHighChoiceText(kAfterHighSchoolChoices[k]));
  }
  const InputSpec& item = *FindInput(*FindQuestion("dog-cat"), "age");
  ASSERT_EQ(item.choices.size(), DogCatItems().size());
  for (std::size_t k = 0; k < item.choices.size(); ++k) {
    EXPECT_EQ(item.choices[k].label, DogCatItems()[k]);
  }
  const InputSpec& era = *FindInput(*FindQuestion("era-panel"), "era");
  ASSERT_EQ(era.choices.size(), EraItems().size());
  // The default does not need a real day: 0 is passed, and the era at kDefaultEraIndex is expected
  // all the same.
  EXPECT_EQ(era.defaultText(0), EraItems()[kDefaultEraIndex]);
}

}  // namespace
}  // namespace nenrix
