#include "calc/use_cases/birth_year_range.h"

#include "calc/use_cases/page_steps.h"

namespace nenrix {

// The birth text is read after computing although the answer does not use it.
Outcome<ResultTexts> BirthYearRangePage(const BirthYearRangeRequest& request) {
  return detail::RunOkPage(request.birth, std::nullopt, [&](const std::u16string&) {
    std::u16string ageText = detail::BoxNumber(request.ageText);
    const RangeReference which = request.which;
    const TDateTime reference = which == RangeReference::Today ? request.today : request.chosen;
    const BirthRange range = BirthDateRange(ageText, reference);
    return [ageText = std::move(ageText), which, reference, range](const std::u16string&) {
      return BirthDateRangeResult(ageText, which, reference, range);
    };
  });
}

}  // namespace nenrix
