// The date picker: a TDateTime with a time of day, its latest date, the two
// setters, and a change event for the user's changes only.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "calc/holidays.h"
#include "calc/nenrix_calc.h"
#include "platform/date_time_picker.h"
#include "platform/strings.h"

using namespace Qt::StringLiterals;

namespace nenrix::testing {
namespace {

using platform::TDateTimePicker;

// The fraction is far from a round time, so a picker that rounded to whole seconds or milliseconds
// would fail the exact comparisons with this value.
constexpr TDateTime kStored = 41158.95499986111;  // 2012-09-06 22:55:11.988
// Taking off the whole day leaves about 0.955. Adding that to another day can round in the last
// bits, so sums with it are compared by EXPECT_DOUBLE_EQ and values handed over whole by
// EXPECT_EQ.
const double kTimeOfDay = kStored - 41158;

TDateTime Day(int y, int m, int d) { return EncodeDate(y, m, d); }

class PickerTest : public ::testing::Test {
 protected:
  // Declared first so that it is destroyed last: the window owns the picker as its child and
  // deletes it, after the spy below is already gone.
  QWidget window;
  TDateTimePicker* picker = new TDateTimePicker(u"Picker"_s, kStored, &window);
  // The spy connects once the picker is built, so its count covers only what a test does
  // afterwards.
  QSignalSpy changes{picker, &TDateTimePicker::Change};
};

TEST_F(PickerTest, HoldsTheStoredValueExactlyAndShowsTheJapaneseLongDate) {
  EXPECT_EQ(picker->Value(), kStored);
  EXPECT_EQ(picker->text(), u"2012年9月6日"_s);
  EXPECT_TRUE(picker->calendarPopup());
  EXPECT_FALSE(picker->MaxDate().has_value());
  EXPECT_EQ(changes.count(), 0);
}

TEST_F(PickerTest, SettingTheDateKeepsTheTimeOfDay) {
  const std::pair<TDateTime, QString> cases[] = {
      {Day(2012, 10, 1), u"2012年10月1日"_s},
      {Day(1980, 5, 3) + 0.5, u"1980年5月3日"_s},  // the argument's time is dropped
      {Day(1899, 12, 30), u"1899年12月30日"_s},
      {Day(1868, 1, 25), u"1868年1月25日"_s},  // before day 0: a negative serial
      {Day(100, 1, 1), u"0100年1月1日"_s},
      {Day(9999, 12, 31), u"9999年12月31日"_s},
  };
  // The cases run in turn on one picker, so the time of day has to survive the step to a negative
  // serial and back to a positive one.
  for (const auto& [date, shown] : cases) {
    SCOPED_TRACE(shown.toStdString());
    picker->SetDateKeepingTime(date);
    const TDateTime day = std::trunc(date);
    // A negative TDateTime counts its time of day away from zero: 1868-01-25 is day -11662, so
    // with the stored time it is about -11662.955, not -11661.045.
    EXPECT_DOUBLE_EQ(picker->Value(), day < 0 ? day - kTimeOfDay : day + kTimeOfDay);
    // Rounding down instead of truncating would put -11662.955 on day -11663, one day early;
    // comparing the formatted days catches that.
    EXPECT_EQ(FormatDate(DayPattern, picker->Value()), FormatDate(DayPattern, day));
    EXPECT_EQ(picker->text(), shown);
  }
  // Setters called by the program stay silent; six date changes have left the count at zero.
  EXPECT_EQ(changes.count(), 0);
}

TEST_F(PickerTest, SettingTheWholeValueReplacesTheTimeOfDay) {
  picker->SetValue(Day(1955, 5, 3));
  EXPECT_EQ(picker->Value(), Day(1955, 5, 3));
  // The value set before was a whole day, so the time kept here is zero and the result is exactly
  // the new day. The old 0.955 must not come back.
  picker->SetDateKeepingTime(Day(1960, 1, 1));
  EXPECT_EQ(picker->Value(), Day(1960, 1, 1));
  picker->SetValue(41213.7046277662);
  EXPECT_EQ(picker->Value(), 41213.7046277662);
  EXPECT_EQ(changes.count(), 0);
}

TEST_F(PickerTest, RefusesValuesOutsideItsRangeAndStaysAsItWas) {
  picker->SetMaxDate(Day(2012, 11, 18));
  EXPECT_EQ(picker->MaxDate(), Day(2012, 11, 18));
  // Both ends of the range are covered, then values that are no date at all. The year 99 falls
  // just short of 0100-01-01, which the picker accepts in the test of SetDateKeepingTime.
  const TDateTime refused[] = {
      Day(2012, 11, 19),        // after the latest date
      Day(2012, 11, 18) + 1.5,  // the day after, at noon
      Day(99, 12, 31),          // before the earliest the control can show
      std::nan(""),
      1e300,
  };
  for (const TDateTime value : refused) {
    SCOPED_TRACE(value);
    try {
      picker->SetValue(value);
      // Reached only when SetValue did not throw. The try block is used in place of EXPECT_THROW
      // because the message is checked too.
      ADD_FAILURE() << "taken";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.message(), u"カレンダーに日付または時刻を設定できません");
    }
    EXPECT_THROW(picker->SetDateKeepingTime(value), Failure);
    // A refusal must leave no partial change: date and time are still the stored ones after both
    // setters have thrown.
    EXPECT_EQ(picker->Value(), kStored);
  }
  // The limit is compared by day, not by serial: this value is greater than the latest date's own
  // serial, yet it is accepted.
  picker->SetValue(Day(2012, 11, 18) + 0.99);  // the latest day, any time
  EXPECT_EQ(picker->Value(), Day(2012, 11, 18) + 0.99);
}

TEST_F(PickerTest, ANewLatestDatePullsTheValueBackKeepingItsTime) {
  // The stored day lies after the new limit, so the value moves to day 36526 and becomes about
  // 36526.955.
  picker->SetMaxDate(Day(2000, 1, 1));
  EXPECT_DOUBLE_EQ(picker->Value(), Day(2000, 1, 1) + kTimeOfDay);
  // The drop-down calendar has a limit of its own, which must follow the picker's, or it would
  // offer days the picker refuses.
  EXPECT_EQ(picker->calendarWidget()->maximumDate(), QDate(2000, 1, 1));
  EXPECT_EQ(changes.count(), 0);
}

TEST_F(PickerTest, TheUsersChangesAreReportedOnceEachAndKeepTheTimeOfDay) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  picker->setFocus();
  struct Step {
    const char* name;
    std::function<void()> act;
    TDateTime expected;
  };
  // Each step starts from the date and section the one before it left, so the expected dates build
  // on each other and the order matters: 2012-09-06, 2013-09-06, 2013-08-06 and so on.
  const Step steps[] = {
      {"up on the year",
       [this] {
         picker->setCurrentSection(QDateTimeEdit::YearSection);
         QTest::keyClick(picker, Qt::Key_Up);
       },
       Day(2013, 9, 6)},
      {"right to the month, then down",
       [this] {
         QTest::keyClick(picker, Qt::Key_Right);
         QTest::keyClick(picker, Qt::Key_Down);
       },
       Day(2013, 8, 6)},
      {"right to the day, then up",
       [this] {
         QTest::keyClick(picker, Qt::Key_Right);
         QTest::keyClick(picker, Qt::Key_Up);
       },
       Day(2013, 8, 7)},
      {"left back to the month, then up",
       [this] {
         QTest::keyClick(picker, Qt::Key_Left);
         QTest::keyClick(picker, Qt::Key_Up);
       },
       Day(2013, 9, 7)},
      {"a day in the drop-down calendar",
       [this] { picker->calendarWidget()->setSelectedDate(QDate(1980, 5, 3)); }, Day(1980, 5, 3)},
  };
  int expectedChanges = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    ++expectedChanges;
    // Steps that press Right or Left first still add only one: moving between sections is not a
    // change.
    EXPECT_EQ(changes.count(), expectedChanges);
    EXPECT_DOUBLE_EQ(picker->Value(), step.expected + kTimeOfDay);
  }
}

TEST_F(PickerTest, TabLeavesThePicker) {
  auto* next = new QWidget(&window);
  // A plain QWidget takes no focus by default, so without this policy Tab would have nowhere to
  // go.
  next->setFocusPolicy(Qt::StrongFocus);
  QWidget::setTabOrder(picker, next);
  window.show();
  // Waits for an active window, not just an exposed one, because focusWidget() reports a widget
  // only once its window has the focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  picker->setFocus();
  // A QDateTimeEdit normally uses Tab to step to its next section. Starting on the year, with two
  // sections still to come, shows that one Tab leaves at once.
  picker->setCurrentSection(QDateTimeEdit::YearSection);
  QTest::keyClick(picker, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), next);
}

// Eight digits typed in a row are the whole date, wherever the cursor stood;
// full-width digits (from an input method) count as ASCII ones.
TEST_F(PickerTest, EightTypedDigitsAreTheWholeDate) {
  // The last case types exactly this date, so the limit itself must be accepted from typed digits.
  picker->SetMaxDate(Day(2012, 11, 17));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const struct {
    QDateTimeEdit::Section section;
    QString typed;
    TDateTime expected;
  } kCases[] = {
      {QDateTimeEdit::YearSection, u"20000101"_s, Day(2000, 1, 1)},
      {QDateTimeEdit::DaySection, u"19800503"_s, Day(1980, 5, 3)},
      {QDateTimeEdit::MonthSection, u"１９５５１２３１"_s, Day(1955, 12, 31)},
      {QDateTimeEdit::YearSection, u"20121117"_s, Day(2012, 11, 17)},
  };
  for (const auto& c : kCases) {
    picker->setFocus();
    picker->setCurrentSection(c.section);
    for (const QChar digit : c.typed) {
      // The digit travels as the event's text with an unknown key code, as full-width digits have
      // no key of their own.
      QTest::sendKeyEvent(QTest::Click, picker, Qt::Key_unknown, QString(digit), Qt::NoModifier);
    }
    EXPECT_EQ(DecodeDate(picker->Value()).year, DecodeDate(c.expected).year)
        << c.typed.toStdString();
    EXPECT_DOUBLE_EQ(picker->Value(), c.expected + kTimeOfDay) << c.typed.toStdString();
  }
}

// The drop-down calendar reads as a Japanese one: the year, then the month, in
// its header; Sunday red, Saturday blue.
TEST_F(PickerTest, CalendarIsJapanese) {
  picker->SetValue(Day(2026, 12, 1));
  // Opened by a click on its arrow, as a user opens it.
  window.show();
  // Four pixels from the right edge, at half height, is on the drop-down arrow.
  QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 4, picker->height() / 2));
  QCalendarWidget* calendar = picker->calendarWidget();
  ASSERT_TRUE(calendar->isVisible());
  calendar->setCurrentPage(2026, 12);
  EXPECT_EQ(calendar->weekdayTextFormat(Qt::Sunday).foreground().color(), QColor(Qt::red));
  EXPECT_EQ(calendar->weekdayTextFormat(Qt::Saturday).foreground().color(), QColor(Qt::blue));
  EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Sunday);
  // The header's month and year buttons in their left-to-right order.
  QWidget* bar = calendar->findChild<QWidget*>(u"qt_calendar_navigationbar"_s);
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->layout(), nullptr);
  QString header;
  for (int i = 0; i < bar->layout()->count(); ++i) {
    // Spacers in the layout have no widget, so the cast gives null and they are skipped.
    auto* button = qobject_cast<QToolButton*>(bar->layout()->itemAt(i)->widget());
    if (button && !button->isHidden() &&
        (button->objectName() == u"qt_calendar_monthbutton"_s ||
         button->objectName() == u"qt_calendar_yearbutton"_s)) {
      // Texts are joined in layout order, so a header with the month first would read 12月2026年 and
      // fail.
      header += button->text();
    }
  }
  EXPECT_EQ(header, u"2026年12月"_s);
}

// The calendar shows the national holidays in red with their names, the
// days of the neighbouring months in its grid too, and only those; on a dark
// palette in a red that reads there.
TEST_F(PickerTest, CalendarShowsHolidaysInRed) {
  picker->SetValue(Day(2025, 5, 10));
  window.show();
  QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 4, picker->height() / 2));
  QCalendarWidget* calendar = picker->calendarWidget();
  ASSERT_TRUE(calendar->isVisible());
  calendar->setCurrentPage(2025, 5);
  struct Case {
    QDate date;
    QString name;  // empty: no holiday
  };
  // April 29 and June 1 are the neighbouring months' days in the May grid. May 11 and June 1 are
  // Sundays without a holiday: their red comes from the weekday format, so they must have no date
  // format of their own.
  const Case cases[] = {
      {QDate(2025, 4, 29), u"昭和の日"_s},
      {QDate(2025, 5, 3), u"憲法記念日"_s},
      {QDate(2025, 5, 4), u"みどりの日"_s},
      {QDate(2025, 5, 5), u"こどもの日"_s},
      {QDate(2025, 5, 6), u"振替休日"_s},
      {QDate(2025, 5, 7), {}},
      {QDate(2025, 5, 11), {}},
      {QDate(2025, 6, 1), {}},
  };
  const auto check = [&](const QColor& red) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
      const QTextCharFormat format = calendar->dateTextFormat(c.date);
      if (c.name.isEmpty()) {
        EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush));
      } else {
        EXPECT_EQ(format.foreground().color(), red);
        EXPECT_EQ(format.toolTip(), c.name);
      }
    }
  };
  // The exact shade is not fixed here: it is read from one holiday, held to bounds that make it a
  // red, and then required of the other holidays.
  const QColor lightRed = calendar->dateTextFormat(QDate(2025, 5, 3)).foreground().color();
  EXPECT_GT(lightRed.red(), 150);
  EXPECT_LT(lightRed.green(), 60);
  check(lightRed);
  // Another month: its own holidays, the old ones cleared.
  calendar->setCurrentPage(2019, 5);
  const auto enthronement = HolidayOn({2019, 5, 1});
  ASSERT_TRUE(enthronement.has_value());
  EXPECT_EQ(calendar->dateTextFormat(QDate(2019, 5, 1)).toolTip(),
            platform::ToQ(HolidayText(*enthronement)));
  EXPECT_FALSE(
      calendar->dateTextFormat(QDate(2025, 5, 3)).hasProperty(QTextFormat::ForegroundBrush));
  // April 30, 2019 is a holiday only because it lies between two others, and it is in the grid of
  // May.
  EXPECT_TRUE(
      calendar->dateTextFormat(QDate(2019, 4, 30)).hasProperty(QTextFormat::ForegroundBrush));

  // On a dark palette, opened again: a light red, far from the dark ground.
  calendar->hide();
  QPalette dark = calendar->palette();
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  calendar->setPalette(dark);
  // The calendar is opened anew after the palette change, and its holiday colour must then suit
  // the new ground.
  QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 4, picker->height() / 2));
  calendar->setCurrentPage(2025, 5);
  const QColor darkRed = calendar->dateTextFormat(QDate(2025, 5, 3)).foreground().color();
  // 30 is the lightness of the dark ground set above, so the red needs a lightness over 130; the
  // next check keeps it from fading to near white.
  EXPECT_GT(darkRed.lightness() - 30, 100);
  EXPECT_GT(darkRed.red(), darkRed.green() + 80);
  check(darkRed);
}

// By keyboard: F4 and Alt+Down open the calendar, with its holidays marked.
TEST_F(PickerTest, KeysOpenTheCalendarWithItsHolidays) {
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_F4, Qt::KeyboardModifiers()},
        std::pair{Qt::Key_Down, Qt::KeyboardModifiers(Qt::AltModifier)}}) {
    picker->SetValue(Day(2025, 5, 10));
    window.show();
    picker->setFocus();
    QTest::keyClick(picker, key, modifiers);
    QCalendarWidget* calendar = picker->calendarWidget();
    EXPECT_TRUE(calendar->isVisible());
    // Down alone would step the current section, so an unchanged date shows that Alt+Down only
    // opened the calendar.
    EXPECT_EQ(picker->Value(), Day(2025, 5, 10)) << "the date stays";
    EXPECT_EQ(calendar->dateTextFormat(QDate(2025, 5, 5)).toolTip(), u"こどもの日"_s);
    // Closes the popup for the next pass, which would otherwise find the calendar already visible
    // whatever its key did.
    calendar->window()->hide();
  }
}

}  // namespace
}  // namespace nenrix::testing
