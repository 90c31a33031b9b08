/*
 * Turns both boxes into digit text and computes the target month inside RunOkPage's guard, then
 * hands back a step that words the result after the guard.
 */
#include "calc/use_cases/year_month_at_age.h"

#include "calc/use_cases/page_steps.h"

namespace nenrix {

std::u16string MonthsBoxText(std::u16string_view typed) {
  return typed.empty() ? std::u16string(u"0") : std::u16string(typed);
}

Outcome<ResultTexts> YearMonthAtAgePage(const YearMonthAtAgeRequest& request) {
  std::optional<Warning> stop;
  if (request.yearsText.empty()) stop = Warning{{}, std::u16string(kNoYearsEnteredText)};
  return detail::RunOkPage(request.birth, stop, [&](const std::u16string& entry) {
    std::u16string years = detail::BoxNumber(request.yearsText);
    std::u16string months = detail::BoxNumber(MonthsBoxText(request.monthsText));
    const TDateTime target = YearMonthAtAge(entry, years, months);
    // Owns its values, since it runs after the computing lambda has returned and its locals are
    // gone.
    return [years = std::move(years), months = std::move(months),
            target](const std::u16string& birthText) {
      return YearMonthAtAgeResult(birthText, years, months, target);
    };
  });
}

}  // namespace nenrix
