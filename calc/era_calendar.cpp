#include "calc/era_calendar.h"

#include <array>

namespace nenrix {
namespace {

constexpr std::array<Era, 5> kEras = {{
    {u"明治", {1868, 1, 1}},
    {u"大正", {1912, 7, 30}},
    {u"昭和", {1926, 12, 25}},
    {u"平成", {1989, 1, 8}},
    {u"令和", {2019, 5, 1}},
}};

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
