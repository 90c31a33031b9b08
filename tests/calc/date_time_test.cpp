/*
 * Checks the arithmetic on serial day numbers: conversion to and from calendar dates, today's
 * date, steps by months and hours, and whole years and months between two values. The integer part
 * of a value counts days from 1899-12-30 and the size of its fraction is the time of day, so
 * before that day a later time makes the value smaller; many rows cross that point for this
 * reason. Two ranges apply: DecodeDate and AddMonths accept only the years 1 to 9999, while the
 * counts between two values also accept days far beyond 9999.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include "tests/calc/test_support.h"

namespace nenrix {
namespace {

using testing::FailureText;
using testing::FixedToday;
using testing::kInvalidOperation;
using testing::Serial;

// An hour as a fraction of a day, so 6 * kHour is 0.25.
constexpr double kHour = 1.0 / 24;
// Expected when the starting value is on the calendar but the step leaves it. A starting value
// that is itself off the calendar gives kInvalidOperation instead.
constexpr const char* kMonthStepOutOfRange =
    "月の加算の結果が 1 年から 9999 年までの範囲を超えます";

// Each row is checked in both directions, through Serial and through DecodeDate.
TEST(DateValue, SerialsOfKnownDays) {
  struct Case {
    double serial;
    int y, m, d;
  };
  constexpr Case kCases[] = {
      {0, 1899, 12, 30},  {1, 1899, 12, 31},       {41183, 2012, 10, 1},
      {-693593, 1, 1, 1}, {2958465, 9999, 12, 31}, {-1, 1899, 12, 29},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Serial(c.y, c.m, c.d), c.serial) << c.serial;
    const CivilDate date = DecodeDate(c.serial);
    EXPECT_EQ(date.year, c.y) << c.serial;
    EXPECT_EQ(date.month, c.m) << c.serial;
    EXPECT_EQ(date.day, c.d) << c.serial;
  }
}

TEST(DateValue, NegativeValuesCountDaysTowardZero) {
  // -1.25 is 1899-12-29 06:00 and -0.5 is 1899-12-30 12:00: the integer part
  // is taken toward zero and the fraction's magnitude is the time of day.
  EXPECT_EQ(DecodeDate(-1.25).day, 29);
  // Rounding down would give day -1, the 29th; cutting toward zero keeps day 0.
  EXPECT_EQ(DecodeDate(-0.5).day, 30);
  EXPECT_EQ(DecodeDate(-0.5).month, 12);
}

// NaN compares false with every bound, so a check of the form "below the first or above the last"
// would let it pass. 1e20 and 1e300 are beyond the integer types, so the range has to be tested
// before any conversion to an integer.
TEST(DateValue, OutsideTheSupportedDaysFails) {
  constexpr double kCases[] = {-693594,  2958466, std::numeric_limits<double>::quiet_NaN(),
                               INFINITY, -1e300,  1e20};
  for (const double value : kCases) {
    EXPECT_EQ(FailureText([&] { DecodeDate(value); }), kInvalidOperation) << value;
  }
}

// 1900 is a century year not divisible by 400 and has no 29 February, while 2000 is divisible by
// 400 and has one, as the last check shows.
TEST(DateValue, EncodeRejectsDaysThatDoNotExist) {
  struct Case {
    int y, m, d;
  };
  constexpr Case kCases[] = {{2013, 2, 29}, {1900, 2, 29}, {0, 12, 31},   {10000, 1, 1},
                             {2012, 0, 1},  {2012, 13, 1}, {2012, 4, 31}, {2012, 1, 0}};
  for (const auto& c : kCases) {
    EXPECT_THROW(EncodeDate(c.y, c.m, c.d), Failure) << c.y << "-" << c.m << "-" << c.d;
  }
  EXPECT_EQ(Serial(2000, 2, 29) - Serial(2000, 2, 28), 1);
}

TEST(TodayDate, ReadsTheClockAtEveryCall) {
  FixedToday today(2012, 11, 17);
  EXPECT_EQ(TodayDate(), Serial(2012, 11, 17));
  {
    // The inner object replaces the outer day until the block ends, and then the outer day holds
    // again. TodayDate must therefore not keep an earlier answer.
    FixedToday nextDay(2012, 11, 18);
    EXPECT_EQ(TodayDate(), Serial(2012, 11, 18));
  }
  EXPECT_EQ(TodayDate(), Serial(2012, 11, 17));
}

// No FixedToday here, so the result depends on the machine's clock, which has to be later than
// 2020-01-01. Equality with floor shows that the value carries no time of day.
TEST(TodayDate, MachineClockGivesAWholeDay) {
  const TDateTime today = TodayDate();
  EXPECT_EQ(today, std::floor(today));
  EXPECT_GT(today, Serial(2020, 1, 1));
}

// Starting from y-m-d at timeOfDay, a fraction of a day, a step of count months must reach
// ey-em-ed at the same time of day.
struct MonthStep {
  const char* name;
  int y, m, d;
  double timeOfDay;
  std::int32_t count;
  int ey, em, ed;
};
// A day missing from the target month becomes that month's last day. For ten months back from
// March 2012, 3 - 10 = -7, which becomes month 5 of the year before.
constexpr MonthStep kMonthSteps[] = {
    {"into a leap February", 2012, 1, 31, 0, 1, 2012, 2, 29},
    {"into a common February", 2013, 1, 31, 0, 1, 2013, 2, 28},
    {"back into a leap February", 2012, 3, 31, 0, -1, 2012, 2, 29},
    {"eight back", 2012, 10, 31, 0, -8, 2012, 2, 29},
    {"a year from 29 February", 2000, 2, 29, 0, 12, 2001, 2, 28},
    {"four years from 29 February", 2000, 2, 29, 0, 48, 2004, 2, 29},
    {"thirteen back", 2012, 10, 1, 0, -13, 2011, 9, 1},
    {"seven years", 1980, 5, 3, 0, 84, 1987, 5, 3},
    {"ten back carries into the year", 2012, 3, 15, 0, -10, 2011, 5, 15},
    {"ten on carries into the year", 2012, 5, 15, 0, 10, 2013, 3, 15},
    {"keeps the time of day", 2012, 10, 1, 22 * kHour + 55.0 / 1440, -13, 2011, 9, 1},
    {"keeps the time of day before 1899-12-30", 1899, 12, 30, 6 * kHour, -1, 1899, 11, 30},
    {"last supported month", 9999, 11, 30, 0, 1, 9999, 12, 30},
    {"first supported month", 1, 2, 28, 0, -1, 1, 1, 28},
};

TEST(AddMonths, MovesByCalendarMonthsAndClampsTheDay) {
  for (const auto& c : kMonthSteps) {
    // The time is added whatever the sign of the day, so a row that starts before 1899-12-30 needs
    // a timeOfDay of zero.
    const double start = Serial(c.y, c.m, c.d) + c.timeOfDay;
    const double expectedDay = Serial(c.ey, c.em, c.ed);
    // Before day zero the time moves the value away from zero: 1899-11-30 is -30, and 06:00 on
    // that day is -30.25.
    const double expected = expectedDay < 0 ? expectedDay - c.timeOfDay : expectedDay + c.timeOfDay;
    // The tolerance of 1e-9 days is about 0.09 milliseconds.
    EXPECT_NEAR(AddMonths(start, c.count), expected, 1e-9) << c.name;
  }
}

// Two steps of one month differ from one step of two: 31 January goes to 29 February and from
// there to 29 March, while the single step reaches 31 March.
TEST(AddMonths, ClampsAtEachCall) {
  const double jan31 = Serial(2012, 1, 31);
  EXPECT_EQ(AddMonths(AddMonths(jan31, 1), 1), Serial(2012, 3, 29));
  EXPECT_EQ(AddMonths(jan31, 2), Serial(2012, 3, 31));
}

TEST(AddMonths, ZeroGivesTheValueBack) {
  constexpr double kValues[] = {41183.123456789, -1.25, 0.999999999};
  for (const double value : kValues) EXPECT_EQ(AddMonths(value, 0), value) << value;
}

TEST(AddMonths, FailsOutsideTheSupportedYears) {
  EXPECT_EQ(FailureText([] { AddMonths(Serial(9999, 12, 1), 1); }), kMonthStepOutOfRange);
  EXPECT_EQ(FailureText([] { AddMonths(Serial(1, 1, 15), -1); }), kMonthStepOutOfRange);
  EXPECT_EQ(
      FailureText([] { AddMonths(Serial(2012, 1, 1), std::numeric_limits<std::int32_t>::min()); }),
      kMonthStepOutOfRange);
  // 2012 years are already 24144 months, so adding this count in 32 bits would overflow instead of
  // reaching the range check.
  EXPECT_EQ(
      FailureText([] { AddMonths(Serial(2012, 1, 1), std::numeric_limits<std::int32_t>::max()); }),
      kMonthStepOutOfRange);
}

TEST(AddMonths, FailsOnValuesOffTheCalendar) {
  constexpr double kValues[] = {-693594, 2958466, 1e300, -1e300, INFINITY, NAN};
  for (const double value : kValues) {
    EXPECT_EQ(FailureText([&] { AddMonths(value, 1); }), kInvalidOperation) << value;
    // A step of zero still checks its input, although it returns valid values unchanged.
    EXPECT_EQ(FailureText([&] { AddMonths(value, 0); }), kInvalidOperation) << value;
  }
}

// -1.25 is 06:00 on 1899-12-29, and a day later is 06:00 on the 30th, written 0.25. Plain addition
// would give -0.25, so the step has to go through a continuous count of time.
TEST(AddHours, StepsExactlyToTheMillisecond) {
  struct Case {
    const char* name;
    double start;
    std::int64_t hours;
    double expected;
  };
  const double feb28At1654 = Serial(2012, 2, 28) + (16 * 60 + 54) / 1440.0;
  const Case kCases[] = {
      {"a day into the new year", Serial(2012, 12, 31), 24, Serial(2013, 1, 1)},
      {"keeps the time of day", feb28At1654, 24, Serial(2012, 2, 29) + (16 * 60 + 54) / 1440.0},
      {"crosses 1899-12-30 upward", -1.25, 24, 0.25},
      {"crosses 1899-12-30 downward", 0.25, -24, -1.25},
      {"back to the first day", Serial(1, 1, 2), -24, Serial(1, 1, 1)},
      {"zero", 41183.5, 0, 41183.5},
      // 00:13:51.496, whose millisecond product falls just below the whole count.
      {"rounds to the nearest millisecond", 41183 + 831'496 / 86'400'000.0, 24,
       41184 + 831'496 / 86'400'000.0},
  };
  for (const auto& c : kCases) EXPECT_NEAR(AddHours(c.start, c.hours), c.expected, 1e-9) << c.name;
}

TEST(AddHours, FailsOffTheTimeLine) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(FailureText([] { AddHours(Serial(1, 1, 1), -24); }), kInvalidOperation);
  EXPECT_EQ(FailureText([] { AddHours(Serial(2012, 1, 1), kMax); }), kInvalidOperation);
  EXPECT_EQ(FailureText([] { AddHours(Serial(2012, 1, 1), kMin); }), kInvalidOperation);
  // An hour has 3'600'000 milliseconds, so this count times that number still fits in 64 bits. The
  // product does not overflow, and the failure has to come from adding it to the start.
  EXPECT_EQ(FailureText([] { AddHours(Serial(2012, 1, 1), kMax / 3'600'000); }), kInvalidOperation);
  EXPECT_EQ(FailureText([] { AddHours(-693594, 24); }), kInvalidOperation);
  EXPECT_EQ(FailureText([] { AddHours(NAN, 24); }), kInvalidOperation);
}

// The expected whole years and months between from and to, the same in both directions.
struct Span {
  const char* name;
  double from;
  double to;
  std::int32_t years;
  std::int32_t months;
};

// The counts follow a year of 365.25 days and a month of 30.4375, not the calendar: 366 days make
// a year and 365 do not, even from 1 October to 1 October. 11839 days give 11839 / 30.4375 =
// 388.9, hence 388 months. The time of day counts too: 365 days and 22:55 hours exceed 365.25 days
// and make one year.
TEST(WholeYearsAndMonths, CountFixedLengthYearsAndMonths) {
  const Span kSpans[] = {
      {"11839 days", Serial(1980, 5, 3), Serial(2012, 10, 1), 32, 388},
      {"to the birthday", Serial(1980, 5, 3), Serial(2012, 5, 3), 32, 384},
      {"a day before it", Serial(1980, 5, 3), Serial(2012, 5, 2), 31, 383},
      {"366 days", Serial(2011, 10, 1), Serial(2012, 10, 1), 1, 12},
      {"365 days", Serial(2012, 10, 1), Serial(2013, 10, 1), 0, 11},
      {"366 days over 29 February", Serial(2000, 3, 1), Serial(2001, 3, 2), 1, 12},
      {"30 days", Serial(2012, 10, 1), Serial(2012, 10, 31), 0, 0},
      {"31 days", Serial(2012, 10, 1), Serial(2012, 11, 1), 0, 1},
      {"equal", 41183.5, 41183.5, 0, 0},
      {"time of day counts", Serial(2000, 3, 1), Serial(2001, 3, 1) + (22 * 60 + 55) / 1440.0, 1,
       12},
      {"before 1899-12-30", -1.25, Serial(1900, 1, 1) - 0.75, 0, 0},
      {"whole supported range", Serial(1, 1, 1), Serial(9999, 12, 31), 9998, 119985},
      {"far beyond 9999 on the time line", 0, 1e9, 2737850, 32854209},
  };
  for (const auto& c : kSpans) {
    EXPECT_EQ(WholeYearsBetween(c.from, c.to), c.years) << c.name;
    EXPECT_EQ(WholeYearsBetween(c.to, c.from), c.years) << c.name << " (exchanged)";
    EXPECT_EQ(WholeMonthsBetween(c.from, c.to), c.months) << c.name;
    EXPECT_EQ(WholeMonthsBetween(c.to, c.from), c.months) << c.name << " (exchanged)";
  }
}

TEST(WholeYearsAndMonths, FailOffTheTimeLine) {
  // The day field of the time line holds 32 bits; 3e9 days lie beyond it.
  constexpr double kValues[] = {-693594, 3e9, 1e300, NAN, -INFINITY};
  for (const double value : kValues) {
    EXPECT_EQ(FailureText([&] { WholeYearsBetween(0, value); }), kInvalidOperation) << value;
    EXPECT_EQ(FailureText([&] { WholeMonthsBetween(value, 0); }), kInvalidOperation) << value;
  }
}

// 11886 days give 390 whole months and 32 whole years, and 390 - 32 * 12 leaves 6 months.
TEST(AgeInYearsAndMonths, MonthsAreTheRestOfTheYears) {
  const Age age = AgeInYearsAndMonths(Serial(2012, 11, 17), Serial(1980, 5, 3));
  EXPECT_EQ(age.years, 32);
  EXPECT_EQ(age.months, 6);
  // 45 days ahead of the reference: the distance counts, not the direction.
  const Age ahead = AgeInYearsAndMonths(Serial(2012, 11, 17), Serial(2013, 1, 1));
  EXPECT_EQ(ahead.years, 0);
  EXPECT_EQ(ahead.months, 1);
}

}  // namespace
}  // namespace nenrix
