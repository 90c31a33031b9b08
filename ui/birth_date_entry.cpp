#include "ui/birth_date_entry.h"

#include <QPalette>
#include <cmath>

#include "calc/core.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/date_time_picker.h"
#include "platform/strings.h"
#include "ui/era_panel.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {

// Compared by value with the box's text, so typing exactly this string also counts as no entry.
const QString EntryExampleText = u"入力例：2012年10月1日 または 2012/10/1"_s;

namespace {

using platform::FromQ;
using platform::ToQ;

// Also serves as a mark: Recolour takes a box in this colour to be still showing the example.
const QColor kExampleTextColor(128, 128, 128);
// The box's font, and the smaller one of its example text, which then shows
// whole in the box.
constexpr int kBoxPixels = 16;
constexpr int kExamplePixels = 12;

// The stored value of DateTimePicker1: 2012-09-06 22:55:11.988.
constexpr TDateTime kBirthPickerStored = 41158.95499986111;

}  // namespace

BirthDateEntry::BirthDateEntry(QWidget* window) : QObject(window), window_(window) {
  picker_ = new platform::TDateTimePicker(u"DateTimePicker1"_s, kBirthPickerStored, window);
  platform::SetPixelFont(picker_, 16);
  picker_->setToolTip(u"↑↓で値の増減、←→で年・月・日の選択"_s);
  picker_->setAccessibleName(u"生年月日"_s);
  picker_->setGeometry(63, 12, 164, 24);

  box_ = new platform::TEdit(u"Edit3"_s, window);
  box_->setText(EntryExampleText);
  ShowExampleFont(true);
  box_->setCursorPosition(0);  // the text is wider than the box: show its start
  box_->SetTextColor(kExampleTextColor);
  box_->setAccessibleName(u"生年月日（直接入力）"_s);
  box_->setGeometry(300, 12, 301, 24);

  eraButton_ = new platform::TButton(u"Button3"_s, u"和暦→西暦 ▼"_s, window);
  eraButton_->setGeometry(63, 39, 90, 22);

  eraPanel_ = new EraPanel(*this, window);

  platform::Connect(box_, &platform::TEdit::Enter, this, [this] { BoxEnter(); });
  // On leaving the box and on Enter.
  platform::Connect(box_, &QLineEdit::editingFinished, this, [this] { FollowBox(); });
  platform::Connect(box_, &QLineEdit::textChanged, this,
                    [this] { ShowExampleFont(box_->text() == EntryExampleText); });
  platform::Connect(picker_, &platform::TDateTimePicker::Change, this, [this] {
    pickerSet_ = true;
    WritePickerDate();
  });
  platform::Connect(eraButton_, &QPushButton::clicked, this, [this] { EraButtonClick(); });
  // A date typed into the picker in a form it cannot take (昭和55年5月3日)
  // goes whole into the box, where typing goes on; the pages read it there.
  picker_->SetTakesOnlyDigits(true);
  QObject::connect(picker_, &platform::TDateTimePicker::TextTyped, this,
                   [this](const QString& text) {
                     platform::RunHandler([this, &text] {
                       box_->setFocus(Qt::OtherFocusReason);
                       box_->SetTextColor(window_->palette().color(QPalette::ButtonText));
                       box_->setText(text);
                     });
                   });
}

void BirthDateEntry::ShowToday(TDateTime today) {
  picker_->SetMaxDate(today + 1);
  picker_->SetDateKeepingTime(today);
  shownToday_ = today;
}

// A day set by the program for the user (the era panel's) counts as theirs:
// the picker moves only while it still shows the day put there.
void BirthDateEntry::FollowToday(TDateTime today) {
  picker_->SetMaxDate(today + 1);
  if (pickerSet_ || std::floor(picker_->Value()) != shownToday_) return;
  picker_->SetDateKeepingTime(today);
  shownToday_ = today;
}

void BirthDateEntry::BoxEnter() {
  if (box_->text() != EntryExampleText) return;
  // The grey goes before the typing starts, so what is entered appears in the normal colour.
  box_->SetTextColor(window_->palette().color(QPalette::ButtonText));
  box_->clear();
}

void BirthDateEntry::ShowExampleFont(bool example) {
  // textChanged calls this at each keystroke; the font is set only when its size really changes.
  if (box_->font().pixelSize() != (example ? kExamplePixels : kBoxPixels)) {
    platform::SetPixelFont(box_, example ? kExamplePixels : kBoxPixels);
  }
}

void BirthDateEntry::FollowBox() {
  if (IsBlank()) return;
  const std::u16string effective = EffectiveBirthText(Entry());
  TDateTime date = 0;
  try {
    date = ReadDateText(effective);
  } catch (const std::exception&) {
    return;  // no date: the pages say so when they read it
  }
  if (effective != Text()) box_->setText(ToQ(effective));
  try {
    picker_->SetDateKeepingTime(date);
    pickerSet_ = true;
  } catch (const std::exception&) {
    // Beyond the picker's days (after tomorrow): the picker keeps its day.
  }
}

void BirthDateEntry::WritePickerDate() {
  // The box may still show the grey example, which no BoxEnter has cleared.
  box_->SetTextColor(window_->palette().color(QPalette::ButtonText));
  box_->setText(ToQ(FormatDate(DayPattern, picker_->Value())));
}

bool BirthDateEntry::IsBlank() const {
  // Spaces alone are not blank: they go on to FollowBox as a text to read.
  const QString text = box_->text();
  return text == EntryExampleText || text.isEmpty();
}

void BirthDateEntry::Normalize() {
  if (IsBlank()) {
    WritePickerDate();
  } else {
    FollowBox();
  }
}

std::u16string BirthDateEntry::Text() const { return FromQ(box_->text()); }

BirthEntry BirthDateEntry::Entry() const {
  return BirthEntry{IsBlank() ? std::u16string() : Text(), picker_->Value(), TodayDate()};
}

void BirthDateEntry::Recolour(const QPalette& palette) {
  if (box_->TextColor() != kExampleTextColor) {
    box_->SetTextColor(palette.color(QPalette::ButtonText));
  }
}

// The panel opens just below the right end of Button3.
void BirthDateEntry::EraButtonClick() {
  if (eraPanel_->isHidden()) {
    // With the button at (63, 39) and 90 x 22 in size, the panel opens at (153, 61).
    eraPanel_->move(eraButton_->x() + eraButton_->width(), eraButton_->y() + eraButton_->height());
    eraPanel_->show();
    eraPanel_->raise();
    eraPanel_->FocusYear();
  } else {
    eraPanel_->hide();
  }
}

}  // namespace nenrix::ui
