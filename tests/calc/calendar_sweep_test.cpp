// Every supported day, 0001-01-01 to 9999-12-31, checked against a calendar
// that this test keeps by itself: one day after another from a known start,
// with its own month lengths and leap rule.
#include <array>
#include <string>

#include "tests/calc/test_support.h"

namespace nenrix {
namespace {

using testing::U8;

// The test's own calendar. It moves only forwards, one day at a time, and uses none of the
// functions under test, so an error there cannot cancel itself out here.
struct Day {
  int year = 1;
  int month = 1;
  int day = 1;
  int weekday = 1;  // 0001-01-01 was a Monday (0 is Sunday)

  static bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
  static int MonthLength(int y, int m) {
    static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && Leap(y) ? 29 : kLengths[m - 1];
  }
  bool LastOfMonth() const { return day == MonthLength(year, month); }
  void Next() {
    weekday = (weekday + 1) % 7;
    if (!LastOfMonth()) {
      ++day;
    } else if (month < 12) {
      ++month, day = 1;
    } else {
      ++year, month = 1, day = 1;
    }
  }
};

// Writes over characters that are already there, from the last digit to the first, so short values
// get leading zeros: 812 at width 4 becomes 0812. The string must be long enough beforehand.
void PutDigits(std::u16string& out, std::size_t at, int value, int width) {
  for (int i = width - 1; i >= 0; --i, value /= 10) {
    out[at + static_cast<std::size_t>(i)] = static_cast<char16_t>(u'0' + value % 10);
  }
}

struct EraStart {
  int key;  // yyyymmdd
  const char16_t* name;
};
// Newest first, because the search below stops at the first start that is not later than the day.
constexpr EraStart kEraStarts[] = {{20190501, u"令和"},
                                   {19890108, u"平成"},
                                   {19261225, u"昭和"},
                                   {19120730, u"大正"},
                                   {18680101, u"明治"}};

TEST(CalendarSweep, EveryDayAgreesWithAnIndependentCalendar) {
  constexpr std::array<const char16_t*, 7> kDayNames = {u"日", u"月", u"火", u"水",
                                                        u"木", u"金", u"土"};
  // Filled in again for each day: the year at 0, the month at 5, the day at 8 and the weekday at
  // 12. The first 11 characters are the date without its weekday.
  std::u16string expected = u"0000年00月00日(?)";
  int mismatches = 0;
  // Returns false at the tenth mismatch, which ends the sweep. Callers put it after the
  // comparison, so it runs only for a day that differs.
  auto report = [&](const Day& d, const std::string& what) {
    ADD_FAILURE() << d.year << "-" << d.month << "-" << d.day << ": " << what;
    return ++mismatches < 10;
  };

  Day d;
  // The day count and the calendar advance together through 3,652,059 days. Whole numbers of this
  // size are exact in a double, so comparing with == holds.
  for (double serial = -693593; serial <= 2958465; ++serial, d.Next()) {
    PutDigits(expected, 0, d.year, 4);
    PutDigits(expected, 5, d.month, 2);
    PutDigits(expected, 8, d.day, 2);
    expected[12] = kDayNames[static_cast<std::size_t>(d.weekday)][0];

    const std::u16string text = FormatDate(DayWeekdayPattern, serial);
    if (text != expected && !report(d, "renders as " + U8(text))) return;
    const std::u16string_view dayText = std::u16string_view(text).substr(0, 11);
    if (ReadDateText(dayText) != serial && !report(d, "does not read back")) return;

    // Written as yyyymmdd, dates compare as plain integers. 19890107 is below the start of 平成, so
    // that day falls to 昭和 with year 1989 - 1926 + 1 = 64. Days before 1868 keep year 0 and no
    // name.
    const int key = d.year * 10000 + d.month * 100 + d.day;
    std::u16string_view eraName;
    int eraYear = 0;
    for (const auto& era : kEraStarts) {
      if (key >= era.key) {
        eraName = era.name;
        eraYear = d.year - era.key / 10000 + 1;
        break;
      }
    }
    const EraYear era = EraOf(DecodeDate(serial));
    if ((era.name != eraName || era.year != eraYear) && !report(d, "era " + U8(era.name))) return;

    if (d.LastOfMonth()) {
      // A month on: the next month's same day, or its last when it is shorter.
      if (!(d.year == 9999 && d.month == 12)) {
        const int nextMonth = d.month % 12 + 1;
        const int nextYear = d.year + (d.month == 12 ? 1 : 0);
        const int nextLength = Day::MonthLength(nextYear, nextMonth);
        // From a month's last day, day n of the next month is n days ahead: 31 January goes 28
        // days on to 28 February in a common year.
        const double forward = serial + (d.day < nextLength ? d.day : nextLength);
        if (AddMonths(serial, 1) != forward && !report(d, "AddMonths +1")) return;
      }
      // A month back: the previous month's same day, or its last.
      if (!(d.year == 1 && d.month == 1)) {
        const int previousLength =
            Day::MonthLength(d.month == 1 ? d.year - 1 : d.year, d.month == 1 ? 12 : d.month - 1);
        // The longer of the two months is the distance back: 31 March to 28 February and 28
        // February to 28 January are both 31 days.
        const double back = serial - (d.day > previousLength ? d.day : previousLength);
        if (AddMonths(serial, -1) != back && !report(d, "AddMonths -1")) return;
      }
    }
  }
  EXPECT_EQ(d.year, 10000);  // the independent calendar ran exactly to 9999-12-31
}

}  // namespace
}  // namespace nenrix
