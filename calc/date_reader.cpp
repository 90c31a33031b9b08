// The reader of dates as Japanese users type them. It recognises
//   [era] year 年 month 月 day 日         2012年10月1日, 昭和55年5月3日, 令和元年5月1日
//   [era] year sep month sep day         2012/10/1, 2012-10-01, 2012.10.1, S55.5.3, H2/1/1
//   month 月 day 日                      1月1日 (the current year)
//   YYYYMMDD                             19800503 (years 1000 to 9999)
// where the era is a name (明治 大正 昭和 平成 令和) or its letter (M T S H R,
// either case), sep is one of / - . used alike both times, full-width digits,
// separators and letters count as their ASCII forms, and blanks (U+0020,
// U+3000) may stand between any two parts. 元 is the era year 1. A Western
// year of one or two digits is placed as in the short date.
//
// A form that names no existing day, or an era date outside its era, is no
// date. A real day outside 0001-01-01 to 9999-12-31 is out of range.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <tuple>

#include "calc/era_calendar.h"
#include "calc/internal.h"
#include "calc/nenrix_calc.h"

namespace nenrix::detail {
namespace {

enum class Kind : std::uint8_t {
  kNumber,
  kSeparator,
  kYearMark,
  kMonthMark,
  kDayMark,
  kEra,
  kFirstYear
};

struct Token {
  Kind kind;
  char16_t separator;  // kSeparator: '/', '-' or '.'
  int era;             // kEra: index into Eras()
  std::int64_t value;  // kNumber
  int digits;          // kNumber
};

// No recognised form has more tokens than this.
constexpr std::size_t kMaxTokens = 7;
// Numbers saturate here: far beyond every year, month or day, so an
// overlong number is still known to be out of range.
constexpr std::int64_t kNumberCap = 1'000'000'000;

constexpr char16_t kFullWidthOffset = u'０' - u'0';

// Folds the full-width forms of ASCII characters (U+FF01 to U+FF5E) onto ASCII.
constexpr char16_t Fold(char16_t c) {
  return c >= u'！' && c <= u'～' ? static_cast<char16_t>(c - kFullWidthOffset) : c;
}

constexpr bool IsBlank(char16_t c) { return c == u' ' || c == u'　'; }

// Era letters in the order of Eras().
constexpr std::u16string_view kEraLetters = u"mtshr";

int EraOfLetter(char16_t c) {
  const char16_t lower = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
  const std::size_t at = kEraLetters.find(lower);
  return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
}

// Splits the text into tokens; false when a character fits no token or the
// text has more tokens than any form.
bool Tokenize(std::u16string_view text, std::array<Token, kMaxTokens>& tokens, std::size_t& count) {
  count = 0;
  const auto eras = Eras();
  std::size_t i = 0;
  while (i < text.size()) {
    const char16_t c = Fold(text[i]);
    if (IsBlank(c)) {
      ++i;
      continue;
    }
    if (count == kMaxTokens) return false;
    Token& token = tokens[count++];
    token = Token{Kind::kNumber, 0, -1, 0, 0};
    if (c >= u'0' && c <= u'9') {
      std::int64_t value = c - u'0';
      int digits = 1;
      for (++i; i < text.size(); ++i) {
        const char16_t d = Fold(text[i]);
        if (d < u'0' || d > u'9') break;
        value = value * 10 + (d - u'0');
        if (value > kNumberCap) value = kNumberCap;
        ++digits;
      }
      token.value = value;
      token.digits = digits;
      continue;
    }
    ++i;
    switch (c) {
      case u'/':
      case u'-':
      case u'.':
        token.kind = Kind::kSeparator;
        token.separator = c;
        continue;
      case u'年':
        token.kind = Kind::kYearMark;
        continue;
      case u'月':
        token.kind = Kind::kMonthMark;
        continue;
      case u'日':
        token.kind = Kind::kDayMark;
        continue;
      case u'元':
        token.kind = Kind::kFirstYear;
        continue;
      default:
        break;
    }
    if (const int era = EraOfLetter(c); era >= 0) {
      token.kind = Kind::kEra;
      token.era = era;
      continue;
    }
    // Era names: two characters each.
    bool matched = false;
    for (std::size_t e = 0; e < eras.size() && !matched; ++e) {
      const std::u16string_view name = eras[e].name;
      if (text.substr(i - 1, name.size()) == name) {
        token.kind = Kind::kEra;
        token.era = static_cast<int>(e);
        i += name.size() - 1;
        matched = true;
      }
    }
    if (!matched) return false;
  }
  return true;
}

constexpr ReaderResult kNotADate{ReaderVerdict::kNotADate, 0};

constexpr bool Precedes(const CivilDate& a, const CivilDate& b) {
  return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

ReaderResult Verdict(std::int64_t year, std::int64_t month, std::int64_t day) {
  if (!IsValidDay(year, month, day)) return kNotADate;
  if (!IsSupportedYear(year)) return {ReaderVerdict::kOutOfRange, 0};
  return {ReaderVerdict::kDate,
          SerialOf({static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
                    static_cast<std::int32_t>(day)})};
}

ReaderResult EraVerdict(int eraIndex, std::int64_t eraYear, std::int64_t month, std::int64_t day) {
  const auto eras = Eras();
  const Era& era = eras[static_cast<std::size_t>(eraIndex)];
  if (eraYear < 1) return kNotADate;
  const std::int64_t year = era.firstDay.year + eraYear - 1;
  if (!IsValidDay(year, month, day)) return kNotADate;
  if (year <= kLastYear) {
    const CivilDate date{static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
                         static_cast<std::int32_t>(day)};
    if (Precedes(date, era.firstDay)) return kNotADate;
    if (static_cast<std::size_t>(eraIndex) + 1 < eras.size() &&
        !Precedes(date, eras[static_cast<std::size_t>(eraIndex) + 1].firstDay)) {
      return kNotADate;
    }
  } else if (static_cast<std::size_t>(eraIndex) + 1 < eras.size()) {
    return kNotADate;  // a later era began long before
  }
  return Verdict(year, month, day);
}

// Eight digits YYYYMMDD, as many forms write a date. No day count of eight
// digits is a supported date, so those that name a real day of the years
// 1000 to 9999 are taken as that day; the others go on to the number form.
constexpr int kCompactDigits = 8;
constexpr std::int64_t kCompactFirstYear = 1000;

ReaderResult CompactVerdict(std::int64_t digits) {
  const std::int64_t year = digits / 10000;
  const std::int64_t month = digits / 100 % 100;
  const std::int64_t day = digits % 100;
  if (year < kCompactFirstYear || !IsValidDay(year, month, day)) return kNotADate;
  return Verdict(year, month, day);
}

bool Is(const Token* t, std::size_t n, std::initializer_list<Kind> kinds) {
  if (n != kinds.size()) return false;
  for (const Kind k : kinds) {
    if (t++->kind != k) return false;
  }
  return true;
}

}  // namespace

ReaderResult ReadFreeDateText(std::u16string_view text) {
  std::array<Token, kMaxTokens> tokens;
  std::size_t n = 0;
  if (!Tokenize(text, tokens, n)) return kNotADate;

  const Token* t = tokens.data();
  if (n == 1 && t[0].kind == Kind::kNumber && t[0].digits == kCompactDigits) {
    return CompactVerdict(t[0].value);
  }
  if (Is(t, n, {Kind::kNumber, Kind::kMonthMark, Kind::kNumber, Kind::kDayMark})) {
    return Verdict(LocalToday().year, t[0].value, t[2].value);
  }

  int era = -1;
  if (n > 0 && t[0].kind == Kind::kEra) {
    era = t[0].era;
    ++t;
    --n;
  }
  if (n == 0) return kNotADate;
  std::int64_t year = 0;
  if (t[0].kind == Kind::kNumber) {
    year = t[0].value;
  } else if (t[0].kind == Kind::kFirstYear && era >= 0) {
    year = 1;
  } else {
    return kNotADate;
  }
  const bool marked =
      Is(t + 1, n - 1,
         {Kind::kYearMark, Kind::kNumber, Kind::kMonthMark, Kind::kNumber, Kind::kDayMark});
  const bool separated =
      Is(t + 1, n - 1, {Kind::kSeparator, Kind::kNumber, Kind::kSeparator, Kind::kNumber}) &&
      t[1].separator == t[3].separator;
  if (!marked && !separated) return kNotADate;
  const std::int64_t month = t[2].value;
  const std::int64_t day = t[4].value;
  if (era >= 0) return EraVerdict(era, year, month, day);
  if (t[0].digits <= 2) year = ExpandTwoDigitYear(year);
  return Verdict(year, month, day);
}

}  // namespace nenrix::detail
