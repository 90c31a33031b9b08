// Page あのとき: the age of the birth date at a chosen date, as "OK" shows it.
#pragma once

#include <string_view>

#include "calc/nenrix_calc.h"
#include "calc/outcome.h"
#include "calc/use_cases/birth_entry.h"

namespace nenrix {

struct AgeThenRequest {
  BirthEntry birth;
  TDateTime reference = 0;  // DateTimePicker2's whole value, time of day included
};

// The day the page's picker starts on: the day before today.
constexpr TDateTime AgeThenStartDate(TDateTime today) { return today - 1; }

// The page's picker chooses no day after today; a reference typed elsewhere
// (nenrix-cli's --on) after today is refused with this warning.
inline constexpr std::u16string_view kReferenceAfterTodayText =
    u"今日より後の日付は選べません。今日までの日付を指定してください。";

// The texts of the result dialog (AgeAtDateResult) for the age at
// `reference` of EffectiveBirthText(birth). Only the days are compared: a
// birth on the reference day is age 0.
// - Warning{"", kBirthAfterReferenceText}: the birth is on a later day.
// - Warning{"", kCannotComputeText}: any other failure of the computing step.
// - ErrorBox: a failure after the computing step (the birth text read again
//   for the answer, the reference written) or of EffectiveBirthText, its
//   message with ErrorBoxText.
// Throws nothing else.
Outcome<ResultTexts> AgeThenPage(const AgeThenRequest& request);

}  // namespace nenrix
