// The date picker: a TDateTime value with a time of day, shown as the
// Japanese long date with a drop-down calendar.
#pragma once

#include <QDateTimeEdit>
#include <optional>

#include "calc/nenrix_calc.h"

namespace nenrix::platform {

class TDateTimePicker : public QDateTimeEdit {
  Q_OBJECT
 public:
  TDateTimePicker(const QString& objectName, TDateTime initial, QWidget* parent);

  // The whole value, date and time of day.
  TDateTime Value() const;
  // Replaces date and time of day. Throws Failure
  // "カレンダーに日付または時刻を設定できません" when the value lies outside the
  // picker's range; the picker is then unchanged.
  void SetValue(TDateTime value);
  // Replaces only the date; the time of day stays.
  void SetDateKeepingTime(TDateTime date);
  // The latest selectable date (a whole day).
  void SetMaxDate(TDateTime date);
  std::optional<TDateTime> MaxDate() const;
  // A text typed into the picker that it cannot take as digits (昭和55年,
  // 1980/5/3) is handed on whole, with the digits typed just before it, by
  // TextTyped; the picker goes back to the value it had before them. Off
  // until asked for.
  void SetTakesOnlyDigits(bool on) { handsOnText_ = on; }

 signals:
  // The user changed the value (typing, arrow keys, calendar); never emitted
  // for the program's own changes.
  void Change();
  // A text handed on (SetTakesOnlyDigits).
  void TextTyped(const QString& text);

 protected:
  // Tab leaves the picker (Qt would step through the year, month and day).
  bool focusNextPrevChild(bool next) override;
  // Left and right choose the year, month or day; up and down change it.
  // Eight digits typed in a row are a whole date (YYYYMMDD); full-width
  // digits count as ASCII ones.
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // An input method's text: digits as typed digits, anything else handed on.
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void OnDateChanged(QDate date);
  // Shows the date part of value_ without reporting a change.
  void ShowValue();

  TDateTime value_ = 0;
  bool hasMaxDate_ = false;
  bool programChange_ = false;
  QString typedDigits_;  // the digits typed in a row, up to eight
  // Handing on text that is no digits; the digits typed in a row since the
  // last other key, whole, and the value before the first of them.
  bool handsOnText_ = false;
  QString typedRun_;
  std::optional<TDateTime> beforeRun_;
  void HandOn(const QString& text);
  // Makes the drop-down calendar Japanese before it first opens (Qt makes
  // the calendar only then, and making it at start would cost the window
  // half its start-up time), and marks the holidays each time it opens.
  void PrepareCalendar();
  bool calendarPrepared_ = false;
};

}  // namespace nenrix::platform
