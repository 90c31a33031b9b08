// Building blocks shared by the units of the core; not part of the public API.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/nenrix_calc.h"

namespace nenrix::detail {

inline constexpr std::int64_t kMsPerDay = 86'400'000;
// Day number (1 is 0001-01-01) of the serial's origin 1899-12-30.
inline constexpr std::int64_t kDayNumberOfSerialZero = 693'594;
inline constexpr std::int64_t kLastSupportedDayNumber = 3'652'059;  // 9999-12-31
inline constexpr std::int32_t kFirstYear = 1;
inline constexpr std::int32_t kLastYear = 9999;

// Proleptic Gregorian calendar on 64-bit years, so that any year a caller
// forms (even far outside 1 to 9999) can be checked without overflow.
constexpr bool IsLeapYear(std::int64_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}
constexpr std::int32_t DaysInMonth(std::int64_t year, std::int32_t month) {
  constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}
constexpr bool IsValidDay(std::int64_t year, std::int64_t month, std::int64_t day) {
  return month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, static_cast<std::int32_t>(month));
}
constexpr bool IsSupportedYear(std::int64_t year) {
  return year >= kFirstYear && year <= kLastYear;
}

// Day number of a valid date of a supported year.
std::int64_t DayNumberOf(const CivilDate& date);
// Date of a day number in 1 to kLastSupportedDayNumber.
CivilDate CivilOfDayNumber(std::int64_t dayNumber);
// Weekday of a day number (1 or more), 0 for Sunday: an index into ShortDayNames.
inline std::size_t WeekdayOf(std::int64_t dayNumber) {
  return static_cast<std::size_t>(dayNumber % 7);
}

// A value on the millisecond time line: day number 1 to 2^31 - 1 and the
// milliseconds since midnight. Values off that line fail as an invalid
// floating-point operation.
struct TimeStamp {
  std::int64_t dayNumber;
  std::int64_t time;
};
TimeStamp ToTimeStamp(TDateTime value);
std::int64_t MillisecondCount(TDateTime value);
TDateTime FromMillisecondCount(std::int64_t count);

// The date of a value, with its day number; fails for values outside
// 0001-01-01 to 9999-12-31.
struct DecodedDay {
  std::int64_t dayNumber;
  CivilDate date;
};
DecodedDay DecodeDay(TDateTime value);

// Whole-day value of a valid, supported date.
TDateTime SerialOf(const CivilDate& date);

// AddMonths for month counts formed in 64 bits (12 × years and the like).
TDateTime AddMonthsWide(TDateTime value, std::int64_t count);

// A birth date typed with a Western year of one or two digits (55/5/3,
// 55年5月3日): the year takes the century that puts the date not after
// `notAfter`. Nothing for a text without such a year or that is no date so.
std::optional<TDateTime> ReadTwoDigitBirthYear(std::u16string_view text, const CivilDate& notAfter);

// The year of a birth written with the Western year `year` of one or two
// digits (0 to 99) on `month`/`day`: the century that puts the date not
// after `notAfter`.
std::int64_t BirthYearOfTwoDigits(std::int64_t year, std::int64_t month, std::int64_t day,
                                  const CivilDate& notAfter);

// The value of a years, months or age text, by ReadInteger; a negative value
// or a minus sign fails with kCannotComputeText (no page has negative ages).
std::int32_t ReadAgeCount(std::u16string_view text);

// The double nearest to the decimal number digits × 10^exponent, negated
// when `negative`, ties to even (-0.0 for a negative zero). `digits` holds
// ASCII digits only, at least one. Nothing when the number is beyond the
// range of a double or, not zero, is nearer to zero than to the least one.
std::optional<double> NearestDouble(bool negative, std::string_view digits, std::int64_t exponent);

// The failures, each with its one message text.
[[noreturn]] void FailInvalidOperation();
[[noreturn]] void FailInvalidDate();
[[noreturn]] void FailMonthStepOutOfRange();
[[noreturn]] void FailNotADate(std::u16string_view text);
[[noreturn]] void FailNotAnInteger(std::u16string_view text);
[[noreturn]] void FailNoDateConversion();
[[noreturn]] void FailDateOverflow();
[[noreturn]] void FailCannotCompute();

void AppendDecimal(std::u16string& out, std::int64_t value, int minDigits = 1);

constexpr char16_t AsciiLower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Joins fixed fragments and inserted texts with nothing between them.
template <typename... Parts>
std::u16string Join(const Parts&... parts) {
  std::u16string out;
  out.reserve((std::u16string_view(parts).size() + ...));
  (out.append(std::u16string_view(parts)), ...);
  return out;
}

}  // namespace nenrix::detail
