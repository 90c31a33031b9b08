// FormatDate with any pattern and any value. The first byte picks how the
// value is made: from a day of the supported range (so that most inputs
// render) or from eight raw bytes (NaN, infinities, huge and tiny values).
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nenrix;
  if (size < 9) return 0;
  double value = 0;
  if (data[0] % 2 == 0) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, data + 1, sizeof bits);
    const double span = fuzz::kLastDay - fuzz::kFirstDay + 1;
    value = fuzz::kFirstDay + static_cast<double>(bits % static_cast<std::uint32_t>(span)) +
            static_cast<double>(data[5]) / 256;
  } else {
    std::memcpy(&value, data + 1, sizeof value);
  }
  const std::u16string pattern = fuzz::Utf16(data + 9, size - 9);
  try {
    const std::u16string text = FormatDate(pattern, value);
    // Every pattern unit writes a bounded text: at most the era name or a
    // four-digit era year per unit (and quoted text as it stands).
    fuzz::Require(text.size() <= 4 * pattern.size() + 4);
  } catch (const Failure&) {
  }
  return 0;
}
