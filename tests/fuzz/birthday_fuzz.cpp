// 誕生日から分かること on any birth text, picker value and 基準日: its rows or
// one of the age pages' warnings; nothing thrown. A birth after the 基準日
// always warns; the day of birth itself is the first birthday.
#include <cmath>
#include <string>
#include <variant>

#include "calc/use_cases/birthday.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  nenrix::fuzz::FixToday();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nenrix;
  if (size < 16) return 0;
  fuzz::Bytes in(data, size);
  const TDateTime reference = in.Day() + in.Fraction();
  const TDateTime picker = in.Day();
  const std::u16string text = in.RestAsUtf16();

  const auto outcome = BirthdayFactsOf({{text, picker}, reference});
  if (const auto* facts = std::get_if<BirthdayFacts>(&outcome)) {
    fuzz::Require(facts->rows.size() >= 10);
    for (const BirthdayRow& row : facts->rows) fuzz::Require(!row.label.empty());
    fuzz::Require(!BirthdayFactsText(*facts).empty());
  } else if (const auto* warning = std::get_if<Warning>(&outcome)) {
    fuzz::Require(warning->text == kCannotComputeText || warning->text == kBirthAfterReferenceText);
  }
  // The same birth read as a date: after the 基準日 it warns.
  if (!text.empty()) return 0;
  const double birthDay = std::floor(picker);
  if (birthDay > std::floor(reference)) {
    fuzz::Require(std::holds_alternative<Warning>(outcome));
  }
  return 0;
}
