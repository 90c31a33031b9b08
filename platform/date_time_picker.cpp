// The picker keeps its own TDateTime: QDateTimeEdit shows and edits only its
// date, so the time of day is carried through every change of the date and
// only SetValue replaces it.
#include "platform/date_time_picker.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <cmath>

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

void TDateTimePicker::keyPressEvent(QKeyEvent* event) {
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
