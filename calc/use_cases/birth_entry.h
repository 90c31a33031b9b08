// The birth date of the main window's pages: the birth-date box (Edit3) and
// the birth-date picker (DateTimePicker1) beside it.
#pragma once

#include <optional>
#include <string>

#include "calc/nenrix_calc.h"

namespace nenrix {

struct BirthEntry {
  // The box's text as typed; empty when the box is empty or still shows its
  // example text (入力例：…).
  std::u16string text;
  // The picker's value (its time of day plays no part).
  TDateTime picker = 0;
  // Today: a Western year of one or two digits in `text` is a birth year and
  // takes the century that puts the date not after today. Absent: the
  // reader's own rule (the short date's window).
  std::optional<TDateTime> today{};
};

// The text the pages compute from: `text`, or, when it is empty, the
// picker's date written with DayPattern (1980年05月03日); a text with a
// two-digit year and `today` set, its date written the same way (55/5/3 ->
// 1955年05月03日 in 2026). The window writes
// it into the box before a page computes, as the pages' use cases read it.
// Throws the Failure of FormatDate for a picker value outside 0001-01-01 to
// 9999-12-31 (a picker never holds one).
std::u16string EffectiveBirthText(const BirthEntry& entry);

}  // namespace nenrix
