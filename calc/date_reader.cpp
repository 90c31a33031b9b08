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
//
// ReadDateText tries this reader, then the short date, then the number form.
// ReadShortDate and ReadInteger live here too: every reading of text is in
// this unit, every writing in date_writer.cpp.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "calc/eras.h"
#include "calc/internal.h"
#include "calc/nenrix_calc.h"

namespace nenrix::detail {
namespace {

constexpr char16_t kBlank = u' ';

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// How a Western year written with one or two digits is placed: by default
// among the hundred years that begin TwoDigitYearCenturyWindow years before
// the current year; with `notAfter`, in the century that puts the date not
// after that day (a birth date). `used` tells that such a year was read.
struct TwoDigitYearRule {
  std::optional<CivilDate> notAfter;
  bool used = false;
};

std::int64_t ExpandTwoDigitYear(std::int64_t year, std::int64_t month, std::int64_t day,
                                TwoDigitYearRule* rule) {
  if (rule != nullptr) {
    rule->used = true;
    if (rule->notAfter) return BirthYearOfTwoDigits(year, month, day, *rule->notAfter);
  }
  const std::int64_t windowStart = LocalToday().year - FormatSettings().TwoDigitYearCenturyWindow;
  const std::int64_t century = (windowStart >= 0 ? windowStart : windowStart - 99) / 100 * 100;
  const std::int64_t expanded = century + year;
  return expanded < windowStart ? expanded + 100 : expanded;
}

}  // namespace

std::int64_t BirthYearOfTwoDigits(std::int64_t year, std::int64_t month, std::int64_t day,
                                  const CivilDate& notAfter) {
  const std::int64_t expanded = notAfter.year - notAfter.year % 100 + year;
  const bool after = month != notAfter.month ? month > notAfter.month : day > notAfter.day;
  return expanded > notAfter.year || (expanded == notAfter.year && after) ? expanded - 100
                                                                          : expanded;
}

namespace {

// Step one of ReadDateText: the reader of free date text.
enum class ReaderVerdict { kDate, kNotADate, kOutOfRange };
struct ReaderResult {
  ReaderVerdict verdict;
  TDateTime value;
};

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
  int era;             // kEra: index into kEraTable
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

// The era row whose letter `c` is, in either case; -1 for none.
int EraOfLetter(char16_t c) {
  for (std::size_t i = 0; i < kEraTable.size(); ++i) {
    if (AsciiLower(kEraTable[i].letter) == AsciiLower(c)) return static_cast<int>(i);
  }
  return -1;
}

// Splits the text into tokens; false when a character fits no token or the
// text has more tokens than any form.
bool Tokenize(std::u16string_view text, std::array<Token, kMaxTokens>& tokens, std::size_t& count) {
  count = 0;
  const auto& eras = kEraTable;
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

ReaderResult Verdict(std::int64_t year, std::int64_t month, std::int64_t day) {
  if (!IsValidDay(year, month, day)) return kNotADate;
  if (!IsSupportedYear(year)) return {ReaderVerdict::kOutOfRange, 0};
  return {ReaderVerdict::kDate,
          SerialOf({static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
                    static_cast<std::int32_t>(day)})};
}

ReaderResult EraVerdict(int eraIndex, std::int64_t eraYear, std::int64_t month, std::int64_t day) {
  const auto& eras = kEraTable;
  const EraRow& era = eras[static_cast<std::size_t>(eraIndex)];
  if (eraYear < 1) return kNotADate;
  const std::int64_t year = era.firstDay.year + eraYear - 1;
  if (!IsValidDay(year, month, day)) return kNotADate;
  if (year <= kLastYear) {
    const CivilDate date{static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
                         static_cast<std::int32_t>(day)};
    if (date < era.firstDay) return kNotADate;
    if (static_cast<std::size_t>(eraIndex) + 1 < eras.size() &&
        date >= eras[static_cast<std::size_t>(eraIndex) + 1].firstDay) {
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

ReaderResult ReadFreeDateText(std::u16string_view text, TwoDigitYearRule* rule = nullptr) {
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
  if (t[0].digits <= 2) year = ExpandTwoDigitYear(year, month, day, rule);
  return Verdict(year, month, day);
}

enum class FieldOrder { kDayMonthYear, kMonthDayYear, kYearMonthDay };

// The order of the short date's numbers follows the first date letter of its format.
FieldOrder ShortDateOrder() {
  for (const char16_t c : FormatSettings().ShortDateFormat) {
    switch (AsciiLower(c)) {
      case u'd':
        return FieldOrder::kDayMonthYear;
      case u'm':
        return FieldOrder::kMonthDayYear;
      case u'y':
      case u'e':
        return FieldOrder::kYearMonthDay;
      default:
        break;
    }
  }
  return FieldOrder::kMonthDayYear;
}

// Cursor over a short date text: blanks may precede every number and
// separator and may end the text.
class ShortDateScanner {
 public:
  explicit ShortDateScanner(std::u16string_view text) : text_(text) {}

  struct Number {
    std::int32_t value;
    int digits;
  };

  // Reading stops at the first non-digit or once the value has reached 1000;
  // a digit left unread then spoils the text.
  std::optional<Number> ReadNumber() {
    SkipBlanks();
    Number number{0, 0};
    while (pos_ < text_.size() && IsDigit(text_[pos_]) && number.value < 1000) {
      number.value = number.value * 10 + (text_[pos_] - u'0');
      ++number.digits;
      ++pos_;
    }
    if (number.digits == 0) return std::nullopt;
    return number;
  }

  bool ReadSeparator() {
    SkipBlanks();
    const char16_t separator = FormatSettings().DateSeparator;
    if (pos_ < text_.size() && text_[pos_] == separator) {
      ++pos_;
      return true;
    }
    return false;
  }

  bool AtEnd() {
    SkipBlanks();
    return pos_ == text_.size();
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == kBlank) ++pos_;
  }

  std::u16string_view text_;
  std::size_t pos_ = 0;
};

std::optional<TDateTime> DateIfValid(std::int64_t year, std::int64_t month, std::int64_t day) {
  if (!IsSupportedYear(year) || !IsValidDay(year, month, day)) return std::nullopt;
  return SerialOf({static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
                   static_cast<std::int32_t>(day)});
}

// The number form: blanks, an optional sign, digits with an optional decimal
// separator, an optional exponent, blanks. Values beyond a double's range,
// including those that underflow to zero, are no number.
std::optional<TDateTime> TryReadNumber(std::u16string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && text[begin] == kBlank) ++begin;
  while (end > begin && text[end - 1] == kBlank) --end;
  std::size_t i = begin;
  bool negative = false;
  if (i < end && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  std::string digits;
  digits.reserve(end - i);
  for (; i < end && IsDigit(text[i]); ++i) digits += static_cast<char>(text[i]);
  std::int64_t fractionDigits = 0;
  if (i < end && text[i] == FormatSettings().DecimalSeparator) {
    for (++i; i < end && IsDigit(text[i]); ++i, ++fractionDigits) {
      digits += static_cast<char>(text[i]);
    }
  }
  if (digits.empty()) return std::nullopt;
  // The exponent saturates far beyond any that a text's digits can bring
  // back into the range of a double.
  constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;  // 10^15
  std::int64_t exponent = 0;
  if (i < end && AsciiLower(text[i]) == u'e') {
    ++i;
    bool negativeExponent = false;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) negativeExponent = text[i++] == u'-';
    int exponentDigits = 0;
    for (; i < end && IsDigit(text[i]); ++i, ++exponentDigits) {
      exponent = std::min(exponent * 10 + (text[i] - u'0'), kExponentCap);
    }
    if (exponentDigits == 0) return std::nullopt;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != end) return std::nullopt;
  return NearestDouble(negative, digits, exponent - fractionDigits);
}

std::optional<TDateTime> TryReadShortDate(std::u16string_view text,
                                          TwoDigitYearRule* rule = nullptr) {
  ShortDateScanner scanner(text);
  const auto first = scanner.ReadNumber();
  if (!first || !scanner.ReadSeparator()) return std::nullopt;
  const auto second = scanner.ReadNumber();
  if (!second) return std::nullopt;
  std::optional<ShortDateScanner::Number> third;
  if (scanner.ReadSeparator()) {
    third = scanner.ReadNumber();
    if (!third) return std::nullopt;
    scanner.ReadSeparator();
  }
  if (!scanner.AtEnd()) return std::nullopt;

  const FieldOrder order = ShortDateOrder();
  if (!third) {
    const std::int64_t year = LocalToday().year;
    return order == FieldOrder::kDayMonthYear ? DateIfValid(year, second->value, first->value)
                                              : DateIfValid(year, first->value, second->value);
  }
  ShortDateScanner::Number year{}, month{}, day{};
  switch (order) {
    case FieldOrder::kDayMonthYear:
      day = *first, month = *second, year = *third;
      break;
    case FieldOrder::kMonthDayYear:
      month = *first, day = *second, year = *third;
      break;
    case FieldOrder::kYearMonthDay:
      year = *first, month = *second, day = *third;
      break;
  }
  const std::int64_t fullYear =
      year.digits <= 2 ? ExpandTwoDigitYear(year.value, month.value, day.value, rule) : year.value;
  return DateIfValid(fullYear, month.value, day.value);
}

}  // namespace

std::optional<TDateTime> ReadTwoDigitBirthYear(std::u16string_view text,
                                               const CivilDate& notAfter) {
  TwoDigitYearRule rule{notAfter};
  const ReaderResult read = ReadFreeDateText(text, &rule);
  if (read.verdict == ReaderVerdict::kDate) {
    return rule.used ? std::optional(read.value) : std::nullopt;
  }
  if (read.verdict == ReaderVerdict::kOutOfRange) return std::nullopt;
  rule.used = false;
  const auto value = TryReadShortDate(text, &rule);
  return rule.used ? value : std::nullopt;
}

}  // namespace nenrix::detail

namespace nenrix {

TDateTime ReadShortDate(std::u16string_view text) {
  if (const auto value = detail::TryReadShortDate(text)) return *value;
  detail::FailNotADate(text);
}

TDateTime ReadDateText(std::u16string_view text) {
  const detail::ReaderResult read = detail::ReadFreeDateText(text);
  if (read.verdict == detail::ReaderVerdict::kDate) return read.value;
  if (read.verdict == detail::ReaderVerdict::kOutOfRange) detail::FailDateOverflow();
  if (const auto value = detail::TryReadShortDate(text)) return *value;
  if (const auto value = detail::TryReadNumber(text)) return *value;
  detail::FailNoDateConversion();
}

std::int32_t ReadInteger(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == detail::kBlank) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  int base = 10;
  if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == u'0' &&
             (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  // The magnitude saturates just above the largest one allowed, so long
  // digit runs cannot overflow.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  const std::size_t firstDigit = i;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    int digit = 0;
    if (detail::IsDigit(c)) {
      digit = c - u'0';
    } else if (base == 16 && detail::AsciiLower(c) >= u'a' && detail::AsciiLower(c) <= u'f') {
      digit = detail::AsciiLower(c) - u'a' + 10;
    } else {
      break;
    }
    magnitude = magnitude * base + digit;
    if (magnitude > kLimit) magnitude = kLimit + 1;
  }
  if (i == firstDigit || i != text.size() || magnitude > (negative ? kLimit : kLimit - 1)) {
    detail::FailNotAnInteger(text);
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace nenrix
