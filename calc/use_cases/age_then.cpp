/*
 * Computes the age at the chosen date and returns a closure that words the result with that same
 * date.
 */
#include "calc/use_cases/age_then.h"

#include "calc/use_cases/page_steps.h"

namespace nenrix {

Outcome<ResultTexts> AgeThenPage(const AgeThenRequest& request) {
  return detail::RunOkPage(request.birth, std::nullopt, [&](const std::u16string& entry) {
    const TDateTime reference = request.reference;
    const Age age = AgeAtDate(entry, reference);
    // Both values are copied because the closure outlives these locals.
    return [age, reference](const std::u16string& birthText) {
      return AgeAtDateResult(birthText, reference, age);
    };
  });
}

}  // namespace nenrix
