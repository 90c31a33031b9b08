#include "calc/era_calendar.h"

#include <array>

#include "calc/eras.h"

namespace nenrix {
namespace {

// The names and first days of the era table.
constexpr std::array<Era, kEraTable.size()> EraCalendar() {
  std::array<Era, kEraTable.size()> eras{};
  for (std::size_t i = 0; i < kEraTable.size(); ++i) {
    eras[i] = {kEraTable[i].name, kEraTable[i].firstDay};
  }
  return eras;
}
constexpr std::array<Era, kEraTable.size()> kEras = EraCalendar();

}  // namespace

std::span<const Era> Eras() { return kEras; }

// The era of a day is the latest one that began on or before it; its year
// counts from 1 in the calendar year of its first day.
EraYear EraOf(const CivilDate& date) {
  for (auto era = kEras.rbegin(); era != kEras.rend(); ++era) {
    if (era->firstDay <= date) {
      return {era->name, date.year - era->firstDay.year + 1};
    }
  }
  return {std::u16string_view{}, 0};
}

}  // namespace nenrix
