// ReadDateText on any text; whatever it returns then goes through the
// operations that meet such values later, which must fail cleanly on values
// off the calendar.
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
    value = ReadDateText(text);
  } catch (const Failure&) {
    return 0;
  }
  try {
    const std::u16string day = FormatDate(DayPattern, value);
    // A whole supported day renders into a text that reads back to itself.
    if (value == static_cast<double>(static_cast<std::int64_t>(value))) {
      fuzz::Require(ReadDateText(day) == value);
    }
  } catch (const Failure&) {
  }
  try {
    AddMonths(value, 1);
  } catch (const Failure&) {
  }
  try {
    AddHours(value, 24);
  } catch (const Failure&) {
  }
  try {
    WholeMonthsBetween(value, 0);
  } catch (const Failure&) {
  }
  return 0;
}
