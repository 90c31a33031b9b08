/*
 * Supplies one read-only locale record, shared by reference.
 */
#include "calc/format_settings.h"

namespace nenrix {
namespace {

TFormatSettings JapaneseSettings() {
  return {
      .DateSeparator = u'/',
      .ShortDateFormat = u"yyyy/MM/dd",
      .ShortDayNames = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"},
      .DecimalSeparator = u'.',
      .TwoDigitYearCenturyWindow = 50,
  };
}

}  // namespace

const TFormatSettings& FormatSettings() {
  // Initialised once even if several threads make the first call together; later calls return the
  // same object.
  static const TFormatSettings settings = JapaneseSettings();
  return settings;
}

}  // namespace nenrix
