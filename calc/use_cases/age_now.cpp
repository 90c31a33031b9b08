#include "calc/use_cases/age_now.h"

#include <string>
#include <string_view>

#include "calc/internal.h"
#include "calc/nenrix_calc.h"
#include "calc/outcome.h"
#include "calc/use_cases/page_steps.h"

namespace nenrix {

Outcome<ResultTexts> AgeNowPage(const AgeNowRequest& request) {
  return detail::RunOkPage(request.birth, std::nullopt, [&](const std::u16string& entry) {
    const Age age = CurrentAge(entry, request.today);
    // The age is captured by value because this closure outlives the local.
    return [age](const std::u16string& birthText) { return CurrentAgeResult(birthText, age); };
  });
}

}  // namespace nenrix

namespace nenrix {

using detail::Join;

// The age at `today` of the birth date in the box. A birth on a later
// calendar day than `today` is refused; the days alone are compared, so a
// birth on that day itself is age 0 whatever either time of day.
Age CurrentAge(std::u16string_view birthEntry, TDateTime today) {
  const TDateTime birth = ReadDateText(birthEntry);
  if (detail::ToTimeStamp(birth).dayNumber > detail::ToTimeStamp(today).dayNumber) {
    throw PageWarning(std::u16string(kBirthAfterReferenceText));
  }
  return AgeInYearsAndMonths(today, birth);
}

ResultTexts CurrentAgeResult(std::u16string_view birthText, Age age) {
  return {Join(birthText, u" 生まれの方の現在の年齢"),
          Join(birthText, u" 生まれの方の現在の年齢です。"),
          Join(birthText, u" 生まれの方は、現在", IntegerText(age.years), u"歳",
               IntegerText(age.months), u"ヶ月です。")};
}

}  // namespace nenrix
