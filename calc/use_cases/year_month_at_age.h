// Page ○歳: the year and month at a given age, as "OK" shows it.
#pragma once

#include <string>
#include <string_view>

#include "calc/nenrix_calc.h"
#include "calc/outcome.h"
#include "calc/use_cases/birth_entry.h"

namespace nenrix {

// The warning of an empty years box (written with the variant 齡).
inline constexpr std::u16string_view kNoYearsEnteredText = u"年齡が入力されていません。";

// What the months box holds when "OK" is clicked: "0" for an empty box,
// otherwise the text as it stands. The window writes it into the box first.
std::u16string MonthsBoxText(std::u16string_view typed);

struct YearMonthAtAgeRequest {
  BirthEntry birth;
  std::u16string yearsText;   // the years box (Edit1)
  std::u16string monthsText;  // the months box (Edit2) as typed; empty counts as "0"
};

// The texts of the result dialog (YearMonthAtAgeResult) for the month at an
// age of yearsText years and MonthsBoxText(monthsText) months of
// EffectiveBirthText(birth). Full-width digits count as the ASCII digits a
// digit-only box turns them into (the answer shows them as ASCII).
// - Warning{"", kNoYearsEnteredText}: yearsText is empty (checked first;
//   nothing is computed).
// - Warning{"", kCannotComputeText}: any failure of the computing step: a
//   years or months text holding anything but digits (a digit-only box
//   never does), a birth text that is no date, a month past 9999.
// - ErrorBox: a failure after the computing step or of EffectiveBirthText,
//   its message with ErrorBoxText.
// Throws nothing else.
Outcome<ResultTexts> YearMonthAtAgePage(const YearMonthAtAgeRequest& request);

}  // namespace nenrix
