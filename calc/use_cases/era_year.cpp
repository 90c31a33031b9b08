#include "calc/use_cases/era_year.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/eras.h"
#include "calc/internal.h"
#include "calc/nenrix_calc.h"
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

namespace nenrix {
namespace {

constexpr std::array<std::u16string_view, kEraTable.size()> EraNames() {
  std::array<std::u16string_view, kEraTable.size()> names{};
  for (std::size_t i = 0; i < kEraTable.size(); ++i) names[i] = kEraTable[i].name;
  return names;
}
constexpr auto kEraNames = EraNames();

std::size_t RowAt(int eraIndex) {
  if (eraIndex < 0 || eraIndex >= static_cast<int>(kEraTable.size())) {
    throw std::out_of_range("era index outside the era list");
  }
  return static_cast<std::size_t>(eraIndex);
}

}  // namespace

std::span<const std::u16string_view> EraItems() { return kEraNames; }

// An era year below 1 names no year of any era: one warning for every era.
constexpr std::u16string_view kBelowFirstYearCaption = u"年が正しくありません";
constexpr std::u16string_view kBelowFirstYearText = u"1以上の年を入力してください。";

std::optional<EraWarning> EraYearWarning(int eraIndex, std::int32_t eraYear) {
  const std::size_t row = RowAt(eraIndex);
  if (eraYear < 1) {
    return EraWarning{std::u16string(kBelowFirstYearCaption), std::u16string(kBelowFirstYearText)};
  }
  const int lastAccepted = LastAcceptedEraYear(row);
  if (lastAccepted == 0 || eraYear <= lastAccepted) return std::nullopt;
  const EraRow& era = kEraTable[row];
  return EraWarning{std::u16string(era.pastEndCaption), std::u16string(era.pastEndText)};
}

std::int64_t WesternYear(int eraIndex, std::int32_t eraYear) {
  // Era year 1 is the calendar year of the era's first day.
  return std::int64_t{eraYear} + kEraTable[RowAt(eraIndex)].firstDay.year - 1;
}

// The short date's first four characters are its year; every occurrence of
// them is replaced, left to right, and the text is read back as a short date.
TDateTime ReplaceYear(TDateTime pickerValue, std::int64_t westernYear) {
  std::u16string text = ShortDateText(pickerValue);
  const std::u16string oldYear = text.substr(0, 4);
  std::u16string newYear;
  detail::AppendDecimal(newYear, westernYear);
  std::u16string replaced;
  std::size_t from = 0;
  for (std::size_t at; !oldYear.empty() && (at = text.find(oldYear, from)) != std::u16string::npos;
       from = at + oldYear.size()) {
    replaced.append(text, from, at - from);
    replaced += newYear;
  }
  replaced.append(text, from);
  return ReadShortDate(replaced);
}

}  // namespace nenrix
