#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/internal.h"
#include "calc/nenrix_calc.h"

namespace nenrix {
namespace detail {
namespace {

// Day numbers and dates of the supported range (the 400-year-cycle
// algorithm). The days are counted from 0000-03-01, so that years begin in
// March and 29 February ends a year; the count never goes negative for
// supported days, which keeps the arithmetic unsigned and 32 bits wide and
// each division by a constant a plain multiply.
constexpr std::uint32_t kDaysBeforeFirstDay = 305;  // 0000-03-01 to 0001-01-01

constexpr std::int64_t DayNumberOfDate(std::uint32_t y, std::uint32_t m, std::uint32_t d) {
  y -= m <= 2 ? 1 : 0;
  const std::uint32_t era = y / 400;
  const std::uint32_t yoe = y - era * 400;
  const std::uint32_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const std::uint32_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return std::int64_t{era} * 146097 + doe - kDaysBeforeFirstDay;
}

// The inverse in Neri and Schneider's form (Euclidean affine functions):
// the same answers with fewer and shorter dependent steps, which matters
// because every date text starts here.
constexpr CivilDate DateOfDayNumber(std::int64_t dayNumber) {
  const auto z = static_cast<std::uint32_t>(dayNumber + kDaysBeforeFirstDay);
  const std::uint32_t n1 = 4 * z + 3;
  const std::uint32_t century = n1 / 146097;
  const std::uint32_t dayOfCentury = n1 % 146097 / 4;
  const std::uint64_t p2 = std::uint64_t{2939745} * (4 * dayOfCentury + 3);
  const auto yearOfCentury = static_cast<std::uint32_t>(p2 >> 32);
  const std::uint32_t dayOfYear = static_cast<std::uint32_t>(p2) / 2939745 / 4;  // 0 is 1 March
  const std::uint32_t n3 = 2141 * dayOfYear + 197913;
  const bool janFeb = dayOfYear >= 306;  // January and February end the March-based year
  return {static_cast<std::int32_t>(100 * century + yearOfCentury + (janFeb ? 1 : 0)),
          static_cast<std::int32_t>((n3 >> 16) - (janFeb ? 12 : 0)),
          static_cast<std::int32_t>((n3 & 0xFFFF) / 2141 + 1)};
}

static_assert(DayNumberOfDate(1, 1, 1) == 1);
static_assert(DayNumberOfDate(1899, 12, 30) == kDayNumberOfSerialZero);
static_assert(DayNumberOfDate(9999, 12, 31) == kLastSupportedDayNumber);
static_assert(DateOfDayNumber(1).year == 1 && DateOfDayNumber(1).month == 1);
static_assert(DateOfDayNumber(kLastSupportedDayNumber).day == 31);
static_assert(DateOfDayNumber(kDayNumberOfSerialZero).month == 12 &&
              DateOfDayNumber(kDayNumberOfSerialZero).day == 30);

constexpr std::int64_t kMaxDayNumber = std::numeric_limits<std::int32_t>::max();
// 2^63 as a double: the first magnitude whose millisecond count no longer fits.
constexpr double kMsCountLimit = 9223372036854775808.0;

}  // namespace

std::int64_t DayNumberOf(const CivilDate& date) {
  return DayNumberOfDate(static_cast<std::uint32_t>(date.year),
                         static_cast<std::uint32_t>(date.month),
                         static_cast<std::uint32_t>(date.day));
}

CivilDate CivilOfDayNumber(std::int64_t dayNumber) { return DateOfDayNumber(dayNumber); }

TimeStamp ToTimeStamp(TDateTime value) {
  const double product = value * static_cast<double>(kMsPerDay);
  // Also rejects NaN; the bound is exclusive on both sides so that the
  // magnitude below never overflows.
  if (!(product > -kMsCountLimit && product < kMsCountLimit)) FailInvalidOperation();
  const auto ms = static_cast<std::int64_t>(std::nearbyint(product));  // ties to even
  const std::int64_t magnitude = ms < 0 ? -ms : ms;
  const std::int64_t days = magnitude / kMsPerDay;
  const std::int64_t dayNumber =
      ms < 0 ? kDayNumberOfSerialZero - days : kDayNumberOfSerialZero + days;
  if (dayNumber < 1 || dayNumber > kMaxDayNumber) FailInvalidOperation();
  return {dayNumber, magnitude % kMsPerDay};
}

std::int64_t MillisecondCount(TDateTime value) {
  const TimeStamp stamp = ToTimeStamp(value);
  return stamp.dayNumber * kMsPerDay + stamp.time;
}

TDateTime FromMillisecondCount(std::int64_t count) {
  const std::int64_t dayNumber = count / kMsPerDay;
  if (count < 0 || dayNumber < 1 || dayNumber > kMaxDayNumber) FailInvalidOperation();
  const double days = static_cast<double>(dayNumber - kDayNumberOfSerialZero);
  const double fraction = static_cast<double>(count % kMsPerDay) / static_cast<double>(kMsPerDay);
  // Before 1899-12-30 the time of day is carried as a negative fraction.
  return days < 0 ? days - fraction : days + fraction;
}

// Runs at every start (hot: placed with the other code of the start).
[[gnu::hot]] DecodedDay DecodeDay(TDateTime value) {
  const TimeStamp stamp = ToTimeStamp(value);
  if (stamp.dayNumber > kLastSupportedDayNumber) FailInvalidOperation();
  return {stamp.dayNumber, CivilOfDayNumber(stamp.dayNumber)};
}

TDateTime SerialOf(const CivilDate& date) {
  return static_cast<double>(DayNumberOf(date) - kDayNumberOfSerialZero);
}

TDateTime AddMonthsWide(TDateTime value, std::int64_t count) {
  const TimeStamp stamp = ToTimeStamp(value);
  if (stamp.dayNumber > kLastSupportedDayNumber) FailInvalidOperation();
  if (count == 0) return value;
  const CivilDate date = CivilOfDayNumber(stamp.dayNumber);
  // |count| < 2^36 for every caller, so t stays far inside 64 bits.
  const std::int64_t t = std::int64_t{date.year} * 12 + (date.month - 1) + count;
  const std::int64_t year = t >= 0 ? t / 12 : -((-t + 11) / 12);  // floor(t / 12)
  const auto month = static_cast<std::int32_t>(t - year * 12 + 1);
  if (!IsSupportedYear(year)) FailMonthStepOutOfRange();
  const std::int32_t lastDay = DaysInMonth(year, month);
  const CivilDate target{static_cast<std::int32_t>(year), month,
                         date.day < lastDay ? date.day : lastDay};
  const double serial = SerialOf(target);
  const double fraction = static_cast<double>(stamp.time) / static_cast<double>(kMsPerDay);
  return serial < 0 ? serial - fraction : serial + fraction;
}

}  // namespace detail

// Runs at every start (hot: placed with the other code of the start).
[[gnu::hot]] TDateTime EncodeDate(std::int32_t year, std::int32_t month, std::int32_t day) {
  if (!detail::IsSupportedYear(year) || !detail::IsValidDay(year, month, day)) {
    detail::FailInvalidDate();
  }
  return detail::SerialOf({year, month, day});
}

CivilDate DecodeDate(TDateTime value) { return detail::DecodeDay(value).date; }

TDateTime AddMonths(TDateTime value, std::int32_t count) {
  return detail::AddMonthsWide(value, count);
}

TDateTime AddHours(TDateTime value, std::int64_t hours) {
  constexpr std::int64_t kMsPerHour = 3'600'000;
  constexpr std::int64_t kMaxHours = std::numeric_limits<std::int64_t>::max() / kMsPerHour;
  const std::int64_t count = detail::MillisecondCount(value);
  // Steps this large leave the time line whatever the start; reject them
  // before the product could overflow. count is positive, so only an upward
  // step can overflow the sum.
  if (hours > kMaxHours || hours < -kMaxHours) detail::FailInvalidOperation();
  const std::int64_t step = hours * kMsPerHour;
  if (step > std::numeric_limits<std::int64_t>::max() - count) detail::FailInvalidOperation();
  return detail::FromMillisecondCount(count + step);
}

namespace {

// Whole multiples of a fixed span between two instants on the millisecond line.
std::int32_t WholeSpansBetween(TDateTime a, TDateTime b, std::int64_t spanMs) {
  const std::int64_t countA = detail::MillisecondCount(a);
  const std::int64_t countB = detail::MillisecondCount(b);
  // Both counts lie below 2^31 days, so the difference and its quotient fit.
  const std::int64_t distance = countA > countB ? countA - countB : countB - countA;
  return static_cast<std::int32_t>(distance / spanMs);
}

constexpr std::int64_t kYearMs = 31'557'600'000;  // 365.25 days
constexpr std::int64_t kMonthMs = 2'629'800'000;  // 30.4375 days
static_assert(kYearMs == 12 * kMonthMs);

}  // namespace

std::int32_t WholeYearsBetween(TDateTime a, TDateTime b) {
  return WholeSpansBetween(a, b, kYearMs);
}

std::int32_t WholeMonthsBetween(TDateTime a, TDateTime b) {
  return WholeSpansBetween(a, b, kMonthMs);
}

Age AgeInYearsAndMonths(TDateTime reference, TDateTime birth) {
  const std::int32_t years = WholeYearsBetween(reference, birth);
  return {years, WholeMonthsBetween(reference, birth) - 12 * years};
}

}  // namespace nenrix
