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

// The record: the Japanese locale's values, the only locale this core
// supports. It is a constant, filled at first use; a change of the desktop's
// regional settings changes nothing here.
const TFormatSettings& FormatSettings();

}  // namespace nenrix
