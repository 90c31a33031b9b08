// Japan's national holidays under the law on national holidays, from its
// start (1948-07-20) to 9999-12-31: the 国民の祝日, the 振替休日, the 国民の休日
// and the days made holidays by laws of their own (結婚の儀, 大喪の礼, 即位).
//
// 春分の日 and 秋分の日 are fixed each February for the next year only. Up to
// kLastAnnouncedEquinoxYear they are the announced days; after it they come
// from the usual formula of the equinox and are marked predicted, as is a
// 振替休日 or 国民の休日 that rests on one of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/clock.h"

namespace nenrix {

inline constexpr CivilDate kHolidayLawStart{1948, 7, 20};
inline constexpr std::int32_t kLastAnnouncedEquinoxYear = 2027;

struct HolidayInfo {
  std::u16string_view name;  // 元日, 成人の日, ..., 振替休日, 国民の休日
  bool predicted = false;    // after the last announced year, by the formula of the equinox

  friend bool operator==(const HolidayInfo&, const HolidayInfo&) = default;
};

struct Holiday {
  CivilDate date;
  HolidayInfo info;

  friend bool operator==(const Holiday&, const Holiday&) = default;
};

// The holiday on a day; nothing on a working day, before 1948-07-20 or for a
// day that does not exist. Throws nothing.
[[nodiscard]] std::optional<HolidayInfo> HolidayOn(const CivilDate& date);

// The holidays of a year in calendar order; empty for years outside 1 to 9999.
[[nodiscard]] std::vector<Holiday> HolidaysOf(std::int32_t year);

// The day of March of 春分の日 and of September of 秋分の日 in `year` (1948 to
// 9999), and whether it is predicted.
struct EquinoxDay {
  std::int32_t day;
  bool predicted;
};
[[nodiscard]] EquinoxDay SpringEquinoxDay(std::int32_t year);
[[nodiscard]] EquinoxDay AutumnEquinoxDay(std::int32_t year);

// The mark put after a predicted holiday's name, and the line that says what it means.
inline constexpr std::u16string_view kPredictedMark = u"（予測）";
[[nodiscard]] std::u16string PredictedHolidayRule();  // 2028年以降の春分の日・…
[[nodiscard]] std::u16string PredictedHolidayNote();  // （予測）：2028年以降の…

// The name with the mark when the holiday is predicted: 秋分の日（予測）.
[[nodiscard]] std::u16string HolidayText(const HolidayInfo& info);

}  // namespace nenrix
