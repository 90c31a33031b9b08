/*
 * Settles the birth text by precedence: the picker for an empty box, then a two-digit year's date,
 * then the text itself.
 */
#include "calc/use_cases/birth_entry.h"

#include "calc/internal.h"

namespace nenrix {

std::u16string EffectiveBirthText(const BirthEntry& entry) {
  if (entry.text.empty()) return FormatDate(DayPattern, entry.picker);
  if (entry.today) {
    if (const auto date = detail::ReadTwoDigitBirthYear(entry.text, DecodeDate(*entry.today))) {
      return FormatDate(DayPattern, *date);
    }
  }
  // Not checked here: a text that is no date is returned as typed.
  return entry.text;
}

}  // namespace nenrix
