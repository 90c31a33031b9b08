/*
 * Settles which text a page computes from, and writes a birth entry as a date with its weekday.
 */
#include "calc/use_cases/birth_entry.h"

#include <string>
#include <string_view>

#include "calc/internal.h"
#include "calc/nenrix_calc.h"
#include "calc/outcome.h"

namespace nenrix {

std::u16string EffectiveBirthText(const BirthEntry& entry) {
  if (entry.text.empty()) return FormatDate(DayPattern, entry.picker);
  if (entry.today) {
    // Without a date from this reader the text goes on just as typed, readable or not.
    if (const auto date = detail::ReadTwoDigitBirthYear(entry.text, DecodeDate(*entry.today))) {
      return FormatDate(DayPattern, *date);
    }
  }
  return entry.text;
}

}  // namespace nenrix

namespace nenrix {

std::u16string BirthText(std::u16string_view birthEntry) {
  return FormatDate(DayWeekdayPattern, ReadDateText(birthEntry));
}

}  // namespace nenrix
