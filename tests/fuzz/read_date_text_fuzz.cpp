// ReadDateText on any text; whatever it returns then goes through the
// operations that meet such values later, which must fail cleanly on values
// off the calendar.
#include <algorithm>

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
  // Eight digits YYYYMMDD that name a day of the years 1000 to 9999 are that day.
  if (text.size() == 8 &&
      std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
    int digits = 0;
    for (const char16_t c : text) digits = digits * 10 + (c - u'0');
    if (digits / 10000 >= 1000) {
      try {
        fuzz::Require(value == EncodeDate(digits / 10000, digits / 100 % 100, digits % 100));
      } catch (const Failure&) {  // no such day: the number form stands
        fuzz::Require(value == digits);
      }
    }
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
