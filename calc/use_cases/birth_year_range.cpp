#include "calc/use_cases/birth_year_range.h"

#include <string>
#include <string_view>

#include "calc/internal.h"
#include "calc/nenrix_calc.h"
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

namespace nenrix {

using detail::Join;

// The latest birth is `reference` N years back; the earliest is the day
// after `reference` N + 1 years back. Month counts are formed in 64 bits.
BirthRange BirthDateRange(std::u16string_view ageText, TDateTime reference) {
  const std::int64_t age = detail::ReadAgeCount(ageText);
  const TDateTime earliest = AddHours(detail::AddMonthsWide(reference, -12 * (age + 1)), 24);
  const TDateTime latest = detail::AddMonthsWide(reference, -12 * age);
  return {earliest, latest};
}

ResultTexts BirthDateRangeResult(std::u16string_view ageText, RangeReference which,
                                 TDateTime reference, BirthRange range) {
  const std::u16string earliest = FormatDate(DayPattern, range.earliest);
  const std::u16string latest = FormatDate(DayPattern, range.latest);
  const std::u16string_view tail = u"までの間に生まれました。";
  std::u16string answer =
      which == RangeReference::Today
          ? Join(u"現在 ", ageText, u"歳の方は", earliest, u"から", latest, tail)
          : Join(FormatDate(DayPattern, reference), u"に ", ageText, u"歳だった方は", earliest,
                 u"から", latest, tail);
  return {Join(ageText, u"歳の方の誕生年"), Join(ageText, u"歳の方の誕生年です。"),
          std::move(answer)};
}

}  // namespace nenrix
