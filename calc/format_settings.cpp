#include "calc/format_settings.h"

namespace nenrix {
namespace {

// The Japanese locale's values; this core supports that locale only.
TFormatSettings JapaneseSettings() {
  return {
      .DateSeparator = u'/',
      .ShortDateFormat = u"yyyy/MM/dd",
      .ShortDayNames = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"},
      .DecimalSeparator = u'.',
      .TwoDigitYearCenturyWindow = 50,
  };
}

TFormatSettings& Settings() {
  static TFormatSettings settings = JapaneseSettings();
  return settings;
}

}  // namespace

const TFormatSettings& FormatSettings() { return Settings(); }

void ReloadFormatSettings() { Settings() = JapaneseSettings(); }

}  // namespace nenrix
