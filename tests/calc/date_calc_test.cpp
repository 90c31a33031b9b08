/*
 * Checks day spans, date steps, business days, date lines and holiday lists, first with fixed
 * examples and then with sweeps. Row() and AllValues() turn an outcome into plain text, so that a
 * table of cases can expect a warning in the same way as a value. The two sweeps at the end
 * compute no expected text: one compares with std::chrono, the other counts back what
 * BusinessDayAfter() found. The tests pass their dates explicitly and fix no current day.
 */
#include "calc/use_cases/date_calc.h"

#include <chrono>
#include <string>
#include <variant>
#include <vector>

#include "calc/catalog.h"
#include "calc/holidays.h"
#include "calc/internal.h"
#include "tests/calc/test_support.h"

namespace nenrix {
namespace {

using testing::U8;

// The value of row `label`, or a marker.
std::string Row(const Outcome<DateFacts>& outcome, std::u16string_view label) {
  // Every outcome becomes a string, so a warning where a value was expected shows its text in the
  // failure, and a case can expect "warning: ..." directly.
  if (const auto* warning = std::get_if<Warning>(&outcome)) return "warning: " + U8(warning->text);
  if (std::holds_alternative<ErrorBox>(outcome)) return "error box";
  for (const DateFact& row : std::get<DateFacts>(outcome).rows) {
    if (row.label == label) return U8(row.value);
  }
  return "<no row " + U8(label) + ">";
}

// Gives an empty string for a warning or error box. A check that some text is absent therefore
// passes on a refusal too, and needs a Row() check beside it.
std::string AllValues(const Outcome<DateFacts>& outcome) {
  std::string all;
  if (const auto* facts = std::get_if<DateFacts>(&outcome)) {
    for (const DateFact& row : facts->rows) all += U8(row.value) + "\n";
  }
  return all;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(DateCalc, ExamplesOfThePage) {
  // 2024 is a leap year of 366 days; without the first day 365 remain, which is 52 × 7 + 1. Eleven
  // months lead to 1 December, and 30 more days to the 31st. The two dates are written with
  // different separators on purpose of reading both.
  const Outcome<DateFacts> year = DaySpanAnswer(u"2024-01-01", u"2024/12/31", false);
  EXPECT_EQ(Row(year, u"日数"), "365日（初日を含めると366日）");
  EXPECT_EQ(Row(year, u"週と日"), "52週1日");
  EXPECT_EQ(Row(year, u"年・ヶ月・日"), "0年11ヶ月30日");
  EXPECT_EQ(Row(year, u"開始日"), "2024年01月01日(月)（令和6年1月1日・元日）");

  const Outcome<DateFacts> month = DateStepAnswer(u"2024-01-31", u"1ヶ月");
  EXPECT_EQ(Row(month, u"結果"), "2024年02月29日(木)（令和6年2月29日）");
  EXPECT_EQ(Row(month, u"加算"), "1ヶ月後");
  EXPECT_TRUE(Contains(AllValues(month), "2月には31日がないため、その月の末日（29日）になります。"))
      << AllValues(month);

  // Counting starts on the day after Friday 25 April: 28, 30 April, 1, 2, 7, 8, 9, 12, 13, 14 May
  // make ten. 29 April, 5 and 6 May are skipped as holidays on weekdays.
  const Outcome<DateFacts> work = WorkdaysAnswer(u"2025-04-25", u"10", false);
  EXPECT_EQ(Row(work, u"結果"), "2025年05月14日(水)（令和7年5月14日）");
  EXPECT_EQ(Row(work, u"間の祝日・休日"),
            "2025年04月29日(火) 昭和の日、2025年05月03日(土) 憲法記念日、2025年05月04日(日) "
            "みどりの日、2025年05月05日(月) こどもの日、2025年05月06日(火) 振替休日");
}

TEST(DateCalc, DaySpans) {
  struct Case {
    const char16_t* from;
    const char16_t* to;
    bool inclusive;
    const char* days;
    const char* weeks;
    const char* ymd;
  };
  // With the first day included, the span runs as if to the day after the end, so 1 January to 31
  // December is a full year. From 31 January, 29 February completes a month in 2024 because the
  // day is clipped, while the 28th leaves 0 months and 28 days. The last row includes 9999-12-31,
  // where the day after the end lies beyond year 9999, and the result is still one month.
  const Case kCases[] = {
      {u"2024/1/1", u"2024/12/31", true, "366日（初日を含む。含めないと365日）", "52週2日",
       "1年0ヶ月0日"},
      {u"2024/1/1", u"2024/1/1", false, "0日（初日を含めると1日）", "0週0日", "0年0ヶ月0日"},
      {u"2024/1/31", u"2024/2/29", false, "29日（初日を含めると30日）", "4週1日", "0年1ヶ月0日"},
      {u"2024/1/31", u"2024/2/28", false, "28日（初日を含めると29日）", "4週0日", "0年0ヶ月28日"},
      {u"2023/3/31", u"2023/4/30", false, "30日（初日を含めると31日）", "4週2日", "0年1ヶ月0日"},
      {u"2000/2/29", u"2001/2/28", false, "365日（初日を含めると366日）", "52週1日", "1年0ヶ月0日"},
      {u"1980/5/3", u"2026/12/16", false, "17,028日（初日を含めると17,029日）", "2432週4日",
       "46年7ヶ月13日"},
      {u"2024/12/31", u"2024/1/1", false, "365日（初日を含めると366日）", "52週1日",
       "0年11ヶ月30日"},
      {u"9999/12/31", u"9999/12/1", true, "31日（初日を含む。含めないと30日）", "4週3日",
       "0年1ヶ月0日"},
  };
  for (const Case& c : kCases) {
    const Outcome<DateFacts> o = DaySpanAnswer(c.from, c.to, c.inclusive);
    EXPECT_EQ(Row(o, u"日数"), c.days) << U8(c.from) << " " << U8(c.to);
    EXPECT_EQ(Row(o, u"週と日"), c.weeks) << U8(c.from) << " " << U8(c.to);
    EXPECT_EQ(Row(o, u"年・ヶ月・日"), c.ymd) << U8(c.from) << " " << U8(c.to);
  }
  // Dates in reverse order give the same positive counts as in the table above; only this remark
  // tells that the span runs backwards.
  EXPECT_TRUE(
      Contains(AllValues(DaySpanAnswer(u"2024/12/31", u"2024/1/1", false)), "さかのぼって"));
  // Month 13 is refused, and the message says which of the two dates could not be read.
  EXPECT_EQ(Row(DaySpanAnswer(u"2024/13/1", u"2024/1/1", false), u"日数"),
            "warning: "
            "開始日を日付として読めませんでした。入力例：2025/4/25、2025年4月25日、令和7年4月25日");
  EXPECT_TRUE(Contains(Row(DaySpanAnswer(u"2024/1/1", u"", false), u"日数"), "終了日を日付として"));
}

TEST(DateCalc, ReadsAmounts) {
  struct Case {
    const char16_t* text;
    bool reads;
    std::int64_t count;
    StepUnit unit;
  };
  // Spaces around the amount are accepted, but not between number and unit. 前 turns the sign
  // round, so "-10日前" is +10. Nine digits are the limit: 999999999日 reads and 1000000000日 does
  // not.
  const Case kCases[] = {
      {u"100日", true, 100, StepUnit::Days},
      {u"-3週", true, -3, StepUnit::Weeks},
      {u"6ヶ月", true, 6, StepUnit::Months},
      {u"2年", true, 2, StepUnit::Years},
      {u"100d", true, 100, StepUnit::Days},
      {u"3w", true, 3, StepUnit::Weeks},
      {u"6m", true, 6, StepUnit::Months},
      {u"2y", true, 2, StepUnit::Years},
      {u"2Y", true, 2, StepUnit::Years},
      {u"＋１０日", true, 10, StepUnit::Days},
      {u"－１ｍ", true, -1, StepUnit::Months},
      {u"10日前", true, -10, StepUnit::Days},
      {u"3か月後", true, 3, StepUnit::Months},
      {u"1カ月", true, 1, StepUnit::Months},
      {u"2週間", true, 2, StepUnit::Weeks},
      {u" 5 年 ", false, 0, StepUnit::Years},
      {u" 5年 ", true, 5, StepUnit::Years},
      {u"-10日前", true, 10, StepUnit::Days},
      {u"100", false, 0, StepUnit::Days},
      {u"日", false, 0, StepUnit::Days},
      {u"1.5日", false, 0, StepUnit::Days},
      {u"1000000000日", false, 0, StepUnit::Days},
      {u"999999999日", true, 999999999, StepUnit::Days},
      {u"3x", false, 0, StepUnit::Days},
  };
  for (const Case& c : kCases) {
    const std::optional<Step> step = ReadStep(c.text);
    ASSERT_EQ(step.has_value(), c.reads) << U8(c.text);
    // For a text that is refused, the count and unit in the table are not compared.
    if (!step) continue;
    EXPECT_EQ(step->count, c.count) << U8(c.text);
    EXPECT_EQ(step->unit, c.unit) << U8(c.text);
  }
}

TEST(DateCalc, Steps) {
  struct Case {
    const char16_t* date;
    const char16_t* amount;
    const char* result;
    bool lastDayNote;
  };
  // A month or year step keeps the day and clips it to the end of a shorter month, also going
  // back: 31 March minus one month is 29 February 2024. 29 February plus four years needs no
  // clipping and so gets no note. The day before 1868-01-01 is printed without an era year.
  const Case kCases[] = {
      {u"2024/1/31", u"1m", "2024年02月29日(木)（令和6年2月29日）", true},
      {u"2023/1/31", u"1m", "2023年02月28日(火)（令和5年2月28日）", true},
      {u"2024/2/29", u"1y", "2025年02月28日(金)（令和7年2月28日）", true},
      {u"2024/2/29", u"4y", "2028年02月29日(火)（令和10年2月29日）", false},
      {u"2024/3/31", u"-1ヶ月", "2024年02月29日(木)（令和6年2月29日）", true},
      {u"2024/1/15", u"1ヶ月", "2024年02月15日(木)（令和6年2月15日）", false},
      {u"2024/5/31", u"6ヶ月", "2024年11月30日(土)（令和6年11月30日）", true},
      {u"2025/1/1", u"100日", "2025年04月11日(金)（令和7年4月11日）", false},
      {u"2025/1/1", u"-3週", "2024年12月11日(水)（令和6年12月11日）", false},
      {u"2019/4/30", u"1日", "2019年05月01日(水)（令和元年5月1日・天皇の即位の日）", false},
      {u"2030/9/1", u"22d", "2030年09月23日(月)（令和12年9月23日・秋分の日（予測））", false},
      {u"1868/1/1", u"-1d", "1867年12月31日(火)", false},
  };
  for (const Case& c : kCases) {
    const Outcome<DateFacts> o = DateStepAnswer(c.date, c.amount);
    EXPECT_EQ(Row(o, u"結果"), c.result) << U8(c.date) << " " << U8(c.amount);
    // Checked both ways: the note about the last day must appear when the day was clipped and must
    // be absent when it was not.
    EXPECT_EQ(Contains(AllValues(o), "末日"), c.lastDayNote) << U8(c.date) << " " << U8(c.amount);
  }
  EXPECT_TRUE(Contains(AllValues(DateStepAnswer(u"2030/9/1", u"22d")), "予測"));
  EXPECT_EQ(Row(DateStepAnswer(u"9999/12/31", u"1日"), u"結果"),
            "warning: 計算結果が1年から9999年までの範囲を超えます。");
  EXPECT_EQ(Row(DateStepAnswer(u"0001/1/1", u"-1m"), u"結果"),
            "warning: 計算結果が1年から9999年までの範囲を超えます。");
  // The amount itself reads, having nine digits, but in months it is about 12 billion, more than
  // 32 bits hold. It has to end in the range warning and not in a wrapped date.
  EXPECT_EQ(Row(DateStepAnswer(u"2025/1/1", u"999999999y"), u"結果"),
            "warning: 計算結果が1年から9999年までの範囲を超えます。");
  EXPECT_TRUE(Contains(Row(DateStepAnswer(u"2025/1/1", u"3x"), u"結果"), "加える量を読めません"));
}

TEST(DateCalc, BusinessDays) {
  struct Case {
    const char16_t* date;
    const char16_t* second;
    bool yearEnd;
    const char16_t* label;
    const char* value;
  };
  // The second box takes a count or an end date, and eight digits such as 20250514 are a date. A
  // count of 0 stays on the start day even on a Saturday. From 25 April to 14 May the 20 days
  // split into 11 + 6 + 3. From 1 December to 31 January the 62 days split into 39 + 17 + 2 + 4;
  // without the year-end break its 4 days return to business days, giving 43.
  const Case kCases[] = {
      {u"2025/4/25", u"-10", false, u"結果", "2025年04月11日(金)（令和7年4月11日）"},
      {u"2025/4/25", u"10営業日前", false, u"結果", "2025年04月11日(金)（令和7年4月11日）"},
      {u"2025/12/26", u"1", false, u"結果", "2025年12月29日(月)（令和7年12月29日）"},
      {u"2025/12/26", u"1", true, u"結果", "2026年01月05日(月)（令和8年1月5日）"},
      {u"2025/4/26", u"0", false, u"結果", "2025年04月26日(土)（令和7年4月26日）"},
      {u"2025/4/25", u"2025/5/14", false, u"営業日数", "11日"},
      {u"2025/4/25", u"20250514", false, u"日数", "20日（両端を含む）"},
      {u"2025/5/14", u"2025/4/25", false, u"営業日数", "11日"},
      {u"2025/4/25", u"2025/5/14", false, u"休み", "土曜・日曜 6日、平日の祝日・休日 3日"},
      {u"2025/12/1", u"2026/1/31", true, u"休み",
       "土曜・日曜 17日、平日の祝日・休日 2日、年末年始 4日"},
      {u"2025/12/1", u"2026/1/31", true, u"営業日数", "39日"},
      {u"2025/12/1", u"2026/1/31", false, u"営業日数", "43日"},
      {u"9999/12/30", u"5", false, u"結果",
       "warning: 計算結果が1年から9999年までの範囲を超えます。"},
      {u"2025/4/25", u"-12345678", false, u"結果",
       "warning: 営業日数（例：10、-5）か終了日（例：2025/5/31）を入力してください。"},
      {u"2025/4/25", u"", false, u"結果",
       "warning: 営業日数（例：10、-5）か終了日（例：2025/5/31）を入力してください。"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Row(WorkdaysAnswer(c.date, c.second, c.yearEnd), c.label), c.value)
        << U8(c.date) << " " << U8(c.second) << " " << c.yearEnd;
  }
  EXPECT_TRUE(
      Contains(AllValues(WorkdaysAnswer(u"2025/1/1", u"5", true)), "年末年始（12月29日～1月3日）"));
}

TEST(DateCalc, DateLines) {
  EXPECT_EQ(U8(DateLine({2019, 5, 1})), "2019年05月01日(水)（令和元年5月1日・天皇の即位の日）");
  EXPECT_EQ(U8(DateLine({1989, 1, 8})), "1989年01月08日(日)（平成元年1月8日）");
  // The prediction mark also goes to a day that is a holiday only because of the days around it,
  // when one of those is predicted.
  EXPECT_EQ(U8(DateLine({2032, 9, 21})),
            "2032年09月21日(火)（令和14年9月21日・国民の休日（予測））");
  // Before the eras covered, the line ends after the weekday, without empty brackets.
  EXPECT_EQ(U8(DateLine({1800, 1, 1})), "1800年01月01日(水)");
}

TEST(DateCalc, HolidayLists) {
  const Outcome<HolidayList> y2019 = HolidayListAnswer(u"2019");
  ASSERT_TRUE(std::holds_alternative<HolidayList>(y2019));
  const HolidayList& list = std::get<HolidayList>(y2019);
  EXPECT_EQ(list.rows.size(), 22u);
  // The CSV uses ISO dates and \r\n line ends, and has the holidays in date order.
  EXPECT_TRUE(Contains(U8(list.csv), "2019-05-01,天皇の即位の日\r\n2019-05-02,国民の休日\r\n"));
  EXPECT_TRUE(list.notes.empty());
  const Outcome<HolidayList> y2030 = HolidayListAnswer(u"２０３０年");
  ASSERT_TRUE(std::holds_alternative<HolidayList>(y2030));
  EXPECT_TRUE(Contains(U8(std::get<HolidayList>(y2030).csv), "2030-03-20,春分の日（予測）\r\n"));
  // One note for a year with predicted holidays, none for 2019 above.
  EXPECT_EQ(std::get<HolidayList>(y2030).notes.size(), 1u);
  // 1947 and 10000 lie outside the accepted years; the others are no year at all. All share one
  // warning text.
  for (const char16_t* bad : {u"1947", u"10000", u"-2025", u"abc", u""}) {
    const Outcome<HolidayList> o = HolidayListAnswer(bad);
    ASSERT_TRUE(std::holds_alternative<Warning>(o)) << U8(bad);
    EXPECT_EQ(std::get<Warning>(o).text, kHolidayYearText);
  }
}

// Every face shows the table's heading: it says what the mark means when a
// holiday of the year is predicted.
TEST(DateCalc, TheHolidayTablesHeadingExplainsTheMark) {
  // Answers "no reply" on a refusal, so that the comparison fails with a readable text and
  // std::get does not throw.
  auto heading = [](const char16_t* year) {
    Inputs in;
    in.values = {{"year", year}};
    const Outcome<Reply> o = Answer("holidays", in);
    return std::holds_alternative<Reply>(o) ? U8(std::get<Reply>(o).texts.heading) : "no reply";
  };
  EXPECT_EQ(heading(u"2027"), "2027年の祝日・休日");
  EXPECT_EQ(heading(u"2028"), "2028年の祝日・休日（（予測）は官報で公表される前の計算による日）");
}

// Every pair of days in two spans of years (1900 no leap year, 2000 one),
// against std::chrono's calendar: the day count, and the years, months and
// days as the most whole months that fit (the day clipped to shorter
// months) and the days after them.
TEST(DateCalc, SpanSweepAgainstTheStandardCalendar) {
  namespace ch = std::chrono;
  // Adding months in std::chrono keeps the day number and may give a date that does not exist,
  // such as 31 February. That case falls back to the last day of the month reached.
  auto clipped = [](ch::year_month_day d, ch::months m) {
    const ch::year_month_day moved = d + m;
    if (moved.ok()) return ch::sys_days(moved);
    return ch::sys_days(moved.year() / moved.month() / ch::last);
  };
  // Each span has its February well inside, so pairs of days lie before, across and after it.
  for (const auto& [first, last] : {std::pair{CivilDate{1899, 7, 1}, CivilDate{1901, 6, 30}},
                                    std::pair{CivilDate{1999, 7, 1}, CivilDate{2001, 6, 30}}}) {
    const ch::sys_days begin{ch::year{first.year} / first.month / first.day};
    const ch::sys_days end{ch::year{last.year} / last.month / last.day};
    for (ch::sys_days a = begin; a <= end; a += ch::days{1}) {
      const ch::year_month_day ya{a};
      const CivilDate ca{int(ya.year()), int(unsigned(ya.month())), int(unsigned(ya.day()))};
      // Starts at `a`, so the first date is never after the second and each pair is visited once,
      // including a day with itself.
      for (ch::sys_days b = a; b <= end; b += ch::days{1}) {
        const ch::year_month_day yb{b};
        const CivilDate cb{int(yb.year()), int(unsigned(yb.month())), int(unsigned(yb.day()))};
        // Only differences are compared, so the day from which DayNumberOf() counts does not
        // matter.
        ASSERT_EQ(detail::DayNumberOf(cb) - detail::DayNumberOf(ca), (b - a).count());
        const YearsMonthsDays span = SpanInYearsMonthsDays(ca, cb);
        const ch::months m{span.years * 12 + span.months};
        // These two lines together say that m is the largest number of months that fits. The
        // months are always added to the first day in one go: 31 January plus two months is 31
        // March, not a day already clipped in February.
        ASSERT_LE(clipped(ya, m), b);
        ASSERT_GT(clipped(ya, m + ch::months{1}), b);
        ASSERT_EQ((b - clipped(ya, m)).count(), span.days);
      }
    }
  }
}

// N business days after a day, for every day of three years: the day found
// is a business day and exactly N business days lie after the start up to it
// (before it, going back).
TEST(DateCalc, BusinessDaySweep) {
  for (bool yearEnd : {false, true}) {
    for (CivilDate d{2024, 1, 1}; d <= CivilDate{2026, 12, 31};
         d = detail::CivilOfDayNumber(detail::DayNumberOf(d) + 1)) {
      // 0 is left out, because a step of zero stays on the start day even when that is no business
      // day.
      for (std::int64_t n : {1, 5, 10, 23, -1, -10}) {
        const std::optional<CivilDate> found = BusinessDayAfter(d, n, yearEnd);
        // Stops before the optional is dereferenced; these years lie far from the range limits, so
        // a day has to be found.
        ASSERT_TRUE(found);
        ASSERT_TRUE(IsBusinessDay(*found, yearEnd));
        const std::int64_t a = detail::DayNumberOf(d);
        const std::int64_t b = detail::DayNumberOf(*found);
        // The start day is not counted, so the range begins one day after it, or ends one day
        // before it when going back. From Friday 2025-04-25 with n = 1 the day found is Monday the
        // 28th, and the range 26 to 28 April holds exactly one business day.
        const std::int64_t counted =
            n > 0 ? BusinessDaysBetween(detail::CivilOfDayNumber(a + 1), *found, yearEnd)
                  : BusinessDaysBetween(*found, detail::CivilOfDayNumber(a - 1), yearEnd);
        // The count alone would also fit a weekend day after the right one; with the
        // IsBusinessDay() check above, only one day can satisfy both.
        ASSERT_EQ(counted, n > 0 ? n : -n) << d.year << "/" << d.month << "/" << d.day << " " << n;
        ASSERT_NE(a, b);
      }
    }
  }
}

}  // namespace
}  // namespace nenrix
