// The birth dates of a list, read straight from their UTF-8 bytes. The forms
// lists are typed in are read here, quickly and with the reason of each
// refusal; any other text goes to the birth-date box's reader
// (ReadTwoDigitBirthYear, then ReadDateText), so that every form the box
// reads is read here too, to the same day.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/eras.h"
#include "calc/internal.h"
#include "calc/nenrix_calc.h"
#include "calc/roster.h"
#include "calc/unicode.h"

namespace nenrix {
namespace {

using detail::IsValidDay;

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
  Kind kind = Kind::kNumber;
  char separator = 0;       // kSeparator: '/', '-' or '.'
  std::int8_t era = -1;     // kEra: index into kEraTable
  bool kanji = false;       // kNumber written in 漢数字
  std::int32_t digits = 0;  // kNumber: digits written (漢数字 with 十百千: of its value)
  std::int64_t value = 0;   // kNumber
};

constexpr std::size_t kMaxTokens = 7;
// Numbers saturate here: far beyond every year, month, day or day number.
constexpr std::int64_t kNumberCap = 1'000'000'000;

// The next code point of `text` from `at`, which moves past it; U+FFFD for
// bytes that are not well-formed UTF-8 (one byte is then taken).
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(at);
  if (b0 < 0x80) {
    ++at;
    return b0;
  }
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t least = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2, cp = b0 & 0x1Fu, least = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3, cp = b0 & 0x0Fu, least = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, cp = b0 & 0x07u, least = 0x10000;
  }
  if (length == 0 || at + length > text.size()) {
    ++at;
    return kReplacementCharacter;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char b = byte(at + i);
    if ((b & 0xC0u) != 0x80u) {
      ++at;
      return kReplacementCharacter;
    }
    cp = (cp << 6) | (b & 0x3Fu);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++at;
    return kReplacementCharacter;
  }
  at += length;
  return cp;
}

constexpr char32_t kFullWidthFirst = U'！';
constexpr char32_t kFullWidthLast = U'～';

// Full-width forms of ASCII (U+FF01 to U+FF5E) as their ASCII forms.
constexpr char32_t Fold(char32_t c) {
  return c >= kFullWidthFirst && c <= kFullWidthLast ? c - (kFullWidthFirst - U'!') : c;
}

constexpr bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'　'; }

// 〇 and 一 to 九: their digit; -1 for any other character.
int KanjiDigit(char32_t c) {
  constexpr std::array<char32_t, 10> kDigits = {U'〇', U'一', U'二', U'三', U'四',
                                                U'五', U'六', U'七', U'八', U'九'};
  for (std::size_t d = 0; d < kDigits.size(); ++d) {
    if (kDigits[d] == c) return static_cast<int>(d);
  }
  if (c == U'零') return 0;
  return -1;
}

// 十, 百, 千: their value; 0 for any other character.
int KanjiUnit(char32_t c) {
  switch (c) {
    case U'十':
      return 10;
    case U'百':
      return 100;
    case U'千':
      return 1000;
    default:
      return 0;
  }
}

int EraOfLetter(char32_t c) {
  if (c >= 0x80) return -1;
  for (std::size_t i = 0; i < kEraTable.size(); ++i) {
    if (detail::AsciiLower(kEraTable[i].letter) == detail::AsciiLower(static_cast<char16_t>(c))) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int EraOfName(char32_t first, char32_t second) {
  for (std::size_t i = 0; i < kEraTable.size(); ++i) {
    const std::u16string_view name = kEraTable[i].name;
    if (name.size() == 2 && name[0] == first && name[1] == second) return static_cast<int>(i);
  }
  return -1;
}

// Splits the cell into tokens; false when a character fits no token or
// there are more tokens than any form has.
bool Tokenize(std::string_view text, std::array<Token, kMaxTokens + 1>& tokens,
              std::size_t& count) {
  count = 0;
  std::size_t at = 0;
  char32_t held = 0;  // a code point read ahead and not yet used
  bool holding = false;
  const auto next = [&]() -> char32_t {
    if (holding) {
      holding = false;
      return held;
    }
    return Fold(NextCodePoint(text, at));
  };
  const auto more = [&]() { return holding || at < text.size(); };
  while (more()) {
    char32_t c = next();
    if (IsBlank(c)) continue;
    if (count == tokens.size()) return false;
    Token& token = tokens[count++];
    token = Token{};
    if (c >= U'0' && c <= U'9') {
      std::int64_t value = c - U'0';
      std::int32_t digits = 1;
      while (at < text.size() && !holding) {
        const char32_t d = Fold(NextCodePoint(text, at));
        if (d < U'0' || d > U'9') {
          held = d;
          holding = true;
          break;
        }
        value = value * 10 + (d - U'0');
        if (value > kNumberCap) value = kNumberCap;
        ++digits;
      }
      token.value = value;
      token.digits = digits;
      continue;
    }
    if (KanjiDigit(c) >= 0 || KanjiUnit(c) > 0) {
      // 五十五 (with units) or 一九八〇 (digit by digit).
      std::int64_t total = 0;
      std::int64_t current = -1;
      std::int32_t written = 0;
      bool units = false;
      for (;;) {
        if (const int d = KanjiDigit(c); d >= 0) {
          current = (current < 0 ? 0 : current) * 10 + d;
          if (current > kNumberCap) current = kNumberCap;
          ++written;
        } else {
          units = true;
          total += (current < 0 ? 1 : current) * KanjiUnit(c);
          current = -1;
        }
        if (!more()) break;
        c = next();
        if (KanjiDigit(c) < 0 && KanjiUnit(c) == 0) {
          held = c;
          holding = true;
          break;
        }
      }
      if (current > 0) total += current;
      token.kanji = true;
      token.value = total;
      if (units) {
        written = 1;
        for (std::int64_t v = total; v >= 10; v /= 10) ++written;
      }
      token.digits = written;
      continue;
    }
    switch (c) {
      case U'/':
      case U'-':
      case U'.':
        token.kind = Kind::kSeparator;
        token.separator = static_cast<char>(c);
        continue;
      case U'年':
        token.kind = Kind::kYearMark;
        continue;
      case U'月':
        token.kind = Kind::kMonthMark;
        continue;
      case U'日':
        token.kind = Kind::kDayMark;
        continue;
      case U'元':
        token.kind = Kind::kFirstYear;
        continue;
      default:
        break;
    }
    if (const int era = EraOfLetter(c); era >= 0) {
      token.kind = Kind::kEra;
      token.era = static_cast<std::int8_t>(era);
      continue;
    }
    if (!more()) return false;
    const char32_t second = next();
    if (const int era = EraOfName(c, second); era >= 0) {
      token.kind = Kind::kEra;
      token.era = static_cast<std::int8_t>(era);
      continue;
    }
    return false;
  }
  return true;
}

struct Reading {
  RosterReason reason;
  CivilDate date;
};

constexpr Reading kUnreadable{RosterReason::kUnreadable, {}};

Reading DayOf(std::int64_t year, std::int64_t month, std::int64_t day) {
  if (!IsValidDay(year, month, day)) return kUnreadable;
  if (!detail::IsSupportedYear(year)) return {RosterReason::kOutOfRange, {}};
  return {RosterReason::kRead,
          {static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
           static_cast<std::int32_t>(day)}};
}

Reading EraDayOf(std::size_t era, std::int64_t eraYear, std::int64_t month, std::int64_t day) {
  if (eraYear < 1) return kUnreadable;
  const std::int64_t year = kEraTable[era].firstDay.year + eraYear - 1;
  const Reading read = DayOf(year, month, day);
  if (read.reason != RosterReason::kRead) {
    // A later era began long before a year past 9999.
    return read.reason == RosterReason::kOutOfRange && era + 1 < kEraTable.size()
               ? Reading{RosterReason::kOutsideEra, {}}
               : read;
  }
  if (read.date < kEraTable[era].firstDay ||
      (era + 1 < kEraTable.size() && read.date >= kEraTable[era + 1].firstDay)) {
    return {RosterReason::kOutsideEra, {}};
  }
  return read;
}

// The spreadsheet's day number: 1 is 1900-01-01 and 60 the 1900-02-29 that
// the spreadsheet counts; from 61 (1900-03-01) on, this core's day numbers.
constexpr std::int64_t kSpreadsheetLeapDay = 60;
constexpr std::int64_t kLastSerial =
    detail::kLastSupportedDayNumber - detail::kDayNumberOfSerialZero;

Reading SerialDay(std::int64_t n) {
  if (n < 1 || n == kSpreadsheetLeapDay) return kUnreadable;
  if (n > kLastSerial) return {RosterReason::kOutOfRange, {}};
  const std::int64_t serial = n < kSpreadsheetLeapDay ? n + 1 : n;
  return {RosterReason::kRead, detail::CivilOfDayNumber(detail::kDayNumberOfSerialZero + serial)};
}

bool Is(const Token* t, std::size_t n, std::initializer_list<Kind> kinds) {
  if (n != kinds.size()) return false;
  for (const Kind k : kinds) {
    if (t++->kind != k) return false;
  }
  return true;
}

constexpr int kCompactDigits = 8;
constexpr std::int64_t kCompactFirstYear = 1000;

// The forms of lists; nothing for a text of another form.
std::optional<Reading> ReadListForm(std::string_view cell, const CivilDate& basis) {
  std::array<Token, kMaxTokens + 1> tokens;
  std::size_t n = 0;
  if (!Tokenize(cell, tokens, n) || n == 0) return std::nullopt;
  const Token* t = tokens.data();
  if (n == 1 && t[0].kind == Kind::kNumber && !t[0].kanji) {
    if (t[0].digits == kCompactDigits) {
      const std::int64_t v = t[0].value;
      if (v / 10000 >= kCompactFirstYear && IsValidDay(v / 10000, v / 100 % 100, v % 100)) {
        return DayOf(v / 10000, v / 100 % 100, v % 100);
      }
      return kUnreadable;  // as a day number it would lie past 9999
    }
    if (t[0].digits < kCompactDigits) return SerialDay(t[0].value);
    return std::nullopt;
  }
  int era = -1;
  if (t[0].kind == Kind::kEra) {
    era = t[0].era;
    ++t;
    --n;
  }
  if (n == 0) return std::nullopt;
  std::int64_t year = 0;
  if (t[0].kind == Kind::kNumber) {
    year = t[0].value;
  } else if (t[0].kind == Kind::kFirstYear && era >= 0) {
    year = 1;
  } else {
    return std::nullopt;
  }
  const bool marked =
      Is(t + 1, n - 1,
         {Kind::kYearMark, Kind::kNumber, Kind::kMonthMark, Kind::kNumber, Kind::kDayMark});
  const bool separated =
      Is(t + 1, n - 1, {Kind::kSeparator, Kind::kNumber, Kind::kSeparator, Kind::kNumber}) &&
      t[1].separator == t[3].separator;
  if (!marked && !separated) return std::nullopt;
  const std::int64_t month = t[2].value;
  const std::int64_t day = t[4].value;
  if (era >= 0) return EraDayOf(static_cast<std::size_t>(era), year, month, day);
  if (t[0].digits <= 2) {
    if (!IsValidDay(2000, month, day)) return kUnreadable;
    year = detail::BirthYearOfTwoDigits(year, month, day, basis);
    // 29 February of a common year: no day, as the box's reader finds.
  }
  return DayOf(year, month, day);
}

// Every other form, by the birth-date box's reader.
Reading ReadAsBirthBox(std::string_view cell, const CivilDate& basis) {
  const std::u16string text = FromUtf8(cell);
  try {
    const std::optional<TDateTime> twoDigits = detail::ReadTwoDigitBirthYear(text, basis);
    const TDateTime value = twoDigits ? *twoDigits : ReadDateText(text);
    if (!(value >= -detail::kDayNumberOfSerialZero + 1.0 && value < kLastSerial + 1.0)) {
      return {RosterReason::kOutOfRange, {}};
    }
    return {RosterReason::kRead, DecodeDate(value)};
  } catch (const Failure& failure) {
    const bool overflow = failure.message().find(u"オーバーフロー") != std::u16string::npos;
    return {overflow ? RosterReason::kOutOfRange : RosterReason::kUnreadable, {}};
  } catch (...) {
    return kUnreadable;
  }
}

std::string_view Trimmed(std::string_view cell) {
  constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
  for (;;) {
    if (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t')) {
      cell.remove_prefix(1);
    } else if (cell.starts_with(kIdeographicSpace)) {
      cell.remove_prefix(kIdeographicSpace.size());
    } else if (!cell.empty() && (cell.back() == ' ' || cell.back() == '\t')) {
      cell.remove_suffix(1);
    } else if (cell.ends_with(kIdeographicSpace)) {
      cell.remove_suffix(kIdeographicSpace.size());
    } else {
      return cell;
    }
  }
}

}  // namespace

std::u16string_view RosterReasonText(RosterReason reason) {
  switch (reason) {
    case RosterReason::kRead:
      return {};
    case RosterReason::kEmpty:
      return u"空欄";
    case RosterReason::kUnreadable:
      return u"読めない日付";
    case RosterReason::kOutsideEra:
      return u"その元号にない日付";
    case RosterReason::kOutOfRange:
      return u"範囲外の日付";
    case RosterReason::kAfterBasis:
      return u"基準日より後の生年月日";
  }
  return {};
}

RosterBirth ReadRosterBirth(std::string_view cell, const CivilDate& basis) {
  cell = Trimmed(cell);
  if (cell.empty()) return {RosterReason::kEmpty, {}};
  const std::optional<Reading> listForm = ReadListForm(cell, basis);
  const Reading read = listForm ? *listForm : ReadAsBirthBox(cell, basis);
  if (read.reason != RosterReason::kRead) return {read.reason, {}};
  if (read.date > basis) return {RosterReason::kAfterBasis, {}};
  return {RosterReason::kRead, read.date};
}

CivilDate SchoolYearFirstDay(const CivilDate& today) {
  constexpr std::int32_t kApril = 4;
  return {today.month >= kApril ? today.year : today.year - 1, kApril, 1};
}

}  // namespace nenrix
