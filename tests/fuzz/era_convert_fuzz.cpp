// The one-text conversion of 和暦 and 西暦, and the birthday facts of a birth
// text, on any text: they answer or warn and throw nothing. An era year's
// Western year converts back to a text that names that era year.
#include "calc/use_cases/birthday.h"
#include "calc/use_cases/era_convert.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  nenrix::fuzz::FixToday();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nenrix;
  const std::u16string text = fuzz::Utf16(data, size);
  static_cast<void>(BirthdayFactsOf({{text, EncodeDate(1980, 5, 3)}, EncodeDate(2012, 11, 17)}));
  const auto outcome = ConvertEraText(text);
  const auto* answer = std::get_if<EraConversion>(&outcome);
  if (answer == nullptr || answer->brief.empty()) return 0;
  const bool westernYear = answer->brief.find_first_not_of(u"0123456789") == std::u16string::npos;
  if (westernYear) {
    const std::u16string eraYear = answer->sentence.substr(0, answer->sentence.find(u'は'));
    const auto back = ConvertEraText(answer->brief);
    const auto* backAnswer = std::get_if<EraConversion>(&back);
    fuzz::Require(backAnswer != nullptr && backAnswer->brief.find(eraYear) != std::u16string::npos);
  }
  return 0;
}
