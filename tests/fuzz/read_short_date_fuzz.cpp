// ReadShortDate on any text: a result is a whole supported day whose short
// date text reads back to it.
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  nenrix::fuzz::FixToday();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nenrix;
  const std::u16string text = fuzz::Utf16(data, size);
  TDateTime value = 0;
  try {
    value = ReadShortDate(text);
  } catch (const Failure&) {
    return 0;
  }
  fuzz::Require(value >= fuzz::kFirstDay && value <= fuzz::kLastDay);
  fuzz::Require(value == static_cast<double>(static_cast<std::int64_t>(value)));
  fuzz::Require(ReadShortDate(ShortDateText(value)) == value);
  return 0;
}
