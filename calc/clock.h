// The local clock behind TodayDate and the "current year" of the readings.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>

namespace nenrix {

using TDateTime = double;

struct CivilDate {
  std::int32_t year;   // 1 to 9999 for supported dates
  std::int32_t month;  // 1 to 12
  std::int32_t day;    // 1 to 31

  // Calendar order: by year, then month, then day.
  friend constexpr auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

// Where the local date comes from. Empty means the machine's local clock,
// read anew at every call.
using LocalDateSource = std::function<CivilDate()>;

// Replaces the source of the local date (tests fix "today" here) and returns
// the previous one. Passing an empty function restores the machine's clock.
LocalDateSource SetLocalDateSource(LocalDateSource source);

// Today's local date, from the current source.
CivilDate LocalToday();

// Whole-day value of a Gregorian date; fails for dates outside 0001-01-01 to 9999-12-31
// or days that do not exist.
TDateTime EncodeDate(std::int32_t year, std::int32_t month, std::int32_t day);
// Calendar date of a value (its time of day is ignored); fails, as an invalid
// floating-point operation, for values before 0001-01-01 or after 9999-12-31
// (NaN, infinities and values whose millisecond count does not fit included).
CivilDate DecodeDate(TDateTime value);

}  // namespace nenrix
