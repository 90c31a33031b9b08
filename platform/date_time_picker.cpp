// The picker keeps its own TDateTime: QDateTimeEdit shows and edits only its
// date, so the time of day is carried through every change of the date and
// only SetValue replaces it.
#include "platform/date_time_picker.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "calc/holidays.h"
#include "platform/strings.h"

using namespace Qt::StringLiterals;

namespace nenrix::platform {
namespace {

// Serial day 0 of TDateTime is 1899-12-30.
const qint64 kSerialZeroJulianDay = QDate(1899, 12, 30).toJulianDay();
// The earliest date QDateTimeEdit accepts.
const QDate kEarliestDate(100, 1, 1);
const QDate kLatestDate(9999, 12, 31);

// The day of a value: its integer part (towards zero, as TDateTime counts
// days before 1899-12-30 as negative numbers with a positive time of day).
qint64 DaySerial(TDateTime value) { return static_cast<qint64>(std::trunc(value)); }
double TimeOfDay(TDateTime value) { return std::fabs(value - std::trunc(value)); }

QDate DateOf(TDateTime value) {
  return QDate::fromJulianDay(kSerialZeroJulianDay + DaySerial(value));
}
TDateTime SerialOf(QDate date) {
  return static_cast<TDateTime>(date.toJulianDay() - kSerialZeroJulianDay);
}
TDateTime WithTimeOfDay(QDate date, double timeOfDay) {
  const TDateTime day = SerialOf(date);
  return day < 0 ? day - timeOfDay : day + timeOfDay;
}

// Days within the range QDate can hold.
bool Representable(TDateTime value) { return std::isfinite(value) && std::fabs(value) < 1e9; }

[[noreturn]] void RefuseValue() { throw Failure(u"カレンダーに日付または時刻を設定できません"); }

// The drop-down calendar as a Japanese calendar: the year before the month
// in its header (2026年 12月), Sunday in red and Saturday in blue.
void MakeJapaneseCalendar(QCalendarWidget* calendar) {
  calendar->setFirstDayOfWeek(Qt::Sunday);
  QTextCharFormat sunday = calendar->weekdayTextFormat(Qt::Sunday);
  sunday.setForeground(QColor(Qt::red));
  calendar->setWeekdayTextFormat(Qt::Sunday, sunday);
  QTextCharFormat saturday = calendar->weekdayTextFormat(Qt::Saturday);
  saturday.setForeground(QColor(Qt::blue));
  calendar->setWeekdayTextFormat(Qt::Saturday, saturday);
  // The year button shows the year box's text, suffix included.
  if (auto* yearBox = calendar->findChild<QSpinBox*>(u"qt_calendar_yearedit"_s)) {
    yearBox->setSuffix(u"年"_s);
    // The header takes the new text at its next change of page.
    const int year = calendar->yearShown();
    const int month = calendar->monthShown();
    calendar->showNextMonth();
    calendar->setCurrentPage(year, month);
  }
  auto* bar = calendar->findChild<QWidget*>(u"qt_calendar_navigationbar"_s);
  auto* month = calendar->findChild<QToolButton*>(u"qt_calendar_monthbutton"_s);
  auto* layout = bar ? qobject_cast<QHBoxLayout*>(bar->layout()) : nullptr;
  if (layout && month) {
    const int at = layout->indexOf(month);
    // After the year's button and its edit box, whichever comes last.
    int year = -1;
    for (const auto& name : {u"qt_calendar_yearbutton"_s, u"qt_calendar_yearedit"_s}) {
      if (auto* part = calendar->findChild<QWidget*>(name))
        year = std::max(year, layout->indexOf(part));
    }
    if (at >= 0 && year > at) {
      layout->removeWidget(month);
      layout->insertWidget(year, month);  // `year` moved up by one with the removal
    }
  }
}

// National holidays in red, as Japanese calendars print them: a deep red on
// a light calendar, a light one on a dark calendar, so that either reads.
QColor HolidayColour(const QPalette& palette) {
  return palette.color(QPalette::Base).lightness() < 128 ? QColor(255, 128, 128)
                                                         : QColor(204, 0, 0);
}

// Marks the holidays of the month shown and of the days of its neighbours
// that the grid shows too, each with its name as the day's tool tip.
void MarkHolidays(QCalendarWidget* calendar) {
  calendar->setDateTextFormat(QDate(), QTextCharFormat());  // clears every day's format
  const QDate shown(calendar->yearShown(), calendar->monthShown(), 1);
  if (!shown.isValid()) return;
  const QColor colour = HolidayColour(calendar->palette());
  for (int offset = -1; offset <= 1; ++offset) {
    const QDate month = shown.addMonths(offset);
    if (!month.isValid()) continue;
    for (const Holiday& holiday : HolidaysOf(month.year())) {
      if (holiday.date.month != month.month()) continue;
      QTextCharFormat format;
      format.setForeground(colour);
      format.setToolTip(ToQ(HolidayText(holiday.info)));
      calendar->setDateTextFormat(QDate(holiday.date.year, holiday.date.month, holiday.date.day),
                                  format);
    }
  }
}

// The digit a key types, full-width ones as ASCII; nothing for other keys.
std::optional<QChar> TypedDigit(const QKeyEvent* event) {
  if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return std::nullopt;
  const QString text = event->text();
  if (text.size() != 1) return std::nullopt;
  const char16_t c = text.front().unicode();
  if (c >= u'0' && c <= u'9') return QChar(c);
  if (c >= u'０' && c <= u'９') return QChar(char16_t(c - u'０' + u'0'));
  return std::nullopt;
}

}  // namespace

TDateTimePicker::TDateTimePicker(const QString& objectName, TDateTime initial, QWidget* parent)
    : QDateTimeEdit(parent), value_(initial) {
  setObjectName(objectName);
  setTimeSpec(Qt::UTC);  // no local-time gaps at midnight
  setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
  setDisplayFormat(u"yyyy年M月d日"_s);
  setCalendarPopup(true);
  setDateRange(kEarliestDate, kLatestDate);
  ShowValue();
  connect(this, &QDateTimeEdit::dateChanged, this, &TDateTimePicker::OnDateChanged);
}

TDateTime TDateTimePicker::Value() const { return value_; }

void TDateTimePicker::SetValue(TDateTime value) {
  if (!Representable(value)) RefuseValue();
  const QDate date = DateOf(value);
  if (date < minimumDate() || date > maximumDate()) RefuseValue();
  value_ = value;
  ShowValue();
}

void TDateTimePicker::SetDateKeepingTime(TDateTime date) {
  if (!Representable(date)) RefuseValue();
  SetValue(WithTimeOfDay(DateOf(date), TimeOfDay(value_)));
}

void TDateTimePicker::SetMaxDate(TDateTime date) {
  if (!Representable(date)) RefuseValue();
  const QDate latest = DateOf(date);
  if (latest < minimumDate() || latest > kLatestDate) RefuseValue();
  hasMaxDate_ = true;
  programChange_ = true;
  setMaximumDate(latest);
  programChange_ = false;
  // A value past the new limit is pulled back to it, keeping its time of day.
  if (DateOf(value_) > latest) value_ = WithTimeOfDay(latest, TimeOfDay(value_));
}

std::optional<TDateTime> TDateTimePicker::MaxDate() const {
  if (!hasMaxDate_) return std::nullopt;
  return SerialOf(maximumDate());
}

bool TDateTimePicker::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

void TDateTimePicker::PrepareCalendar() {
  QCalendarWidget* calendar = calendarWidget();
  if (!calendarPrepared_) {
    calendarPrepared_ = true;
    MakeJapaneseCalendar(calendar);
    connect(calendar, &QCalendarWidget::currentPageChanged, calendar,
            [calendar] { MarkHolidays(calendar); });
  }
  // Each time it opens: the palette may have changed since.
  MarkHolidays(calendar);
}

void TDateTimePicker::mousePressEvent(QMouseEvent* event) {
  // A press on the arrow opens the calendar.
  PrepareCalendar();
  QDateTimeEdit::mousePressEvent(event);
}

void TDateTimePicker::keyPressEvent(QKeyEvent* event) {
  // F4, Alt+Down and Alt+Up open the calendar, as a press on its arrow does
  // (Qt's picker opens it only for the mouse, and steps the date on Alt+Down).
  if (event->key() == Qt::Key_F4 || ((event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) &&
                                     (event->modifiers() & Qt::AltModifier))) {
    PrepareCalendar();
    const QPointF arrow(width() - 4, height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QDateTimeEdit::mousePressEvent(&press);
    QMouseEvent release(QEvent::MouseButtonRelease, arrow, mapToGlobal(arrow), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QDateTimeEdit::mouseReleaseEvent(&release);
    event->accept();
    return;
  }
  const std::optional<QChar> digit = TypedDigit(event);
  if (handsOnText_ && !digit && !event->text().isEmpty() && event->text().front().isPrint() &&
      !event->text().front().isSpace() &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    HandOn(event->text());
    event->accept();
    return;
  }
  if (digit) {
    if (typedRun_.isEmpty()) beforeRun_ = value_;
    typedRun_ += *digit;
  } else {
    typedRun_.clear();
    beforeRun_.reset();
  }
  if (!digit) {
    typedDigits_.clear();
  } else {
    typedDigits_ = (typedDigits_ + *digit).right(8);
    if (typedDigits_.size() == 8) {
      const QDate date(typedDigits_.left(4).toInt(), typedDigits_.mid(4, 2).toInt(),
                       typedDigits_.right(2).toInt());
      if (date.isValid() && date >= minimumDate() && date <= maximumDate()) {
        typedDigits_.clear();
        setDate(date);  // reported as the user's change
        setCurrentSection(QDateTimeEdit::DaySection);
        event->accept();
        return;
      }
    }
    if (*digit != event->text().front()) {
      // A full-width digit goes on as its ASCII key.
      QKeyEvent ascii(event->type(), Qt::Key_0 + digit->digitValue(), event->modifiers(),
                      QString(*digit), event->isAutoRepeat(), 1);
      QDateTimeEdit::keyPressEvent(&ascii);
      event->setAccepted(ascii.isAccepted());
      return;
    }
  }
  const bool left = event->key() == Qt::Key_Left;
  if ((left || event->key() == Qt::Key_Right) && event->modifiers() == Qt::NoModifier) {
    const int section = currentSectionIndex() + (left ? -1 : 1);
    if (section >= 0 && section < sectionCount()) {
      setCurrentSectionIndex(section);
      // Select the section's text, as the arrow keys then act on it.
      setSelectedSection(currentSection());
    }
    event->accept();
    return;
  }
  QDateTimeEdit::keyPressEvent(event);
}

void TDateTimePicker::HandOn(const QString& text) {
  const QString whole = typedRun_ + text;
  if (beforeRun_) {
    value_ = *beforeRun_;
    ShowValue();
  }
  typedRun_.clear();
  beforeRun_.reset();
  typedDigits_.clear();
  emit TextTyped(whole);
}

bool TDateTimePicker::event(QEvent* event) {
  if (event->type() == QEvent::InputMethod && handsOnText_) {
    const QString text = static_cast<QInputMethodEvent*>(event)->commitString();
    const bool digits = std::all_of(text.begin(), text.end(), [](QChar c) {
      return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９');
    });
    if (!text.isEmpty() && !digits) {
      HandOn(text);
      event->accept();
      return true;
    }
  }
  return QDateTimeEdit::event(event);
}

void TDateTimePicker::focusOutEvent(QFocusEvent* event) {
  typedRun_.clear();
  beforeRun_.reset();
  typedDigits_.clear();
  QDateTimeEdit::focusOutEvent(event);
}

void TDateTimePicker::OnDateChanged(QDate date) {
  if (programChange_ || !date.isValid()) return;
  value_ = WithTimeOfDay(date, TimeOfDay(value_));
  emit Change();
}

void TDateTimePicker::ShowValue() {
  programChange_ = true;
  setDate(DateOf(value_));
  programChange_ = false;
}

}  // namespace nenrix::platform
