// Dates and numbers written as text: FormatDate, with the six fixed
// patterns written directly, ShortDateText and IntegerText. Reading them
// back is date_reader.cpp's; the two units do not call each other.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/era_calendar.h"
#include "calc/internal.h"
#include "calc/nenrix_calc.h"

namespace nenrix {
namespace detail {

void AppendDecimal(std::u16string& out, std::int64_t value, int minDigits) {
  char16_t digits[24];
  int n = 0;
  // Negated digit by digit so that the lowest 64-bit value needs no special case.
  const bool negative = value < 0;
  do {
    const std::int64_t digit = value % 10;
    digits[n++] = static_cast<char16_t>(u'0' + (negative ? -digit : digit));
    value /= 10;
  } while (value != 0);
  while (n < minDigits && n < 20) digits[n++] = u'0';
  if (negative) out += u'-';
  while (n > 0) out += digits[--n];
}

namespace {

void AppendEraYear(std::u16string& out, std::int32_t eraYear, int minDigits) {
  if (eraYear > 0) AppendDecimal(out, eraYear, minDigits);
}

// The six fixed patterns, each recognised by its length and then its text
// (their lengths differ, which the switch below checks at compile time).
enum class FixedPattern { kNone, kDay, kDayWeekday, kMonth, kEraYear, kMonthDay, kYear };

// Callers pass the constants themselves, so the address usually settles it.
bool SameText(std::u16string_view pattern, std::u16string_view fixed) {
  return pattern.data() == fixed.data() ||
         std::memcmp(pattern.data(), fixed.data(), fixed.size() * sizeof(char16_t)) == 0;
}

FixedPattern Recognise(std::u16string_view pattern) {
  switch (pattern.size()) {
    case DayPattern.size():
      return SameText(pattern, DayPattern) ? FixedPattern::kDay : FixedPattern::kNone;
    case DayWeekdayPattern.size():
      return SameText(pattern, DayWeekdayPattern) ? FixedPattern::kDayWeekday : FixedPattern::kNone;
    case MonthPattern.size():
      return SameText(pattern, MonthPattern) ? FixedPattern::kMonth : FixedPattern::kNone;
    case EraYearPattern.size():
      return SameText(pattern, EraYearPattern) ? FixedPattern::kEraYear : FixedPattern::kNone;
    case MonthDayPattern.size():
      return SameText(pattern, MonthDayPattern) ? FixedPattern::kMonthDay : FixedPattern::kNone;
    case YearPattern.size():
      return SameText(pattern, YearPattern) ? FixedPattern::kYear : FixedPattern::kNone;
    default:
      return FixedPattern::kNone;
  }
}

// "00" "01" ... "99" in one row.
constexpr auto kTwoDigits = [] {
  std::array<char16_t, 200> digits{};
  for (std::size_t v = 0; v < 100; ++v) {
    digits[2 * v] = static_cast<char16_t>(u'0' + v / 10);
    digits[2 * v + 1] = static_cast<char16_t>(u'0' + v % 10);
  }
  return digits;
}();

// A text of bounded length built on the stack, so that a fixed pattern costs
// one allocation: the returned string's.
class ShortText {
 public:
  // Longest locale texts (day names, era names) that fit beside the rest.
  static constexpr std::size_t kMaxName = 16;

  void Put(char16_t c) { data_[size_++] = c; }
  void Put(std::u16string_view s) {
    for (const char16_t c : s) data_[size_++] = c;
  }
  void PutTwoDigits(std::int32_t v) {  // 0 to 99
    const auto at = static_cast<std::size_t>(2 * v);
    data_[size_] = kTwoDigits[at];
    data_[size_ + 1] = kTwoDigits[at + 1];
    size_ += 2;
  }
  void PutFourDigits(std::int32_t v) {  // 0 to 9999
    PutTwoDigits(v / 100);
    PutTwoDigits(v % 100);
  }
  void PutDecimal(std::int32_t v) {  // v >= 0
    char16_t digits[10];
    int n = 0;
    do {
      digits[n++] = static_cast<char16_t>(u'0' + v % 10);
      v /= 10;
    } while (v != 0);
    while (n > 0) Put(digits[--n]);
  }
  std::u16string String() const { return std::u16string(data_, size_); }

 private:
  char16_t data_[64];
  std::size_t size_ = 0;
};

// Writes the text of a fixed pattern; false when a locale text is too long
// for the short buffer (the general writer then takes over).
bool WriteFixed(FixedPattern which, const DecodedDay& decoded, ShortText& out) {
  const CivilDate& date = decoded.date;
  switch (which) {
    case FixedPattern::kDay:
    case FixedPattern::kDayWeekday:
      out.PutFourDigits(date.year);
      out.Put(u'年');
      out.PutTwoDigits(date.month);
      out.Put(u'月');
      out.PutTwoDigits(date.day);
      out.Put(u'日');
      if (which == FixedPattern::kDayWeekday) {
        const std::u16string& name = FormatSettings().ShortDayNames[WeekdayOf(decoded.dayNumber)];
        if (name.size() > ShortText::kMaxName) return false;
        out.Put(u'(');
        out.Put(name);
        out.Put(u')');
      }
      break;
    case FixedPattern::kMonth:
      out.PutFourDigits(date.year);
      out.Put(u'年');
      out.PutTwoDigits(date.month);
      out.Put(u'月');
      break;
    case FixedPattern::kEraYear: {
      const EraYear era = EraOf(date);
      if (era.name.size() > ShortText::kMaxName) return false;
      out.PutFourDigits(date.year);
      out.Put(u'年');
      out.Put(u'（');
      out.Put(era.name);
      if (era.year > 0) out.PutDecimal(era.year);
      out.Put(u'年');
      out.Put(u'）');
      break;
    }
    case FixedPattern::kMonthDay: {
      out.PutTwoDigits(date.month);
      const char16_t separator = FormatSettings().DateSeparator;
      if (separator != 0) out.Put(separator);
      out.PutTwoDigits(date.day);
      break;
    }
    case FixedPattern::kYear:
      out.PutFourDigits(date.year);
      break;
    case FixedPattern::kNone:
      return false;
  }
  return true;
}

}  // namespace
}  // namespace detail

// Runs at every start (hot: placed with the other code of the start).
[[gnu::hot]] std::u16string FormatDate(std::u16string_view pattern, TDateTime value) {
  const detail::DecodedDay decoded = detail::DecodeDay(value);
  // The six fixed patterns are written directly; the general writer below
  // gives the same texts.
  if (const auto which = detail::Recognise(pattern); which != detail::FixedPattern::kNone) {
    detail::ShortText text;
    if (detail::WriteFixed(which, decoded, text)) return text.String();
  }
  const CivilDate& date = decoded.date;
  const TFormatSettings& settings = FormatSettings();
  std::u16string out;
  out.reserve(pattern.size() + 8);
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char16_t c = pattern[i];
    if (c == u'"' || c == u'\'') {
      // Quoted text is written without its quotes; an unclosed quote runs to the end.
      const std::size_t close = pattern.find(c, i + 1);
      const std::size_t stop = close == std::u16string_view::npos ? pattern.size() : close;
      out.append(pattern.substr(i + 1, stop - i - 1));
      i = stop == pattern.size() ? stop : stop + 1;
      continue;
    }
    if (c == u'/') {
      if (settings.DateSeparator != 0) out += settings.DateSeparator;
      ++i;
      continue;
    }
    const char16_t letter = detail::AsciiLower(c);
    std::size_t count = 1;
    while (i + count < pattern.size() && detail::AsciiLower(pattern[i + count]) == letter) ++count;
    const std::u16string_view asWritten = pattern.substr(i, count);
    switch (letter) {
      case u'y':
        if (count <= 2) {
          detail::AppendDecimal(out, date.year % 100, 2);
        } else {
          detail::AppendDecimal(out, date.year, 4);
        }
        break;
      case u'm':  // always the month: no pattern carries an hour token for minutes to follow
        if (count <= 2) {
          detail::AppendDecimal(out, date.month, static_cast<int>(count));
        } else {
          out.append(asWritten);  // month names: no pattern uses them
        }
        break;
      case u'd':
        if (count <= 2) {
          detail::AppendDecimal(out, date.day, static_cast<int>(count));
        } else {
          out.append(asWritten);  // day names and whole date forms: no pattern uses them
        }
        break;
      case u'a':
        if (count == 3) {
          out.append(settings.ShortDayNames[detail::WeekdayOf(decoded.dayNumber)]);
        } else {
          out.append(asWritten);
        }
        break;
      case u'g':
        out.append(EraOf(date).name);
        break;
      case u'e':
        // The era year in full: E without leading zeros, EE with at least two digits.
        detail::AppendEraYear(out, EraOf(date).year, count == 2 ? 2 : 1);
        break;
      default:
        out.append(asWritten);
        break;
    }
    i += count;
  }
  return out;
}

std::u16string ShortDateText(TDateTime value) {
  return FormatDate(FormatSettings().ShortDateFormat, value);
}

std::u16string IntegerText(std::int32_t n) {
  std::u16string out;
  detail::AppendDecimal(out, n);
  return out;
}

}  // namespace nenrix
