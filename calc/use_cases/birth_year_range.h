// Page 誕生年: between which dates a person of a given age was born, today
// or on a chosen date, as "OK" shows it.
#pragma once

#include <string>
#include <string_view>

#include "calc/nenrix_calc.h"
#include "calc/outcome.h"
#include "calc/use_cases/birth_entry.h"

namespace nenrix {

struct BirthYearRangeRequest {
  BirthEntry birth;        // plays no part in the answer, but is read after computing
  std::u16string ageText;  // the age box (Edit4)
  RangeReference which = RangeReference::Today;  // RadioButton1 (Today) or RadioButton2
  TDateTime today = 0;                           // TodayDate() when "OK" is clicked
  TDateTime chosen = 0;                          // DateTimePicker3's value
};

// The warnings of an age box that holds no age: empty, or no count of years
// (anything but digits, or more years than a count holds).
inline constexpr std::u16string_view kNoAgeEnteredText = u"年齢を入力してください。";
inline constexpr std::u16string_view kUnreadableAgeText = u"年齢は数字で正しく入力してください。";

// The end of the page's sentence under the age box, as the reference reads.
inline constexpr std::u16string_view kRangeSentenceToday = u"の人の誕生年を表示。";
inline constexpr std::u16string_view kRangeSentenceChosen = u"だった人の誕生年を表示。";

// The texts of the result dialog (BirthDateRangeResult) for an age of
// ageText years at `today` or at `chosen`, as `which` says. Full-width
// digits count as ASCII ones, as on page ○歳.
// - Warning{"", kNoAgeEnteredText} / {"", kUnreadableAgeText}: an empty or
//   unreadable age, before anything is computed.
// - Warning{"", kCannotComputeText}: any failure of the computing step (a
//   range before year 1).
// - ErrorBox: after computing, the birth box is read as on every page, and
//   a text there that is no date fails outside the guard: its message with
//   ErrorBoxText (as a failure of EffectiveBirthText would).
// Throws nothing else.
Outcome<ResultTexts> BirthYearRangePage(const BirthYearRangeRequest& request);

}  // namespace nenrix
