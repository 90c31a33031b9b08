#include "calc/use_cases/era_convert.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "calc/age_table.h"
#include "calc/era_calendar.h"
#include "calc/eras.h"
#include "calc/internal.h"
#include "calc/nenrix_calc.h"

namespace nenrix {
namespace {

using detail::Join;

constexpr std::int32_t kFirstEraYear = 1868;  // 明治 began on 1 January
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

constexpr std::u16string_view kBeforeMeijiYearCaption = u"その年は明治より前です";
constexpr std::u16string_view kBeforeMeijiYearText =
    u"1868年（明治元年）以降の年でお調べください。";
constexpr std::u16string_view kBeforeMeijiDayCaption = u"その日は明治より前です";
constexpr std::u16string_view kBeforeMeijiDayText =
    u"1868年1月1日（明治元年）以降の日付でお調べください。";
constexpr std::u16string_view kUnreadableCaption = u"読み取れませんでした";
constexpr std::u16string_view kUnreadableText =
    u"西暦の年（1980）、和暦の年（昭和55、S55）、日付（1980/5/3）のどれかを入力してください。";

Warning MakeWarning(std::u16string_view caption, std::u16string_view text) {
  return {std::u16string(caption), std::u16string(text)};
}

std::u16string Decimal(std::int64_t n) {
  std::u16string out;
  detail::AppendDecimal(out, n);
  return out;
}

// "55年", or "元年" for the first year of an era.
std::u16string EraYearText(std::int64_t eraYear) {
  return eraYear == 1 ? std::u16string(u"元年") : Decimal(eraYear) + u'年';
}

// Full-width forms of ASCII fold onto ASCII; blanks at both ends are dropped.
std::u16string Folded(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    if (c >= u'！' && c <= u'～') c = static_cast<char16_t>(c - (u'！' - u'!'));
    out += c == u'　' ? u' ' : c;
  }
  const std::size_t first = out.find_first_not_of(u' ');
  if (first == std::u16string::npos) return {};
  return out.substr(first, out.find_last_not_of(u' ') - first + 1);
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Digits from `at`, the value saturating far above every year.
std::optional<std::int64_t> Digits(std::u16string_view text, std::size_t& at) {
  const std::size_t first = at;
  std::int64_t value = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at) {
    value = std::min<std::int64_t>(value * 10 + (text[at] - u'0'), 1'000'000'000);
  }
  if (at == first) return std::nullopt;
  return value;
}

void SkipBlanks(std::u16string_view text, std::size_t& at) {
  while (at < text.size() && text[at] == u' ') ++at;
}

// The era a folded text begins with, by name or by letter (either case), as
// an index into the era table; `at` moves past it.
std::optional<std::size_t> LeadingEra(std::u16string_view text, std::size_t& at) {
  for (std::size_t e = 0; e < kEraTable.size(); ++e) {
    if (text.starts_with(kEraTable[e].name)) {
      at = kEraTable[e].name.size();
      return e;
    }
    if (!text.empty() && detail::AsciiLower(text[0]) == detail::AsciiLower(kEraTable[e].letter)) {
      at = 1;
      return e;
    }
  }
  return std::nullopt;
}

// An era year at the start of a folded text: the era, blanks, digits or 元;
// `at` moves past it.
struct LeadingEraYear {
  std::size_t era;
  std::int64_t year;
};
std::optional<LeadingEraYear> ReadLeadingEraYear(std::u16string_view text, std::size_t& at) {
  const std::optional<std::size_t> era = LeadingEra(text, at);
  if (!era) return std::nullopt;
  SkipBlanks(text, at);
  if (at < text.size() && text[at] == u'元') {
    ++at;
    return LeadingEraYear{*era, 1};
  }
  const std::optional<std::int64_t> year = Digits(text, at);
  if (!year) return std::nullopt;
  return LeadingEraYear{*era, *year};
}

// True when only blanks and one optional 年 are left from `at`.
bool OnlyYearMarkLeft(std::u16string_view text, std::size_t at) {
  SkipBlanks(text, at);
  if (at < text.size() && text[at] == u'年') ++at;
  SkipBlanks(text, at);
  return at == text.size();
}

// 1980 → 昭和55年 (申・庚申); a year of an era change names both eras, the
// older first, each with its days.
Outcome<EraConversion> FromWesternYear(std::int64_t year) {
  if (year < kFirstEraYear) return MakeWarning(kBeforeMeijiYearCaption, kBeforeMeijiYearText);
  const auto& eras = kEraTable;
  const std::int32_t y = static_cast<std::int32_t>(year);
  std::u16string sentence = Decimal(year) + u"年は";
  std::u16string brief;
  std::size_t named = 0;
  for (std::size_t i = 0; i < eras.size(); ++i) {
    if (eras[i].firstDay > CivilDate{y, 12, 31}) break;
    const bool endsThisYear = i + 1 < eras.size() && eras[i + 1].firstDay.year == y;
    if (i + 1 < eras.size() && eras[i + 1].firstDay <= CivilDate{y, 1, 1}) continue;
    const std::u16string eraYear =
        Join(eras[i].name, EraYearText(year - eras[i].firstDay.year + 1));
    if (named++ > 0) {
      sentence += u'・';
      brief += u'・';
    }
    sentence += eraYear;
    brief += eraYear;
    if (endsThisYear) {
      const TDateTime next = detail::SerialOf(eras[i + 1].firstDay);
      const CivilDate lastDay = DecodeDate(next - 1);
      sentence += Join(u"（", Decimal(lastDay.month), u"月", Decimal(lastDay.day), u"日まで）");
    } else if (eras[i].firstDay.year == y && named > 1) {
      sentence += Join(u"（", Decimal(eras[i].firstDay.month), u"月", Decimal(eras[i].firstDay.day),
                       u"日から）");
    }
  }
  if (named > 1) {
    sentence += u"です。";
  } else {
    // 申（庚申） is written 申・庚申 inside the sentence's brackets.
    std::u16string eto = Eto(y);
    eto[eto.find(u'（')] = u'・';
    eto.pop_back();
    sentence += Join(u"です（", eto, u"）。");
  }
  return EraConversion{std::move(sentence), std::move(brief)};
}

// 昭和55 → 1980. The era year is checked as the era panel checks it.
Outcome<EraConversion> FromEraYear(std::size_t era, std::int64_t eraYear) {
  const std::int32_t checked =
      static_cast<std::int32_t>(std::min<std::int64_t>(eraYear, kInt32Max));
  if (const std::optional<EraWarning> warning = EraYearWarning(static_cast<int>(era), checked)) {
    return Warning{warning->caption, warning->text};
  }
  const std::int64_t year = kEraTable[era].firstDay.year + eraYear - 1;
  if (year > detail::kLastYear) return MakeWarning(kPastLastYearCaption, kPastLastYearText);
  return EraConversion{
      Join(kEraTable[era].name, EraYearText(eraYear), u"は", Decimal(year), u"年です。"),
      Decimal(year)};
}

Outcome<EraConversion> FromDate(TDateTime value) {
  const CivilDate date = DecodeDate(value);
  if (date < kEraTable.front().firstDay) {
    return MakeWarning(kBeforeMeijiDayCaption, kBeforeMeijiDayText);
  }
  std::u16string era = EraDateText(date);
  return EraConversion{Join(FormatDate(DayWeekdayPattern, value), u"は", era, u"です。"),
                       std::move(era)};
}

// 平成元年1月8日 → 1989年01月08日(日).
Outcome<EraConversion> FromEraDate(TDateTime value) {
  const CivilDate date = DecodeDate(value);
  std::u16string era = EraDateText(date);
  return EraConversion{
      Join(era, u"は", FormatDate(DayWeekdayPattern, value), u"です。"),
      Join(Decimal(date.year), u"年", Decimal(date.month), u"月", Decimal(date.day), u"日")};
}

// Eight digits YYYYMMDD naming a real day of the years 1000 to 9999.
bool IsYearMonthDay(std::u16string_view digits) {
  const auto number = [&](std::size_t from, std::size_t count) {
    std::int32_t n = 0;
    for (std::size_t i = from; i < from + count; ++i) n = n * 10 + (digits[i] - u'0');
    return n;
  };
  const std::int32_t year = number(0, 4);
  const std::int32_t month = number(4, 2);
  const std::int32_t day = number(6, 2);
  if (year < 1000 || month < 1 || month > 12 || day < 1) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  constexpr std::array<std::int32_t, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return day <= kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
}

// The day of a date text, by ReadDateText; nothing for a text it refuses or
// a number that names no day of 0001-01-01 to 9999-12-31.
std::optional<TDateTime> ReadDate(std::u16string_view text) {
  try {
    const TDateTime value = ReadDateText(text);
    DecodeDate(value);
    return value;
  } catch (const Failure&) {
    return std::nullopt;
  }
}

// An era date the reader refuses although its era year is within the era:
// the same text with the Western year in place of the era year, when that
// names a real day, is a day of another era.
Outcome<EraConversion> OutsideItsEra(std::u16string_view text) {
  std::size_t at = 0;
  const std::optional<LeadingEraYear> eraYear = ReadLeadingEraYear(text, at);
  if (!eraYear) return MakeWarning(kUnreadableCaption, kUnreadableText);
  const std::int32_t checked =
      static_cast<std::int32_t>(std::min<std::int64_t>(eraYear->year, kInt32Max));
  if (const std::optional<EraWarning> w = EraYearWarning(static_cast<int>(eraYear->era), checked)) {
    return Warning{w->caption, w->text};
  }
  const std::int64_t year = kEraTable[eraYear->era].firstDay.year + eraYear->year - 1;
  if (year > detail::kLastYear) return MakeWarning(kPastLastYearCaption, kPastLastYearText);
  const std::optional<TDateTime> day = ReadDate(Decimal(year) + std::u16string(text.substr(at)));
  if (!day) return MakeWarning(kUnreadableCaption, kUnreadableText);
  const std::u16string_view actual = EraOf(DecodeDate(*day)).name;
  return Warning{Join(u"その日は", actual, u"です"), Join(u"「", actual, u"」でお調べください。")};
}

}  // namespace

std::u16string EraDateText(const CivilDate& date) {
  const EraYear era = EraOf(date);
  if (era.name.empty()) return {};
  return Join(era.name, EraYearText(era.year), Decimal(date.month), u"月", Decimal(date.day),
              u"日");
}

Outcome<EraConversion> ConvertEraText(std::u16string_view input) {
  const std::u16string text = Folded(input);
  std::size_t at = 0;
  // A Western year: up to four digits. Five or more bare digits are no year
  // of the calendar (not a day count), except eight that name a day
  // (YYYYMMDD).
  if (const std::optional<std::int64_t> year = Digits(text, at);
      year && OnlyYearMarkLeft(text, at)) {
    if (at <= 4) return FromWesternYear(*year);
    const bool yyyymmdd = at == 8 && at == text.size() && IsYearMonthDay(text);
    if (!yyyymmdd) return MakeWarning(kPastLastYearCaption, kPastLastYearText);
  }
  at = 0;
  const std::optional<LeadingEraYear> eraYear = ReadLeadingEraYear(text, at);
  if (eraYear && OnlyYearMarkLeft(text, at)) return FromEraYear(eraYear->era, eraYear->year);
  if (const std::optional<TDateTime> day = ReadDate(text)) {
    // A 和暦 date gives its 西暦 date; any other date its 和暦.
    std::size_t eraEnd = 0;
    if (LeadingEra(text, eraEnd)) return FromEraDate(*day);
    return FromDate(*day);
  }
  return OutsideItsEra(text);
}

}  // namespace nenrix
