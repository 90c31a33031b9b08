#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/internal.h"
#include "calc/nenrix_calc.h"

namespace nenrix {
namespace {

struct EraChoice {
  std::u16string_view name;
  std::int32_t offset;        // Western year = era year + offset
  std::int32_t firstRefused;  // 0: every era year from 1 on is accepted
  std::u16string_view warningCaption;
  std::u16string_view warningText;
};

constexpr std::array<EraChoice, 5> kEraChoices = {{
    {u"明治", 1867, 46, u"その年は明治ではありません。",
     u"「大正」以降でお調べください。\r\n入力された年は明治ではありません。"},
    {u"大正", 1911, 16, u"その年は昭和です", u"「昭和」でお調べください。"},
    {u"昭和", 1925, 65, u"その年は平成です", u"「平成」でお調べください。"},
    {u"平成", 1988, 32, u"その年は令和です", u"「令和」でお調べください。"},
    {u"令和", 2018, 0, {}, {}},
}};

constexpr std::array<std::u16string_view, kEraChoices.size()> EraNames() {
  std::array<std::u16string_view, kEraChoices.size()> names{};
  for (std::size_t i = 0; i < kEraChoices.size(); ++i) names[i] = kEraChoices[i].name;
  return names;
}
constexpr auto kEraNames = EraNames();

const EraChoice& ChoiceAt(int eraIndex) {
  if (eraIndex < 0 || eraIndex >= static_cast<int>(kEraChoices.size())) {
    throw std::out_of_range("era index outside the era list");
  }
  return kEraChoices[static_cast<std::size_t>(eraIndex)];
}

}  // namespace

std::span<const std::u16string_view> EraItems() { return kEraNames; }

// An era year below 1 names no year of any era: one warning for every era.
constexpr std::u16string_view kBelowFirstYearCaption = u"年が正しくありません";
constexpr std::u16string_view kBelowFirstYearText = u"1以上の年を入力してください。";

std::optional<EraWarning> EraYearWarning(int eraIndex, std::int32_t eraYear) {
  const EraChoice& era = ChoiceAt(eraIndex);
  if (eraYear < 1) {
    return EraWarning{std::u16string(kBelowFirstYearCaption), std::u16string(kBelowFirstYearText)};
  }
  if (era.firstRefused == 0 || eraYear < era.firstRefused) return std::nullopt;
  return EraWarning{std::u16string(era.warningCaption), std::u16string(era.warningText)};
}

std::int64_t WesternYear(int eraIndex, std::int32_t eraYear) {
  return std::int64_t{eraYear} + ChoiceAt(eraIndex).offset;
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
