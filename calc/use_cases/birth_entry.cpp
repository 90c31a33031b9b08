#include "calc/use_cases/birth_entry.h"

namespace nenrix {

std::u16string EffectiveBirthText(const BirthEntry& entry) {
  if (entry.text.empty()) return FormatDate(DayPattern, entry.picker);
  return entry.text;
}

}  // namespace nenrix
