/*
 * Adds an age in years and months to a birth date and words the month reached for the result
 * dialog. The page function passes RunOkPage a step that checks both boxes and computes the target
 * inside the guard, then returns a lambda that builds the texts once the birth text has been read
 * again.
 */
#include "calc/use_cases/year_month_at_age.h"

#include <string>
#include <string_view>

#include "calc/internal.h"
#include "calc/nenrix_calc.h"
#include "calc/outcome.h"
#include "calc/use_cases/page_steps.h"

namespace nenrix {

std::u16string MonthsBoxText(std::u16string_view typed) {
  return typed.empty() ? std::u16string(u"0") : std::u16string(typed);
}

Outcome<ResultTexts> YearMonthAtAgePage(const YearMonthAtAgeRequest& request) {
  std::optional<Warning> stop;
  // Not returned here: RunOkPage forms the effective birth text first, so a failure there takes
  // precedence over this warning.
  if (request.yearsText.empty()) stop = Warning{{}, std::u16string(kNoYearsEnteredText)};
  return detail::RunOkPage(request.birth, stop, [&](const std::u16string& entry) {
    std::u16string years = detail::BoxNumber(request.yearsText);
    std::u16string months = detail::BoxNumber(MonthsBoxText(request.monthsText));
    const TDateTime target = YearMonthAtAge(entry, years, months);
    // Captured by value because the computing step's locals are gone when RunOkPage calls this.
    return [years = std::move(years), months = std::move(months),
            target](const std::u16string& birthText) {
      return YearMonthAtAgeResult(birthText, years, months, target);
    };
  });
}

}  // namespace nenrix

namespace nenrix {

using detail::Join;

namespace detail {

std::int32_t ReadAgeCount(std::u16string_view text) {
  const std::int32_t value = ReadInteger(text);
  // "-0" has the value 0, so the sign itself is looked for too.
  if (value < 0 || text.find(u'-') != std::u16string_view::npos) FailCannotCompute();
  return value;
}

}  // namespace detail

// The years step and the months step are taken one after the other; the
// years' month count is formed in 64 bits, so a huge age fails in AddMonths
// instead of wrapping.
TDateTime YearMonthAtAge(std::u16string_view birthEntry, std::u16string_view yearsText,
                         std::u16string_view monthsText) {
  const TDateTime birth = ReadDateText(birthEntry);
  // 200000000 years make 2400000000 months, more than 32 bits hold. For 1980/5/3 at 20 years 3
  // months, 240 months lead to May 2000.
  const TDateTime afterYears =
      detail::AddMonthsWide(birth, std::int64_t{12} * detail::ReadAgeCount(yearsText));
  // Then 3 more lead to August 2000; a count above 11 simply carries on into later years.
  return AddMonths(afterYears, detail::ReadAgeCount(monthsText));
}

ResultTexts YearMonthAtAgeResult(std::u16string_view birthText, std::u16string_view yearsText,
                                 std::u16string_view monthsText, TDateTime target) {
  // Only the third text shows the target; the first two restate the question.
  return {
      Join(birthText, u" 生まれの方の", yearsText, u"歳", monthsText, u"ヶ月時点での年・月"),
      Join(birthText, u" 生まれの方の", yearsText, u"歳", monthsText, u"ヶ月時点の年・月です。"),
      Join(birthText, u" 生まれの方が、", yearsText, u"歳", monthsText, u"ヶ月のときの年・月は",
           FormatDate(MonthPattern, target), u"です。")};
}

}  // namespace nenrix
