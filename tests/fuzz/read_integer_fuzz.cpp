// ReadInteger on any text: a result written by IntegerText reads back to itself.
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nenrix;
  const std::u16string text = fuzz::Utf16(data, size);
  std::int32_t value = 0;
  try {
    value = ReadInteger(text);
  } catch (const Failure&) {
    return 0;
  }
  fuzz::Require(ReadInteger(IntegerText(value)) == value);
  return 0;
}
