// Page 現在: the age today of the birth date, as "OK" shows it.
#pragma once

#include "calc/nenrix_calc.h"
#include "calc/outcome.h"
#include "calc/use_cases/birth_entry.h"

namespace nenrix {

struct AgeNowRequest {
  BirthEntry birth;
  TDateTime today = 0;  // TodayDate() when "OK" is clicked
};

// The texts of the result dialog (CurrentAgeResult) for the age at `today`
// of EffectiveBirthText(birth).
// - Warning{"", kBirthAfterReferenceText}: the birth is on a later day than today.
// - Warning{"", kCannotComputeText}: any other failure of the computing
//   step (a text that is no date, a date outside 1 to 9999).
// - ErrorBox: a failure after the computing step (the birth text read again
//   for the answer) or of EffectiveBirthText, its message with ErrorBoxText.
// Throws nothing else.
Outcome<ResultTexts> AgeNowPage(const AgeNowRequest& request);

}  // namespace nenrix
