// Public API of the Nenrix date core. Outside tools link nenrix_calc against
// this header: its names and signatures are fixed.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace nenrix {
using TDateTime = double;  // days since 1899-12-30 00:00, time of day as the fraction

// Every failure of a reading or a date operation.
class Failure : public std::exception {
 public:
  explicit Failure(std::u16string message);
  const std::u16string& message() const noexcept;  // the message text (UTF-16)
  const char* what() const noexcept override;      // the same text in UTF-8

 private:
  std::u16string message_;
  std::string utf8_;
};

TDateTime TodayDate();
TDateTime AddMonths(TDateTime value, std::int32_t count);
TDateTime AddHours(TDateTime value, std::int64_t hours);
std::int32_t WholeYearsBetween(TDateTime a, TDateTime b);
std::int32_t WholeMonthsBetween(TDateTime a, TDateTime b);

// The six fixed date patterns.
inline constexpr std::u16string_view DayPattern = u"yyyy\"年\"mm\"月\"dd\"日\"";
inline constexpr std::u16string_view DayWeekdayPattern = u"yyyy\"年\"mm\"月\"dd\"日\"(aaa)";
inline constexpr std::u16string_view MonthPattern = u"yyyy\"年\"mm\"月\"";
inline constexpr std::u16string_view EraYearPattern = u"yyyy\"年（\"ggE\"年）\"";
inline constexpr std::u16string_view MonthDayPattern = u"mm/dd";
inline constexpr std::u16string_view YearPattern = u"YYYY";

std::u16string FormatDate(std::u16string_view pattern, TDateTime value);
std::u16string ShortDateText(TDateTime value);
TDateTime ReadDateText(std::u16string_view text);
TDateTime ReadShortDate(std::u16string_view text);
std::int32_t ReadInteger(std::u16string_view text);
std::u16string IntegerText(std::int32_t n);

struct Age {
  std::int32_t years;
  std::int32_t months;
};
Age AgeInYearsAndMonths(TDateTime reference, TDateTime birth);

struct ResultTexts {
  std::u16string caption;
  std::u16string heading;
  std::optional<std::u16string> answer;  // absent: the result dialog keeps the answer it showed
};
ResultTexts DogCatAgeResult(int index, std::u16string_view itemText);

bool IsEarlyBirth(TDateTime birth);
TDateTime SchoolEntryDate(TDateTime birth);
struct SchoolYearTexts {
  std::u16string gradeLabel;
  std::u16string periodText;
};
SchoolYearTexts SchoolYearRow(TDateTime entry, int k);  // k = 1 to 12
}  // namespace nenrix

// The rest of the core: clock seam, locale record, era calendar and the
// calculations of the pages, the age table.
#include "calc/age_table.h"
#include "calc/clock.h"
#include "calc/era_calendar.h"
#include "calc/format_settings.h"
#include "calc/pages.h"
