// The one locale record that the date and number texts read.
#pragma once

#include <array>
#include <string>

namespace nenrix {

struct TFormatSettings {
  char16_t DateSeparator;
  std::u16string ShortDateFormat;               // separators stored as '/'
  std::array<std::u16string, 7> ShortDayNames;  // Sunday first
  char16_t DecimalSeparator;
  int TwoDigitYearCenturyWindow;
};

// The record in force. Filled with the built-in Japanese values at first use.
const TFormatSettings& FormatSettings();

// Reads the record again (the windows call this when the system announces
// changed regional settings).
void ReloadFormatSettings();

}  // namespace nenrix
