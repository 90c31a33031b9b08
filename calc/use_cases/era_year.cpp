#include "calc/use_cases/era_year.h"

#include <stdexcept>

#include "calc/use_cases/page_steps.h"

namespace nenrix {

// The panel has no guard: the reading of the era year and the new date fail
// to the default error box. An era index outside the list is a fault of the
// face and is thrown.
Outcome<EraPanelAnswer> EraYearPanel(const EraYearRequest& request) {
  if (request.eraYearText.empty()) return EraPanelAnswer{std::nullopt};
  std::int32_t eraYear = 0;
  try {
    // Full-width digits (an input method's) count as ASCII ones, as in every
    // digit box; any other text is read, and refused, as typed.
    eraYear = ReadInteger(IsDigitBoxText(request.eraYearText) ? DigitBoxText(request.eraYearText)
                                                              : request.eraYearText);
  } catch (const std::exception&) {
    return detail::UnguardedError();
  }
  if (const std::optional<EraWarning> warning = EraYearWarning(request.eraIndex, eraYear)) {
    return Warning{warning->caption, warning->text};
  }
  return detail::Unguarded<EraPanelAnswer>([&] {
    return EraPanelAnswer{ReplaceYear(request.pickerValue, WesternYear(request.eraIndex, eraYear))};
  });
}

}  // namespace nenrix
