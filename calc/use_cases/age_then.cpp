/*
 * Gives the age at a chosen date in two steps handed to RunOkPage: the outer lambda computes the
 * age, and the lambda it returns writes the texts from the birth text it receives.
 */
#include "calc/use_cases/age_then.h"

#include <string>
#include <string_view>

#include "calc/internal.h"
#include "calc/nenrix_calc.h"
#include "calc/outcome.h"
#include "calc/use_cases/page_steps.h"

namespace nenrix {

Outcome<ResultTexts> AgeThenPage(const AgeThenRequest& request) {
  return detail::RunOkPage(request.birth, std::nullopt, [&](const std::u16string& entry) {
    const TDateTime reference = request.reference;
    const Age age = AgeAtDate(entry, reference);
    // Captured by value, because the outer lambda's locals are gone when this one runs.
    return [age, reference](const std::u16string& birthText) {
      return AgeAtDateResult(birthText, reference, age);
    };
  });
}

}  // namespace nenrix

namespace nenrix {

using detail::Join;

// The rule of page 現在, at the chosen reference.
Age AgeAtDate(std::u16string_view birthEntry, TDateTime reference) {
  // A change to CurrentAge, its refusal of a later birth included, changes this page too.
  return CurrentAge(birthEntry, reference);
}

ResultTexts AgeAtDateResult(std::u16string_view birthText, TDateTime reference, Age age) {
  const std::u16string at = FormatDate(DayPattern, reference);
  return {Join(birthText, u" 生まれの方の", at, u"時点の年齢"),
          Join(birthText, u" 生まれの方の", at, u"時点での年齢です。"),
          Join(birthText, u" 生まれの方は、", at, u"時点で", IntegerText(age.years), u"歳",
               IntegerText(age.months), u"ヶ月でした。")};
}

}  // namespace nenrix
