// The page 日付の計算: days from one date to another, a date some days,
// weeks, months or years away, and business days; with Japan's national
// holidays (calc/holidays.h).
//
// Dates are read as the birth-date box reads them (ReadDateText). Every
// date of an answer is written with its weekday, its 和暦 (元年 for year 1)
// and the holiday's name when it is one: 2025年05月06日(火)（令和7年5月6日・振替休日）.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/clock.h"
#include "calc/outcome.h"

namespace nenrix {

// --- The rules ------------------------------------------------------------

// Whole years, months and days from `from` to `to` (from <= to): the most
// months m with StepMonths(from, m) not after `to`, then the days left.
// 2024-01-01 → 2024-12-31: 0年11ヶ月30日; 2024-01-31 → 2024-02-29: 0年1ヶ月0日.
struct YearsMonthsDays {
  std::int64_t years;
  std::int32_t months;
  std::int32_t days;
};
[[nodiscard]] YearsMonthsDays SpanInYearsMonthsDays(const CivilDate& from, const CivilDate& to);

// The same day `months` months later (or earlier), on the month's last day
// when the month is shorter; nothing outside 0001-01-01 to 9999-12-31.
struct MonthStep {
  CivilDate date;
  bool toLastDay;  // the day did not exist in that month (31 January + 1 month)
};
[[nodiscard]] std::optional<MonthStep> StepMonths(const CivilDate& date, std::int64_t months);

enum class StepUnit { Days, Weeks, Months, Years };
struct Step {
  std::int64_t count;  // negative: before
  StepUnit unit;
};
// An amount as typed: an optional sign (+ - ＋ － −), digits (full-width
// too), a unit: 日 d, 週 週間 w, ヶ月 か月 カ月 ケ月 ヵ月 月 m, 年 y (日間,
// ヶ月間, 年間 too; letters in either case), optionally 後 or 前 (前: before).
// 100日, -3週, 6ヶ月, 2年, 100d, 3w, 6m, 2y, 10日前. Nothing for other text
// or more than nine digits.
[[nodiscard]] std::optional<Step> ReadStep(std::u16string_view text);

// A business day: not a Saturday, a Sunday or a national holiday, nor, with
// `yearEndOff`, a day from 29 December to 3 January.
[[nodiscard]] bool IsBusinessDay(const CivilDate& date, bool yearEndOff);

// The `n`-th business day after `date` (before it for a negative n; the
// date itself is not counted); `date` itself for 0. Nothing past 9999-12-31
// or before 0001-01-01.
[[nodiscard]] std::optional<CivilDate> BusinessDayAfter(const CivilDate& date, std::int64_t n,
                                                        bool yearEndOff);

// The business days from `from` to `to`, both counted (from <= to).
[[nodiscard]] std::int64_t BusinessDaysBetween(const CivilDate& from, const CivilDate& to,
                                               bool yearEndOff);

// 2024年02月29日(木)（令和6年2月29日）, 2025年05月06日(火)（令和7年5月6日・振替休日）;
// before 明治 without 和暦: 1800年01月01日(水).
[[nodiscard]] std::u16string DateLine(const CivilDate& date);

// --- The answers ----------------------------------------------------------

struct DateFact {
  std::u16string label;
  std::u16string value;
};

// Rows of label and value; the rules the answer follows are rows too (数え方,
// 月末, 営業日とは, and 予測 when a holiday named is predicted), so that every
// face shows them as it shows the values.
struct DateFacts {
  std::vector<DateFact> rows;
};

// 日数: rows 開始日, 終了日, 日数 ("365日（初日を含めると366日）"), 週と日
// ("52週1日"), 年・ヶ月・日 ("0年11ヶ月30日"). With `inclusive` the first day
// counts too ("366日（初日を含む。含めないと365日）", and the weeks and the
// years, months and days of that count). A `to` before `from` is counted
// back from `from`, and a note says so. A text that is no date: a Warning
// naming the box.
[[nodiscard]] Outcome<DateFacts> DaySpanAnswer(std::u16string_view from, std::u16string_view to,
                                               bool inclusive);

// 日付の加算: rows 基準日, 加算 ("1ヶ月後"), 結果; when a month or year step
// lands on a shorter month's last day, a note says so. Warnings: an amount
// ReadStep does not read, a result outside the years 1 to 9999.
[[nodiscard]] Outcome<DateFacts> DateStepAnswer(std::u16string_view date,
                                                std::u16string_view amount);

// 営業日: `second` is a count (an optional sign and up to seven digits, 後 or
// 前 after it allowed) or a date. A count: rows 基準日, 営業日 ("10営業日後"),
// 結果, 休み (the holidays skipped). A date: rows 開始日, 終了日, 日数 (both
// days counted), 営業日数, 休み (土日, holidays, 年末年始 counted apart).
// A note says which days are not business days.
[[nodiscard]] Outcome<DateFacts> WorkdaysAnswer(std::u16string_view date,
                                                std::u16string_view second, bool yearEndOff);

// 祝日一覧: the holidays of a year from 1948 to 9999.
struct HolidayRow {
  CivilDate date;
  std::u16string dateText;  // 2025年01月01日(水)
  std::u16string era;       // 令和7年1月1日
  std::u16string name;      // 元日; 春分の日（予測）
};
struct HolidayList {
  std::int32_t year;
  std::vector<HolidayRow> rows;
  std::u16string csv;                 // 2025-01-01,元日 CR LF … (a predicted one with its mark)
  std::vector<std::u16string> notes;  // the 予測 line when one is predicted
};
// A text that is no year from 1948 to 9999: Warning{"", kHolidayYearText}.
[[nodiscard]] Outcome<HolidayList> HolidayListAnswer(std::u16string_view year);
inline constexpr std::u16string_view kHolidayYearText =
    u"祝日は1948年から9999年までの年で調べられます。年を西暦の数字で入力してください。";

}  // namespace nenrix
