/*
 * Answers date questions with labelled rows: the span between two dates, a date moved by an
 * amount, business days stepped or counted, and the holidays of a year. Typed texts are read
 * first, and one that cannot be used ends the answer with a Warning. Days and weeks are then
 * computed on day numbers, months and years on a month index, and each is checked against the
 * supported range before it becomes a date again. Notes on predicted holidays go at the end.
 */
#include "calc/use_cases/date_calc.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "calc/holidays.h"
#include "calc/internal.h"
#include "calc/nenrix_calc.h"
#include "calc/use_cases/birthday.h"
#include "calc/use_cases/era_convert.h"

namespace nenrix {
namespace {

using detail::Join;

constexpr std::int64_t kDaysPerWeek = 7;
constexpr std::int32_t kMonthsPerYear = 12;
// Amounts and counts: at most this many digits (9999 years are 3,652,059 days).
constexpr std::size_t kMostStepDigits = 9;
// One digit fewer than a YYYYMMDD date, so ReadCount refuses 20250531 and WorkdaysAnswer can read
// it as an end date.
constexpr std::size_t kMostCountDigits = 7;

constexpr std::u16string_view kOutOfRangeText = u"計算結果が1年から9999年までの範囲を超えます。";
constexpr std::u16string_view kAmountText =
    u"加える量を読めませんでした。入力例：100日、-3週、6ヶ月、2年、100d、3w、6m、2y";
constexpr std::u16string_view kSecondText =
    u"営業日数（例：10、-5）か終了日（例：2025/5/31）を入力してください。";
constexpr std::u16string_view kDateExample = u"入力例：2025/4/25、2025年4月25日、令和7年4月25日";

std::u16string Decimal(std::int64_t n) {
  std::u16string out;
  detail::AppendDecimal(out, n);
  return out;
}

std::u16string DayText(const CivilDate& date) {
  return FormatDate(DayWeekdayPattern, detail::SerialOf(date));
}

// A date as the birth-date box reads it, or a warning naming the box.
struct ReadDate {
  std::optional<CivilDate> date;
  Warning warning;
};
// Callers test `date` first; `warning` has a meaning only when `date` is absent. `box` is the
// label the user sees, so the message says which text was wrong.
ReadDate ReadDateBox(std::u16string_view text, std::u16string_view box) {
  try {
    return {DecodeDate(ReadDateText(text)), {}};
  } catch (const Failure&) {
    return {std::nullopt, Warning{{}, Join(box, u"を日付として読めませんでした。", kDateExample)}};
  }
}

std::int64_t DayNumber(const CivilDate& date) { return detail::DayNumberOf(date); }
CivilDate DateOf(std::int64_t dayNumber) { return detail::CivilOfDayNumber(dayNumber); }
// Day numbers reached by adding or stepping are tested here before DateOf turns them into dates.
bool InRange(std::int64_t dayNumber) {
  return dayNumber >= 1 && dayNumber <= detail::kLastSupportedDayNumber;
}

char16_t Narrow(char16_t c) {
  // The full-width forms stand in ASCII order, so one offset serves them all: ７ becomes 7 and Ｄ
  // becomes D. The sign − lies outside that block and needs its own case.
  if (c >= u'！' && c <= u'～') return static_cast<char16_t>(c - u'！' + u'!');
  if (c == u'−') return u'-';
  return c;
}

// A sign and digits at the start of `text`, full-width ones as ASCII.
struct SignedDigits {
  bool negative = false;
  std::u16string digits;
  // A view into the caller's text, valid only as long as that text is.
  std::u16string_view rest;
};
// Splits without judging: `digits` may be empty, and the caller decides what `rest` may hold.
// Blanks are dropped before the sign and at the end of the text; one between the number and its
// unit stays in `rest`.
SignedDigits LeadingNumber(std::u16string_view text) {
  SignedDigits out;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'　')) ++i;
  if (i < text.size() && (Narrow(text[i]) == u'+' || Narrow(text[i]) == u'-')) {
    out.negative = Narrow(text[i]) == u'-';
    ++i;
  }
  while (i < text.size() && Narrow(text[i]) >= u'0' && Narrow(text[i]) <= u'9') {
    out.digits += Narrow(text[i]);
    ++i;
  }
  std::size_t end = text.size();
  while (end > i && (text[end - 1] == u' ' || text[end - 1] == u'　')) --end;
  out.rest = text.substr(i, end - i);
  return out;
}

std::optional<std::int64_t> DigitsValue(const std::u16string& digits, std::size_t most) {
  // With no digit but zeros the search finds nothing, and min turns that into the size: the loop
  // below does not run and the value is 0.
  const std::size_t first = std::min(digits.find_first_not_of(u'0'), digits.size());
  // Leading zeros do not count towards `most`, so 0007 is one digit. An empty text is refused
  // here, or a missing number would pass as 0. The limits in use, nine digits at most, keep the
  // value far inside 64 bits.
  if (digits.empty() || digits.size() - first > most) return std::nullopt;
  std::int64_t value = 0;
  for (std::size_t i = first; i < digits.size(); ++i) value = value * 10 + (digits[i] - u'0');
  return value;
}

// 後 or 前 at the end of `rest`: whether it said 前; `rest` loses it.
bool TakeDirection(std::u16string_view& rest) {
  // 後 and no word at all both give false, which leaves the direction to the sign.
  if (rest.ends_with(u"後")) {
    rest.remove_suffix(1);
    return false;
  }
  if (rest.ends_with(u"前")) {
    rest.remove_suffix(1);
    return true;
  }
  return false;
}

struct UnitWord {
  std::u16string_view word;
  StepUnit unit;
};
// ReadStep compares the whole unit after making it half-width and lower case, so Latin words here
// must be written that way. As the match is exact, the order of the entries does not matter.
constexpr std::array kUnitWords = std::to_array<UnitWord>({
    {u"日", StepUnit::Days},       {u"日間", StepUnit::Days},     {u"d", StepUnit::Days},
    {u"週", StepUnit::Weeks},      {u"週間", StepUnit::Weeks},    {u"w", StepUnit::Weeks},
    {u"ヶ月", StepUnit::Months},   {u"か月", StepUnit::Months},   {u"カ月", StepUnit::Months},
    {u"ケ月", StepUnit::Months},   {u"ヵ月", StepUnit::Months},   {u"箇月", StepUnit::Months},
    {u"ヶ月間", StepUnit::Months}, {u"か月間", StepUnit::Months}, {u"カ月間", StepUnit::Months},
    {u"月", StepUnit::Months},     {u"m", StepUnit::Months},      {u"年", StepUnit::Years},
    {u"年間", StepUnit::Years},    {u"y", StepUnit::Years},
});

std::u16string_view UnitName(StepUnit unit) {
  switch (unit) {
    case StepUnit::Days:
      return u"日";
    case StepUnit::Weeks:
      return u"週間";
    case StepUnit::Months:
      return u"ヶ月";
    case StepUnit::Years:
      return u"年";
  }
  return u"";
}

// A count for 営業日: a sign, up to seven digits, optionally 営業日 or 日,
// then optionally 後 or 前.
std::optional<std::int64_t> ReadCount(std::u16string_view text) {
  SignedDigits number = LeadingNumber(text);
  const bool before = TakeDirection(number.rest);
  for (const std::u16string_view unit :
       {std::u16string_view(u"営業日"), std::u16string_view(u"日")}) {
    // A unit that matches empties `rest`; whatever else is left makes the text no count. 2025/5/31
    // leaves /5/31 and is refused here, and WorkdaysAnswer then tries it as a date.
    if (number.rest == unit) number.rest = {};
  }
  if (!number.rest.empty()) return std::nullopt;
  const std::optional<std::int64_t> value = DigitsValue(number.digits, kMostCountDigits);
  if (!value) return std::nullopt;
  // A minus sign and 前 cancel out: 5営業日前 gives -5, but -5営業日前 gives 5.
  return (number.negative != before) ? -*value : *value;
}

// BusinessRuleNote tells the user these same days, so the two must change together.
bool IsYearEnd(const CivilDate& date) {
  return (date.month == 12 && date.day >= 29) || (date.month == 1 && date.day <= 3);
}

// The weekday numbers as WeekdayOf counts them, from Sunday.
constexpr std::size_t kSaturday = 6;
constexpr std::size_t kSunday = 0;

bool IsWeekend(std::int64_t dayNumber) {
  const std::size_t weekday = detail::WeekdayOf(dayNumber);
  return weekday == kSaturday || weekday == kSunday;
}

bool BusinessDayAt(std::int64_t dayNumber, bool yearEndOff) {
  // The weekend test needs only the day number; coming first, it spares weekends the date
  // conversion and the holiday lookup.
  if (IsWeekend(dayNumber)) return false;
  const CivilDate date = DateOf(dayNumber);
  if (yearEndOff && IsYearEnd(date)) return false;
  return !HolidayOn(date).has_value();
}

std::u16string BusinessRuleNote(bool yearEndOff) {
  return yearEndOff
             ? u"営業日は、土曜・日曜・祝日・休日と年末年始（12月29日～1月3日）を除く日です。"
             : u"土曜・日曜・祝日・休日を除く日です。";
}

// The holidays from `first` to `last` (day numbers), as 04/29(火) 昭和の日,
// at most kMostListed of them.
constexpr std::size_t kMostListed = 30;
struct HolidaysIn {
  std::u16string text;
  bool predicted = false;
};
// Both ends are included, and so are holidays that fall on a weekend. `first` after `last` gives
// なし.
HolidaysIn HolidaysBetween(std::int64_t first, std::int64_t last) {
  HolidaysIn out;
  std::size_t count = 0;
  std::size_t more = 0;
  for (std::int64_t d = first; d <= last; ++d) {
    const CivilDate date = DateOf(d);
    const std::optional<HolidayInfo> info = HolidayOn(date);
    if (!info) continue;
    // Noted before the limit is applied, so a predicted holiday that is counted but not listed
    // still brings the note.
    out.predicted = out.predicted || info->predicted;
    // `count` stops at the limit and `more` takes the rest: of 33 holidays, 30 are written and
    // ほか3日 follows.
    if (count == kMostListed) {
      ++more;
      continue;
    }
    if (count > 0) out.text += u"、";
    out.text += Join(DayText(date), u" ", HolidayText(*info));
    ++count;
  }
  if (count == 0) return {u"なし", false};
  if (more > 0) out.text += Join(u"、ほか", Decimal(static_cast<std::int64_t>(more)), u"日");
  return out;
}

void AddPredictedNote(DateFacts& facts, bool predicted) {
  if (predicted) facts.rows.push_back({u"予測", PredictedHolidayRule()});
}

bool DateLinePredicted(const CivilDate& date) {
  const std::optional<HolidayInfo> info = HolidayOn(date);
  return info && info->predicted;
}

std::u16string YmdText(const YearsMonthsDays& span) {
  return Join(Decimal(span.years), u"年", Decimal(span.months), u"ヶ月", Decimal(span.days), u"日");
}

std::u16string WeeksText(std::int64_t days) {
  // 100 days give 14週2日. `days` must not be negative, or both parts would carry a sign;
  // DaySpanAnswer puts its dates in order first.
  return Join(Decimal(days / kDaysPerWeek), u"週", Decimal(days % kDaysPerWeek), u"日");
}

// StepMonths with months up to (not including) the month index `end`
// (year × 12 + month − 1).
std::optional<MonthStep> StepMonthsBefore(const CivilDate& date, std::int64_t months,
                                          std::int64_t end) {
  // January 2025 has the index 2025 × 12 = 24300, so adding months carries into the year by
  // itself, forwards and backwards.
  const std::int64_t index = std::int64_t{date.year} * kMonthsPerYear + (date.month - 1) + months;
  if (index < std::int64_t{detail::kFirstYear} * kMonthsPerYear || index >= end) {
    return std::nullopt;
  }
  // The casts are valid only after the range test above: a step of many years gives an index too
  // large for 32 bits.
  const auto year = static_cast<std::int32_t>(index / kMonthsPerYear);
  const auto month = static_cast<std::int32_t>(index % kMonthsPerYear) + 1;
  const std::int32_t last = detail::DaysInMonth(year, month);
  // A day the target month lacks becomes its last day, and the flag records it: 2025-01-31 and one
  // month give 2025-02-28 with true, 2025-01-28 gives the same date with false.
  return MonthStep{{year, month, std::min(date.day, last)}, date.day > last};
}

// Day numbers go one month past 9999-12-31 here, so that a span may end on
// the day after it (the last day counted too): January 10000 follows.
std::int64_t WideDayNumber(const CivilDate& date) {
  return date.year > detail::kLastYear ? detail::kLastSupportedDayNumber + date.day
                                       : detail::DayNumberOf(date);
}

// Finds the most whole months from `from` that do not pass toDay, then counts the days left over.
// `to` must be the date of toDay and serves for the first guess. 2025-01-31 to 2025-03-01: two
// months reach 03-31, too far; one reaches 02-28, leaving 1 day, so 0年1ヶ月1日.
YearsMonthsDays SpanTo(const CivilDate& from, std::int64_t toDay, const CivilDate& to) {
  // One index more than StepMonths allows, which lets a span end in the January after the last
  // year.
  constexpr std::int64_t kEnd = (std::int64_t{detail::kLastYear} + 1) * kMonthsPerYear + 1;
  std::int64_t months =
      (std::int64_t{to.year} - from.year) * kMonthsPerYear + (to.month - from.month);
  std::optional<MonthStep> step = StepMonthsBefore(from, months, kEnd);
  // The guess is at most one month too long, when the day of the month in `from` comes after that
  // in `to`. Each try steps from `from` again, so a day shortened by a short month does not carry
  // into the next result.
  while (months > 0 && (!step || WideDayNumber(step->date) > toDay)) {
    --months;
    step = StepMonthsBefore(from, months, kEnd);
  }
  const std::int64_t days = step ? toDay - WideDayNumber(step->date) : 0;
  return {months / kMonthsPerYear, static_cast<std::int32_t>(months % kMonthsPerYear),
          static_cast<std::int32_t>(days)};
}

}  // namespace

YearsMonthsDays SpanInYearsMonthsDays(const CivilDate& from, const CivilDate& to) {
  return SpanTo(from, DayNumber(to), to);
}

std::optional<MonthStep> StepMonths(const CivilDate& date, std::int64_t months) {
  // The end is the first month after the last year, so a result there is refused, unlike in
  // SpanTo.
  return StepMonthsBefore(date, months, (std::int64_t{detail::kLastYear} + 1) * kMonthsPerYear);
}

std::optional<Step> ReadStep(std::u16string_view text) {
  SignedDigits number = LeadingNumber(text);
  const bool before = TakeDirection(number.rest);
  std::u16string unit;
  // Makes ２Ｙ read as 2y. AsciiLower comes after Narrow, which has by then turned full-width
  // letters into ASCII ones.
  for (char16_t c : number.rest) unit += detail::AsciiLower(Narrow(c));
  const std::optional<std::int64_t> value = DigitsValue(number.digits, kMostStepDigits);
  if (!value) return std::nullopt;
  for (const UnitWord& word : kUnitWords) {
    // As in ReadCount, the sign and 前 cancel out: 3週前 is -3 weeks, -3週前 is 3.
    if (word.word == unit) return Step{(number.negative != before) ? -*value : *value, word.unit};
  }
  return std::nullopt;
}

bool IsBusinessDay(const CivilDate& date, bool yearEndOff) {
  return BusinessDayAt(DayNumber(date), yearEndOff);
}

// The start day itself is not counted, whether it is a business day or not, and n = 0 returns it
// unchanged. From a Friday with n = 1, Saturday and Sunday pass without lowering `left`; Monday is
// the result unless it is a day off.
std::optional<CivilDate> BusinessDayAfter(const CivilDate& date, std::int64_t n, bool yearEndOff) {
  std::int64_t day = DayNumber(date);
  const std::int64_t direction = n < 0 ? -1 : 1;
  for (std::int64_t left = n < 0 ? -n : n; left > 0;) {
    day += direction;
    // Ends the walk at either end of the calendar, before BusinessDayAt would have to make a date
    // of the number.
    if (!InRange(day)) return std::nullopt;
    if (BusinessDayAt(day, yearEndOff)) --left;
  }
  return DateOf(day);
}

// Counts both end days; `from` after `to` gives 0.
std::int64_t BusinessDaysBetween(const CivilDate& from, const CivilDate& to, bool yearEndOff) {
  std::int64_t count = 0;
  for (std::int64_t d = DayNumber(from); d <= DayNumber(to); ++d) {
    if (BusinessDayAt(d, yearEndOff)) ++count;
  }
  return count;
}

std::u16string DateLine(const CivilDate& date) {
  std::u16string inner = EraDateText(date);
  if (const std::optional<HolidayInfo> info = HolidayOn(date)) {
    // The mark stands only between two parts: a date without an era text shows the holiday alone,
    // and one with neither part gets no brackets.
    if (!inner.empty()) inner += u"・";
    inner += HolidayText(*info);
  }
  if (inner.empty()) return DayText(date);
  return Join(DayText(date), u"（", inner, u"）");
}

Outcome<DateFacts> DaySpanAnswer(std::u16string_view fromText, std::u16string_view toText,
                                 bool inclusive) {
  const ReadDate from = ReadDateBox(fromText, u"開始日");
  if (!from.date) return from.warning;
  const ReadDate to = ReadDateBox(toText, u"終了日");
  if (!to.date) return to.warning;
  const bool back = *to.date < *from.date;
  // From here on the dates are in order, which WeeksText and SpanTo need. The 開始日 and 終了日 rows
  // still show them as entered.
  const CivilDate first = back ? *to.date : *from.date;
  const CivilDate last = back ? *from.date : *to.date;
  const std::int64_t days = DayNumber(last) - DayNumber(first);

  DateFacts facts;
  facts.rows.push_back({u"開始日", DateLine(*from.date)});
  facts.rows.push_back({u"終了日", DateLine(*to.date)});
  // Counting the first day too is counting to the day after the last.
  const std::int64_t counted = inclusive ? days + 1 : days;
  const std::u16string count = WithThousandsSeparators(counted) + u"日";
  facts.rows.push_back(
      {u"日数",
       inclusive ? Join(count, u"（初日を含む。含めないと", WithThousandsSeparators(days), u"日）")
                 : Join(count, u"（初日を含めると", WithThousandsSeparators(days + 1), u"日）")});
  facts.rows.push_back({u"週と日", WeeksText(counted)});
  const std::int64_t end = DayNumber(last) + (inclusive ? 1 : 0);
  // When the last supported day is counted too, `end` is one past what DateOf may be given, so the
  // 1 January after it is built by hand for SpanTo.
  const CivilDate endDate = InRange(end) ? DateOf(end) : CivilDate{detail::kLastYear + 1, 1, 1};
  const YearsMonthsDays span = SpanTo(first, end, endDate);
  facts.rows.push_back({u"年・ヶ月・日", YmdText(span)});
  facts.rows.push_back({u"数え方", inclusive
                                       ? u"開始日も終了日も数えています。"
                                       : u"初日（開始日）を数えません（民法の期間の数え方）。"});
  if (back)
    facts.rows.push_back({u"向き", u"終了日が開始日より前なので、さかのぼって数えました。"});
  AddPredictedNote(facts, DateLinePredicted(*from.date) || DateLinePredicted(*to.date));
  return facts;
}

Outcome<DateFacts> DateStepAnswer(std::u16string_view dateText, std::u16string_view amount) {
  const ReadDate base = ReadDateBox(dateText, u"基準日");
  if (!base.date) return base.warning;
  const std::optional<Step> step = ReadStep(amount);
  if (!step) return Warning{{}, std::u16string(kAmountText)};

  std::optional<CivilDate> result;
  bool toLastDay = false;
  switch (step->unit) {
    case StepUnit::Days:
    case StepUnit::Weeks: {
      // An amount has at most nine digits, so even times seven it stays well inside 64 bits and
      // needs a range test only afterwards.
      const std::int64_t day =
          DayNumber(*base.date) + step->count * (step->unit == StepUnit::Weeks ? kDaysPerWeek : 1);
      if (InRange(day)) result = DateOf(day);
      break;
    }
    case StepUnit::Months:
    case StepUnit::Years: {
      const std::int64_t months =
          step->count * (step->unit == StepUnit::Years ? kMonthsPerYear : 1);
      // Years go through the same step as months: one year from 2024-02-29 is 12 months and gives
      // 2025-02-28, with toLastDay set.
      if (const std::optional<MonthStep> moved = StepMonths(*base.date, months)) {
        result = moved->date;
        toLastDay = moved->toLastDay;
      }
      break;
    }
  }
  if (!result) return Warning{{}, std::u16string(kOutOfRangeText)};

  // The row shows the size without a sign, because 前 or 後 tells the direction; 0 is written with
  // 後.
  const std::int64_t size = step->count < 0 ? -step->count : step->count;
  DateFacts facts;
  facts.rows.push_back({u"基準日", DateLine(*base.date)});
  facts.rows.push_back({u"加算", Join(WithThousandsSeparators(size), UnitName(step->unit),
                                      step->count < 0 ? u"前" : u"後")});
  facts.rows.push_back({u"結果", DateLine(*result)});
  // Explains a result whose day differs from that of the base date. Days and weeks leave the flag
  // false.
  if (toLastDay) {
    facts.rows.push_back({u"月末", Join(Decimal(result->month), u"月には", Decimal(base.date->day),
                                        u"日がないため、その月の末日（", Decimal(result->day),
                                        u"日）になります。")});
  }
  AddPredictedNote(facts, DateLinePredicted(*base.date) || DateLinePredicted(*result));
  return facts;
}

Outcome<DateFacts> WorkdaysAnswer(std::u16string_view dateText, std::u16string_view second,
                                  bool yearEndOff) {
  const ReadDate base = ReadDateBox(dateText, u"開始日");
  if (!base.date) return base.warning;
  DateFacts facts;
  // `second` holds either a count or an end date, and the count is tried first; its branch
  // returns, so the code after it deals with dates.
  if (const std::optional<std::int64_t> n = ReadCount(second)) {
    const std::optional<CivilDate> result = BusinessDayAfter(*base.date, *n, yearEndOff);
    if (!result) return Warning{{}, std::u16string(kOutOfRangeText)};
    const std::int64_t size = *n < 0 ? -*n : *n;
    facts.rows.push_back({u"基準日", DateLine(*base.date)});
    facts.rows.push_back({u"営業日", *n == 0 ? std::u16string(u"0営業日（基準日そのもの）")
                                             : Join(WithThousandsSeparators(size), u"営業日",
                                                    *n < 0 ? u"前" : u"後")});
    facts.rows.push_back({u"結果", DateLine(*result)});
    // A negative count puts the result before the base date, and HolidaysBetween needs its ends in
    // order. Both ends are listed, so a holiday on the base date appears too.
    const std::int64_t a = std::min(DayNumber(*base.date), DayNumber(*result));
    const std::int64_t b = std::max(DayNumber(*base.date), DayNumber(*result));
    const HolidaysIn skipped = HolidaysBetween(a, b);
    facts.rows.push_back({u"間の祝日・休日", skipped.text});
    if (*n == 0) {
      facts.rows.push_back({u"数え方", IsBusinessDay(*base.date, yearEndOff)
                                           ? u"基準日は営業日です。"
                                           : u"基準日は営業日ではありません。"});
    } else {
      facts.rows.push_back({u"数え方", u"基準日は数えず、その翌日（前なら前日）から数えます。"});
    }
    facts.rows.push_back({u"営業日とは", BusinessRuleNote(yearEndOff)});
    AddPredictedNote(facts, skipped.predicted);
    return facts;
  }
  // Digits with a sign are a count, however long; eight digits alone a date (YYYYMMDD).
  const SignedDigits looksLikeCount = LeadingNumber(second);
  // An empty or blank text has neither digits nor rest and stops here as well. So does 123456789,
  // with the hint that names both forms of input, while 20250531 goes on to be read as a date.
  if (looksLikeCount.rest.empty() && (looksLikeCount.digits.empty() || looksLikeCount.negative ||
                                      looksLikeCount.digits.size() != 8)) {
    return Warning{{}, std::u16string(kSecondText)};
  }
  const ReadDate end = ReadDateBox(second, u"終了日");
  if (!end.date) return end.warning;
  const bool back = *end.date < *base.date;
  const CivilDate first = back ? *end.date : *base.date;
  const CivilDate last = back ? *base.date : *end.date;
  std::int64_t weekend = 0;
  std::int64_t holidays = 0;
  std::int64_t yearEnd = 0;
  std::int64_t business = 0;
  for (std::int64_t d = DayNumber(first); d <= DayNumber(last); ++d) {
    // Each day goes into one count alone, so the four add up to 日数. A holiday on a Sunday counts
    // as weekend, and 1 January on a weekday as a holiday, not 年末年始. What is left must be the days
    // BusinessDayAt accepts, or the two kinds of answer would disagree.
    if (IsWeekend(d)) {
      ++weekend;
    } else if (HolidayOn(DateOf(d))) {
      ++holidays;
    } else if (yearEndOff && IsYearEnd(DateOf(d))) {
      ++yearEnd;
    } else {
      ++business;
    }
  }
  const std::int64_t days = DayNumber(last) - DayNumber(first) + 1;
  facts.rows.push_back({u"開始日", DateLine(*base.date)});
  facts.rows.push_back({u"終了日", DateLine(*end.date)});
  facts.rows.push_back({u"日数", Join(WithThousandsSeparators(days), u"日（両端を含む）")});
  facts.rows.push_back({u"営業日数", WithThousandsSeparators(business) + u"日"});
  std::u16string off = Join(u"土曜・日曜 ", WithThousandsSeparators(weekend),
                            u"日、平日の祝日・休日 ", WithThousandsSeparators(holidays), u"日");
  if (yearEndOff) off += Join(u"、年末年始 ", WithThousandsSeparators(yearEnd), u"日");
  facts.rows.push_back({u"休み", off});
  // This list has weekend holidays as well, so it can hold more days than the 平日の祝日・休日 count
  // above.
  const HolidaysIn listed = HolidaysBetween(DayNumber(first), DayNumber(last));
  facts.rows.push_back({u"期間中の祝日・休日", listed.text});
  facts.rows.push_back({u"数え方", u"開始日と終了日も数えています。"});
  if (back) facts.rows.push_back({u"向き", u"終了日が開始日より前なので、入れ替えて数えました。"});
  facts.rows.push_back({u"営業日とは", BusinessRuleNote(yearEndOff)});
  AddPredictedNote(facts, listed.predicted);
  return facts;
}

Outcome<HolidayList> HolidayListAnswer(std::u16string_view yearText) {
  const SignedDigits number = LeadingNumber(yearText);
  std::u16string_view rest = number.rest;
  if (rest == u"年") rest = {};
  const std::optional<std::int64_t> value = DigitsValue(number.digits, 4);
  // `value` is tested before it is read, and an unreadable year and one outside the range share
  // one warning. The earliest year is that of kHolidayLawStart.
  if (number.negative || !rest.empty() || !value || *value < kHolidayLawStart.year ||
      *value > detail::kLastYear) {
    return Warning{{}, std::u16string(kHolidayYearText)};
  }
  HolidayList list;
  list.year = static_cast<std::int32_t>(*value);
  bool predicted = false;
  for (const Holiday& h : HolidaysOf(list.year)) {
    predicted = predicted || h.info.predicted;
    HolidayRow row{h.date, DayText(h.date), EraDateText(h.date), HolidayText(h.info)};
    std::u16string line;
    detail::AppendDecimal(line, h.date.year, 4);
    line += u'-';
    detail::AppendDecimal(line, h.date.month, 2);
    line += u'-';
    detail::AppendDecimal(line, h.date.day, 2);
    // Takes the name from `row`, so it must come before the move into list.rows. Each CSV line
    // holds the date with hyphens, then the name.
    list.csv += Join(line, u",", row.name, u"\r\n");
    list.rows.push_back(std::move(row));
  }
  // One note serves the whole year, however many of its holidays are predicted.
  if (predicted) list.notes.push_back(PredictedHolidayNote());
  return list;
}

}  // namespace nenrix
