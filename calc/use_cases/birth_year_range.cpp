#include "calc/use_cases/birth_year_range.h"

#include "calc/use_cases/page_steps.h"

namespace nenrix {
namespace {

// The warning of an age box that holds no count of years, if it holds none.
std::optional<Warning> AgeBoxWarning(std::u16string_view ageText) {
  if (ageText.empty()) return Warning{{}, std::u16string(kNoAgeEnteredText)};
  const Warning unreadable{{}, std::u16string(kUnreadableAgeText)};
  if (!IsDigitBoxText(ageText)) return unreadable;
  try {
    detail::ReadAgeCount(DigitBoxText(ageText));
  } catch (const Failure&) {
    return unreadable;
  }
  return std::nullopt;
}

}  // namespace

// The birth text is read after computing although the answer does not use it.
Outcome<ResultTexts> BirthYearRangePage(const BirthYearRangeRequest& request) {
  return detail::RunOkPage(
      request.birth, AgeBoxWarning(request.ageText), [&](const std::u16string&) {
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
