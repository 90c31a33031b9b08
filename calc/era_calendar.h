// The Japanese imperial era calendar, built in.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calc/clock.h"

namespace nenrix {

struct Era {
  std::u16string_view name;  // 明治, 大正, 昭和, 平成, 令和
  CivilDate firstDay;
};

// All eras, oldest first.
std::span<const Era> Eras();

struct EraYear {
  std::u16string_view name;  // empty before the first era
  std::int32_t year;         // 1 in the calendar year the era began; 0 before the first era
};
// Era name and era year of a calendar date.
EraYear EraOf(const CivilDate& date);

}  // namespace nenrix
