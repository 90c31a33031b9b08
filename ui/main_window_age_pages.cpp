// The pages 現在, あのとき and ○歳: the age today, the age at a chosen date,
// and the year and month at a given age.
#include "platform/services.h"
#include "platform/strings.h"
#include "ui/main_window.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {

using platform::FromQ;
using platform::TDateTimePicker;
using platform::TEdit;
using platform::TLabel;
using platform::TTabSheet;

std::vector<QWidget*> MainWindow::BuildAgeNowPage(TTabSheet* page) {
  // The page takes no input beyond the birth-date box, so this label is its only control and the
  // focus list stays empty.
  Label3 =
      new TLabel(u"Label3"_s, u"現在の年齢を表示するには「OK」をクリックしてください。"_s, page);
  Label3->setGeometry(8, 3, 280, 12);
  return {};
}

std::vector<QWidget*> MainWindow::BuildAgeThenPage(TTabSheet* page) {
  Label5 = new TLabel(u"Label5"_s, u"指定した時点での年齡を計算します。"_s, page);
  Label5->setGeometry(8, 0, 189, 12);
  DateTimePicker2 = new TDateTimePicker(u"DateTimePicker2"_s, kBirthPickerStored, page);
  SetPixelFont(DateTimePicker2, 16);
  DateTimePicker2->setAccessibleName(u"年齢を求める日付"_s);
  DateTimePicker2->setGeometry(17, 18, 164, 24);
  // Dates count in days, so with a window made on 10 May the picker's limit is 10 May and its
  // first date 9 May.
  DateTimePicker2->SetMaxDate(startDate_);
  DateTimePicker2->SetDateKeepingTime(startDate_ - 1);
  Label8 = new TLabel(u"Label8"_s, u"時点での年齢を求める"_s, page);
  Label8->setGeometry(187, 24, 115, 12);
  Label8->setBuddy(DateTimePicker2);
  return {DateTimePicker2};
}

std::vector<QWidget*> MainWindow::BuildYearAtAgePage(TTabSheet* page) {
  Label9 = new TLabel(u"Label9"_s, u"指定した年齡のとき、何年何月だったかを計算します。"_s, page);
  Label9->setGeometry(11, 0, 273, 12);
  Edit1 = new TEdit(u"Edit1"_s, page);
  Edit1->SetDigitsOnly(true);
  Edit1->setAccessibleName(u"年齢（歳）"_s);
  Edit1->setGeometry(20, 18, 52, 20);
  Label10 = new TLabel(u"Label10"_s, u"歳"_s, page);
  Label10->setGeometry(78, 24, 12, 12);
  Label10->setBuddy(Edit1);
  Edit2 = new TEdit(u"Edit2"_s, page);
  Edit2->SetDigitsOnly(true);
  Edit2->setAccessibleName(u"年齢（ヶ月）"_s);
  Edit2->setGeometry(101, 18, 55, 20);
  Label11 = new TLabel(u"Label11"_s, u"ヶ月時点での年月を求める"_s, page);
  Label11->setGeometry(162, 24, 136, 12);
  Label11->setBuddy(Edit2);
  return {Edit2, Edit1};  // the months box comes first
}

// The age is worked out here, ahead of the text, so a birth entry that fails to compute does so
// before there is an answer to show. The lambda holds a copy of the age because it runs after this
// function has returned.
OkStep MainWindow::AgeNowStep(const std::u16string& birthEntry) {
  const Age age = CurrentAge(birthEntry, TodayDate());
  return {false, [age](const std::u16string& birth) { return CurrentAgeResult(birth, age); }};
}

OkStep MainWindow::AgeThenStep(const std::u16string& birthEntry) {
  // Read once and captured, so the age and the text built later speak of the same date.
  const TDateTime reference = DateTimePicker2->Value();
  const Age age = AgeAtDate(birthEntry, reference);
  return {false, [age, reference](const std::u16string& birth) {
            return AgeAtDateResult(birth, reference, age);
          }};
}

// An empty months box counts as 0 and shows it; an empty years box ends
// "OK" with a warning of its own.
OkStep MainWindow::YearAtAgeStep(const std::u16string& birthEntry) {
  // Filled in before the years box is checked, so the 0 stays in the box even when the missing
  // years end the step.
  if (Edit2->text().isEmpty()) Edit2->setText(u"0"_s);
  if (Edit1->text().isEmpty()) {
    // Written with the variant 齡.
    platform::TheServices().WarningBox(u"年齡が入力されていません。"_s);
    // The answer is an empty function here, and calling it would throw, so `stopped` has to be
    // tested first.
    return {true, {}};
  }
  // Both boxes are read after the fill-in: 20 years with an empty months box gives "20" and "0".
  // The texts themselves are captured, so the answer is built from the same input as the target
  // date.
  const std::u16string years = FromQ(Edit1->text());
  const std::u16string months = FromQ(Edit2->text());
  const TDateTime target = YearMonthAtAge(birthEntry, years, months);
  return {false, [years, months, target](const std::u16string& birth) {
            return YearMonthAtAgeResult(birth, years, months, target);
          }};
}

}  // namespace nenrix::ui
