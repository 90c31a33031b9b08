/*
 * Builds the form that asks for an age and a reference, today or a picked date, and hands both to
 * the calculation that tells between which dates such a person was born. The constructor places
 * the controls at fixed pixels and ties the two radio buttons to the closing words of the
 * sentence. Ok() gathers the controls into one request, and the page object made from it goes to
 * ShowResult.
 */
#include "ui/pages/birth_range_page.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/strings.h"
#include "ui/birth_date_entry.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {
namespace {

// The stored value of DateTimePicker3: 2012-10-31 16:54:39.839.
constexpr TDateTime kRangePickerStored = 41213.7046277662;

}  // namespace

using platform::TLabel;

BirthRangePage::BirthRangePage(const PageContext& context) : Page(context) {
  auto* intro = new TLabel(u"Label1"_s, u"年齢から誕生年を計算します。"_s, this);
  intro->setGeometry(12, 3, 156, 12);
  today_ = new platform::TRadioButton(u"RadioButton1"_s, u"現在"_s, this);
  // Ticked before the toggled handlers are connected, so none of them runs; Label14 gets the
  // matching words when it is made below.
  today_->setChecked(true);
  today_->setGeometry(20, 29, 73, 17);
  chosenDate_ = new platform::TRadioButton(u"RadioButton2"_s, u"指定年月日"_s, this);
  chosenDate_->setGeometry(20, 52, 73, 17);
  reference_ = new platform::TDateTimePicker(u"DateTimePicker3"_s, kRangePickerStored, this);
  platform::SetPixelFont(reference_, 13);
  reference_->setAccessibleName(u"指定年月日"_s);
  // The x of 99 also bounds the radio button to the left: 99 - 20 leaves 79 pixels, so its width
  // ends between 73 and 79. Both positions must be set before the resize.
  reference_->setGeometry(99, 51, 140, 21);
  // With Qt's indicator "指定年月日" needs a few pixels more than its stored
  // width; it grows up to the picker beside it rather than lose its last character.
  chosenDate_->resize(std::clamp(chosenDate_->sizeHint().width(), chosenDate_->width(),
                                 reference_->x() - chosenDate_->x()),
                      chosenDate_->height());
  auto* on = new TLabel(u"Label13"_s, u"に"_s, this);
  on->setGeometry(245, 55, 11, 12);
  on->setBuddy(reference_);
  auto* ageLabel = new TLabel(u"Label2"_s, u"年齢:"_s, this);
  ageLabel->setGeometry(268, 22, 26, 12);
  age_ = new platform::TEdit(u"Edit4"_s, this);
  age_->SetDigitsOnly(true);
  age_->setAccessibleName(u"年齢"_s);
  age_->setGeometry(268, 40, 57, 20);
  ageLabel->setBuddy(age_);
  auto* unit = new TLabel(u"Label4"_s, u"歳"_s, this);
  unit->setGeometry(331, 48, 12, 12);
  sentenceEnd_ = new TLabel(u"Label14"_s, platform::ToQ(kRangeSentenceToday), this);
  sentenceEnd_->setGeometry(216, 96, 114, 12);

  // A click and a screen reader's toggle both tick the button; the sentence
  // then ends as the reference reads.
  QObject::connect(today_, &QRadioButton::toggled, this, [this](bool checked) {
    // toggled also fires for the button that loses its tick; without this test the caption would
    // depend on which signal came last.
    if (checked)
      platform::RunHandler(
          [this] { sentenceEnd_->SetCaption(platform::ToQ(kRangeSentenceToday)); });
  });
  QObject::connect(chosenDate_, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) {
      platform::RunHandler(
          [this] { sentenceEnd_->SetCaption(platform::ToQ(kRangeSentenceChosen)); });
    }
  });
}

std::vector<QWidget*> BirthRangePage::FocusOrder() const {
  // The age comes first, although its box is made after the radio buttons.
  return {age_, today_, chosenDate_, reference_};
}

void BirthRangePage::Ok() {
  BirthYearRangeRequest request;
  request.birth = Context().birth.Entry();
  request.ageText = platform::FromQ(age_->text());
  // Both dates go into the request; this field tells which one counts.
  request.which = today_->isChecked() ? RangeReference::Today : RangeReference::ChosenDate;
  request.today = TodayDate();
  request.chosen = reference_->Value();
  ShowResult(BirthYearRangePage(request));
}

}  // namespace nenrix::ui
