// The page 誕生年: between which dates a person of a given age was born,
// today or on a chosen date.
#include <QRadioButton>
#include <algorithm>

#include "platform/application.h"
#include "platform/strings.h"
#include "ui/main_window.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {
namespace {

// The stored value of DateTimePicker3: 2012-10-31 16:54:39.839.
constexpr TDateTime kRangePickerStored = 41213.7046277662;

}  // namespace
using platform::TDateTimePicker;
using platform::TEdit;
using platform::TLabel;
using platform::TRadioButton;
using platform::TTabSheet;

std::vector<QWidget*> MainWindow::BuildBirthRangePage(TTabSheet* page) {
  Label1 = new TLabel(u"Label1"_s, u"年齢から誕生年を計算します。"_s, page);
  Label1->setGeometry(12, 3, 156, 12);
  RadioButton1 = new TRadioButton(u"RadioButton1"_s, u"現在"_s, page);
  RadioButton1->setChecked(true);
  RadioButton1->setGeometry(20, 29, 73, 17);
  RadioButton2 = new TRadioButton(u"RadioButton2"_s, u"指定年月日"_s, page);
  RadioButton2->setGeometry(20, 52, 73, 17);
  DateTimePicker3 = new TDateTimePicker(u"DateTimePicker3"_s, kRangePickerStored, page);
  SetPixelFont(DateTimePicker3, 13);
  DateTimePicker3->setAccessibleName(u"指定年月日"_s);
  DateTimePicker3->setGeometry(99, 51, 140, 21);
  // With Qt's indicator "指定年月日" needs a few pixels more than its stored
  // width; it grows up to the picker beside it rather than lose its last character.
  RadioButton2->resize(std::clamp(RadioButton2->sizeHint().width(), RadioButton2->width(),
                                  DateTimePicker3->x() - RadioButton2->x()),
                       RadioButton2->height());
  Label13 = new TLabel(u"Label13"_s, u"に"_s, page);
  Label13->setGeometry(245, 55, 11, 12);
  Label13->setBuddy(DateTimePicker3);
  Label2 = new TLabel(u"Label2"_s, u"年齢:"_s, page);
  Label2->setGeometry(268, 22, 26, 12);
  Edit4 = new TEdit(u"Edit4"_s, page);
  Edit4->SetDigitsOnly(true);
  Edit4->setAccessibleName(u"年齢"_s);
  Edit4->setGeometry(268, 40, 57, 20);
  Label2->setBuddy(Edit4);
  Label4 = new TLabel(u"Label4"_s, u"歳"_s, page);
  Label4->setGeometry(331, 48, 12, 12);
  Label14 = new TLabel(u"Label14"_s, u"の人の誕生年を表示。"_s, page);
  Label14->setGeometry(216, 96, 114, 12);

  // A click and a screen reader's toggle both tick the button; either runs
  // the handler.
  QObject::connect(RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) platform::RunHandler([this] { RadioButton1Click(); });
  });
  QObject::connect(RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) platform::RunHandler([this] { RadioButton2Click(); });
  });
  return {Edit4, RadioButton1, RadioButton2, DateTimePicker3};
}

OkStep MainWindow::BirthRangeStep(const std::u16string& /*birthEntry*/) {
  const std::u16string ageText = platform::FromQ(Edit4->text());
  const RangeReference which =
      RadioButton1->isChecked() ? RangeReference::Today : RangeReference::ChosenDate;
  const TDateTime reference =
      which == RangeReference::Today ? TodayDate() : DateTimePicker3->Value();
  const BirthRange range = BirthDateRange(ageText, reference);
  return {false, [ageText, which, reference, range](const std::u16string&) {
            return BirthDateRangeResult(ageText, which, reference, range);
          }};
}

void MainWindow::RadioButton1Click() { Label14->SetCaption(u"の人の誕生年を表示。"_s); }
void MainWindow::RadioButton2Click() { Label14->SetCaption(u"だった人の誕生年を表示。"_s); }

}  // namespace nenrix::ui
