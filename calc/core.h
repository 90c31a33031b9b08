// The core as the faces (the windows, the command line, the web page) see
// it: the fixed public API, the outcome of a use case, the era table, the
// Unicode conversions, the digit-only boxes and one use case per page.
//
// The contracts of the fixed API (calc/nenrix_calc.h, whose bytes do not
// change, so they are written here). Every failure is a nenrix::Failure
// whose message() is the text the default error box shows (before
// ErrorBoxText). "Invalid operation" is the failure 不正な浮動小数点数演算命令
// of a value off the millisecond time line (NaN, infinities, before
// 0001-01-01, or a day number of 2^31 or more).
//
// TodayDate(): today's local date (LocalToday(), which tests may fix) at
//   00:00. Fails (年月日の組み合わせが有効な日付ではありません) only for a
//   date source giving no valid date of the years 1 to 9999.
// AddMonths(value, count): the same day `count` months later or earlier,
//   the day clipped to the target month's last day (31 January + 1 month is
//   28 or 29 February), the time of day kept. Fails with invalid operation
//   for a value outside 0001-01-01 to 9999-12-31, and with 月の加算の結果が
//   1 年から 9999 年までの範囲を超えます for a target year outside 1 to 9999.
//   A count of 0 returns `value` unchanged.
// AddHours(value, hours): `hours` × 3,600,000 ms added on the millisecond
//   time line (a value before 1899-12-30 carries its time of day as a
//   negative fraction). Fails with invalid operation when the value or the
//   result leaves the line.
// WholeYearsBetween(a, b), WholeMonthsBetween(a, b): whole spans of 365.25
//   days (a year) or 30.4375 days (a month) in the distance between a and
//   b, counted in milliseconds, in either order; never negative. Fail with
//   invalid operation when a or b is off the line.
// FormatDate(pattern, value): the value's date written by a pattern. The six
//   fixed patterns (DayPattern 1980年05月03日, DayWeekdayPattern
//   1980年05月03日(土), MonthPattern 1980年05月, EraYearPattern
//   1980年（昭和55年）, MonthDayPattern 05/03, YearPattern 1980) and the
//   general pattern letters, either case: y/yy two-digit year, yyy+ the year
//   in four or more digits, m/mm month, d/dd day (longer runs of m, d and a
//   stand as written), aaa the weekday (日 to 土), a run of g the era name,
//   e the era year (ee at least two digits; nothing before 明治), / the date
//   separator '/', text in '…' or "…" without its quotes, any other
//   character as it stands (h too: no time of day is written). Fails with
//   invalid operation for a value outside 0001-01-01 to 9999-12-31.
// ShortDateText(value): FormatDate("yyyy/MM/dd", value): 1980/05/03.
// ReadDateText(text): the value (at 00:00) of a date as users type it, tried
//   in three steps: (1) the free forms "[era] year 年 month 月 day 日",
//   "[era] year sep month sep day" (sep one of / - . used alike), "month 月
//   day 日" of the current year and eight digits YYYYMMDD (years 1000 to
//   9999), with era names 明治…令和 or letters M T S H R in either case, 元
//   as era year 1, full-width forms and blanks (U+0020, U+3000) between parts
//   allowed, a one- or two-digit year placed within the 100 years beginning
//   50 years before this year; (2) the short date yyyy/MM/dd with '/' only
//   (two fields: month/day of the current year); (3) a number (ASCII digits,
//   an optional sign, '.', an exponent) taken as the day count itself,
//   fraction included. A real day of a free form outside 1 to 9999 fails
//   with UnicodeString 型から Date 型へのバリアント型変換でのオーバーフロー
//   エラー; any text that no step reads with UnicodeString型から Date 型への
//   バリアント型変換はできません.
// ReadShortDate(text): step (2) of ReadDateText alone; blanks may stand
//   around the numbers and a separator may end the text. Fails with
//   ''text'' は日付ではありません.
// ReadInteger(text): a 32-bit integer written as blanks (U+0020 only), an
//   optional + or -, then either decimal ASCII digits or hexadecimal digits
//   (0–9, A–F in either case) after $, x, X, 0x or 0X; nothing may follow
//   the digits (not even a blank), full-width digits are not read, and the
//   value must lie in -2147483648 to 2147483647. Fails with ''text'' は整数
//   ではありません.
// IntegerText(n): n in decimal ASCII digits, '-' before a negative value.
// AgeInYearsAndMonths(reference, birth): {WholeYearsBetween, and
//   WholeMonthsBetween less 12 × the years}: fixed-length years and months,
//   the time of day counting. Fails as WholeYearsBetween fails.
// DogCatAgeResult(index, itemText): the result dialog's texts for item
//   `index` of DogCatItems() (itemText its text as shown): answer
//   "<itemText>の犬・猫は、ヒトでは<N>歳です。". An index outside 0 to 25
//   gives the heading エラーです。正しい年齢が入力されていません。 and no
//   answer. Never fails.
// IsEarlyBirth(birth): true for a birth from 1 January to 1 April, both
//   included (29 February too), by month and day alone. Fails with invalid
//   operation for a value outside 0001-01-01 to 9999-12-31.
// SchoolEntryDate(birth): AddMonths(birth, 72) for an early birth, else
//   AddMonths(birth, 84). Fails as AddMonths fails.
// SchoolYearRow(entry, k): for k = 1 to 12, the grade label (小学1年 …
//   高校3年) and the period "<April of entry year + k - 1 in
//   EraYearPattern>4月～<entry year + k in EraYearPattern>3月" (each era from
//   its own date). A k outside 1 to 12 throws std::out_of_range; a period
//   past 9999 fails as AddMonths fails.
#pragma once

#include "calc/age_table.h"
#include "calc/digit_box.h"
#include "calc/eras.h"
#include "calc/holidays.h"
#include "calc/nenrix_calc.h"
#include "calc/outcome.h"
#include "calc/roster.h"
#include "calc/unicode.h"
#include "calc/use_cases/age_now.h"
#include "calc/use_cases/age_table_view.h"
#include "calc/use_cases/age_then.h"
#include "calc/use_cases/birth_entry.h"
#include "calc/use_cases/birth_year_range.h"
#include "calc/use_cases/birthday.h"
#include "calc/use_cases/date_calc.h"
#include "calc/use_cases/dog_cat_age.h"
#include "calc/use_cases/education.h"
#include "calc/use_cases/era_convert.h"
#include "calc/use_cases/era_year.h"
#include "calc/use_cases/ok_without_answer.h"
#include "calc/use_cases/school_years.h"
#include "calc/use_cases/year_month_at_age.h"
