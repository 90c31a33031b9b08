#include "calc/holidays.h"

#include <array>
#include <cstddef>

#include "calc/internal.h"

namespace nenrix {
namespace {

enum class Kind {
  Fixed,      // month and day
  NthMonday,  // the `day`-th Monday of month
  Spring,     // 春分日 of March
  Autumn,     // 秋分日 of September
};

// One row per rule of the law in force over a range of years; a change in
// the law ends a row and begins another. The days made holidays by laws of
// their own are rows of one year.
struct Rule {
  std::u16string_view name;
  std::int32_t firstYear;
  std::int32_t lastYear;
  Kind kind;
  std::int32_t month;
  std::int32_t day;  // Fixed: the day; NthMonday: which Monday
};

constexpr std::int32_t kLast = detail::kLastYear;

constexpr std::array kRules = std::to_array<Rule>({
    {u"元日", 1948, kLast, Kind::Fixed, 1, 1},
    {u"成人の日", 1948, 1999, Kind::Fixed, 1, 15},
    {u"成人の日", 2000, kLast, Kind::NthMonday, 1, 2},
    {u"建国記念の日", 1967, kLast, Kind::Fixed, 2, 11},
    {u"天皇誕生日", 2020, kLast, Kind::Fixed, 2, 23},
    {u"春分の日", 1948, kLast, Kind::Spring, 3, 0},
    {u"天皇誕生日", 1948, 1988, Kind::Fixed, 4, 29},
    {u"みどりの日", 1989, 2006, Kind::Fixed, 4, 29},
    {u"昭和の日", 2007, kLast, Kind::Fixed, 4, 29},
    {u"憲法記念日", 1948, kLast, Kind::Fixed, 5, 3},
    {u"みどりの日", 2007, kLast, Kind::Fixed, 5, 4},
    {u"こどもの日", 1948, kLast, Kind::Fixed, 5, 5},
    {u"海の日", 1996, 2002, Kind::Fixed, 7, 20},
    {u"海の日", 2003, 2019, Kind::NthMonday, 7, 3},
    {u"海の日", 2020, 2020, Kind::Fixed, 7, 23},  // moved for the Olympic Games
    {u"海の日", 2021, 2021, Kind::Fixed, 7, 22},
    {u"海の日", 2022, kLast, Kind::NthMonday, 7, 3},
    {u"山の日", 2016, 2019, Kind::Fixed, 8, 11},
    {u"山の日", 2020, 2020, Kind::Fixed, 8, 10},
    {u"山の日", 2021, 2021, Kind::Fixed, 8, 8},
    {u"山の日", 2022, kLast, Kind::Fixed, 8, 11},
    {u"敬老の日", 1966, 2002, Kind::Fixed, 9, 15},
    {u"敬老の日", 2003, kLast, Kind::NthMonday, 9, 3},
    {u"秋分の日", 1948, kLast, Kind::Autumn, 9, 0},
    {u"体育の日", 1966, 1999, Kind::Fixed, 10, 10},
    {u"体育の日", 2000, 2019, Kind::NthMonday, 10, 2},
    {u"スポーツの日", 2020, 2020, Kind::Fixed, 7, 24},
    {u"スポーツの日", 2021, 2021, Kind::Fixed, 7, 23},
    {u"スポーツの日", 2022, kLast, Kind::NthMonday, 10, 2},
    {u"文化の日", 1948, kLast, Kind::Fixed, 11, 3},
    {u"勤労感謝の日", 1948, kLast, Kind::Fixed, 11, 23},
    {u"天皇誕生日", 1989, 2018, Kind::Fixed, 12, 23},
    {u"皇太子明仁親王の結婚の儀の行われる日", 1959, 1959, Kind::Fixed, 4, 10},
    {u"昭和天皇の大喪の礼の行われる日", 1989, 1989, Kind::Fixed, 2, 24},
    {u"即位礼正殿の儀の行われる日", 1990, 1990, Kind::Fixed, 11, 12},
    {u"皇太子徳仁親王の結婚の儀の行われる日", 1993, 1993, Kind::Fixed, 6, 9},
    {u"天皇の即位の日", 2019, 2019, Kind::Fixed, 5, 1},
    {u"即位礼正殿の儀の行われる日", 2019, 2019, Kind::Fixed, 10, 22},
});

constexpr std::u16string_view kSubstituteName = u"振替休日";
constexpr std::u16string_view kBetweenName = u"国民の休日";

// 振替休日: a holiday on a Sunday makes the next day a holiday, for Sundays
// from 1973-04-12; up to 2006 only that next day, and only when it is no
// holiday itself; from 2007 the first day after it that is no holiday.
constexpr CivilDate kSubstituteStart{1973, 4, 12};
constexpr CivilDate kSubstituteToNextFree{2007, 1, 1};
// 国民の休日: a day between two holidays, from 1985-12-27; up to 2006 not a
// Sunday (nor a 振替休日, which is found first).
constexpr CivilDate kBetweenStart{1985, 12, 27};
constexpr CivilDate kBetweenOnSundays{2007, 1, 1};

// The announced days, 1948 to kLastAnnouncedEquinoxYear, one digit per year:
// 春分の日 on 20 + digit of March, 秋分の日 on 20 + digit of September.
constexpr std::int32_t kFirstAnnouncedYear = 1948;
constexpr std::u16string_view kSpringDays =
    u"11111111111101110111011101110111011101110111001100110011001100110011001100110001";
constexpr std::u16string_view kAutumnDays =
    u"33343334333433343334333433343334333333333333333333333333333333332333233323332333";
static_assert(kSpringDays.size() == kLastAnnouncedEquinoxYear - kFirstAnnouncedYear + 1);
static_assert(kAutumnDays.size() == kSpringDays.size());

// The usual formula, in millionths of a day: the day is
//   floor(C + 0.242194 (Y - 1980) - floor((Y - 1980) / 4)),
// C = 20.8431 (春分) and 23.2488 (秋分) to 2099, 21.8510 and 24.2488 for 2100
// to 2150. After 2150 the same form goes on with one day more for each later
// century year that is no leap year; so far ahead it is an estimate only.
constexpr std::int64_t kMicro = 1'000'000;
constexpr std::int64_t kYearDrift = 242'194;

std::int32_t FormulaDay(std::int32_t year, std::int64_t to2099, std::int64_t from2100) {
  const std::int64_t t = year - 1980;
  std::int64_t value = (year <= 2099 ? to2099 : from2100) + kYearDrift * t - kMicro * (t / 4);
  if (year > 2100) {
    const std::int64_t centuries = year / 100 - 21;
    const std::int64_t fourCenturies = year / 400 - 5;
    value += kMicro * (centuries - fourCenturies);
  }
  return static_cast<std::int32_t>(value / kMicro);
}

EquinoxDay Equinox(std::int32_t year, std::u16string_view announced, std::int64_t to2099,
                   std::int64_t from2100) {
  if (year >= kFirstAnnouncedYear && year <= kLastAnnouncedEquinoxYear) {
    const auto digit = announced[static_cast<std::size_t>(year - kFirstAnnouncedYear)];
    return {20 + (digit - u'0'), false};
  }
  return {FormulaDay(year, to2099, from2100), year > kLastAnnouncedEquinoxYear};
}

std::size_t Weekday(const CivilDate& date) { return detail::WeekdayOf(detail::DayNumberOf(date)); }

constexpr std::size_t kSunday = 0;
constexpr std::size_t kMonday = 1;
constexpr std::int32_t kDaysPerWeek = 7;

std::int32_t NthMonday(std::int32_t year, std::int32_t month, std::int32_t n) {
  const auto firstWeekday = static_cast<std::int32_t>(Weekday({year, month, 1}));
  const std::int32_t firstMonday =
      1 + (static_cast<std::int32_t>(kMonday) - firstWeekday + kDaysPerWeek) % kDaysPerWeek;
  return firstMonday + kDaysPerWeek * (n - 1);
}

std::optional<HolidayInfo> RuleDay(const Rule& rule, const CivilDate& date) {
  switch (rule.kind) {
    case Kind::Fixed:
      if (rule.day == date.day) return HolidayInfo{rule.name, false};
      break;
    case Kind::NthMonday:
      if (NthMonday(date.year, date.month, rule.day) == date.day) {
        return HolidayInfo{rule.name, false};
      }
      break;
    case Kind::Spring:
    case Kind::Autumn: {
      const EquinoxDay e =
          rule.kind == Kind::Spring ? SpringEquinoxDay(date.year) : AutumnEquinoxDay(date.year);
      if (e.day == date.day) return HolidayInfo{rule.name, e.predicted};
      break;
    }
  }
  return std::nullopt;
}

// The only two 国民の祝日 that can meet: 敬老の日 and a 秋分の日 of the formula
// on the 21st or earlier (first in 4076).
constexpr std::u16string_view kRespectAndAutumnName = u"敬老の日・秋分の日";

// A 国民の祝日 (or a day of a law of its own) on `date`, a valid day.
std::optional<HolidayInfo> DayOfRule(const CivilDate& date) {
  if (date < kHolidayLawStart) return std::nullopt;
  std::optional<HolidayInfo> found;
  for (const Rule& rule : kRules) {
    if (rule.month != date.month || date.year < rule.firstYear || date.year > rule.lastYear) {
      continue;
    }
    if (std::optional<HolidayInfo> day = RuleDay(rule, date)) {
      if (!found) {
        found = day;
      } else {
        found = HolidayInfo{kRespectAndAutumnName, found->predicted || day->predicted};
      }
    }
  }
  return found;
}

std::optional<HolidayInfo> DayOfRuleAt(std::int64_t dayNumber) {
  if (dayNumber < 1 || dayNumber > detail::kLastSupportedDayNumber) return std::nullopt;
  return DayOfRule(detail::CivilOfDayNumber(dayNumber));
}

std::optional<HolidayInfo> Substitute(std::int64_t dayNumber) {
  bool predicted = false;
  for (std::int64_t k = dayNumber - 1;; --k) {
    const std::optional<HolidayInfo> before = DayOfRuleAt(k);
    if (!before) return std::nullopt;
    predicted = predicted || before->predicted;
    if (detail::WeekdayOf(k) != kSunday) continue;
    const CivilDate sunday = detail::CivilOfDayNumber(k);
    if (sunday >= kSubstituteToNextFree || (sunday >= kSubstituteStart && k == dayNumber - 1)) {
      return HolidayInfo{kSubstituteName, predicted};
    }
    return std::nullopt;
  }
}

}  // namespace

EquinoxDay SpringEquinoxDay(std::int32_t year) {
  return Equinox(year, kSpringDays, 20'843'100, 21'851'000);
}

EquinoxDay AutumnEquinoxDay(std::int32_t year) {
  return Equinox(year, kAutumnDays, 23'248'800, 24'248'800);
}

std::optional<HolidayInfo> HolidayOn(const CivilDate& date) {
  if (!detail::IsSupportedYear(date.year) || !detail::IsValidDay(date.year, date.month, date.day) ||
      date < kHolidayLawStart) {
    return std::nullopt;
  }
  if (std::optional<HolidayInfo> day = DayOfRule(date)) return day;
  const std::int64_t dayNumber = detail::DayNumberOf(date);
  if (date > kSubstituteStart) {
    if (std::optional<HolidayInfo> substitute = Substitute(dayNumber)) return substitute;
  }
  if (date >= kBetweenStart &&
      (date >= kBetweenOnSundays || detail::WeekdayOf(dayNumber) != kSunday)) {
    const std::optional<HolidayInfo> before = DayOfRuleAt(dayNumber - 1);
    const std::optional<HolidayInfo> after = before ? DayOfRuleAt(dayNumber + 1) : std::nullopt;
    if (before && after) return HolidayInfo{kBetweenName, before->predicted || after->predicted};
  }
  return std::nullopt;
}

std::vector<Holiday> HolidaysOf(std::int32_t year) {
  std::vector<Holiday> out;
  if (!detail::IsSupportedYear(year) || year < kHolidayLawStart.year) return out;
  for (std::int32_t month = 1; month <= 12; ++month) {
    for (std::int32_t day = 1; day <= detail::DaysInMonth(year, month); ++day) {
      const CivilDate date{year, month, day};
      if (std::optional<HolidayInfo> info = HolidayOn(date)) out.push_back({date, *info});
    }
  }
  return out;
}

std::u16string PredictedHolidayRule() {
  std::u16string year;
  detail::AppendDecimal(year, kLastAnnouncedEquinoxYear + 1);
  return detail::Join(year,
                      u"年以降の春分の日・秋分の日は、毎年2月に翌年の分が官報で公表されるまで、"
                      u"計算による予測です（その日による振替休日・国民の休日も）。");
}

std::u16string PredictedHolidayNote() {
  return detail::Join(u"（予測）：", PredictedHolidayRule());
}

std::u16string HolidayText(const HolidayInfo& info) {
  std::u16string text(info.name);
  if (info.predicted) text += kPredictedMark;
  return text;
}

}  // namespace nenrix
