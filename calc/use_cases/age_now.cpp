/*
 * Computes the age in one callback for RunOkPage, which returns a second one that words it.
 */
#include "calc/use_cases/age_now.h"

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
