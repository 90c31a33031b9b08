/*
 * Lets the user pick a day and gets the age on that day for the main window's "OK". The
 * constructor takes the picker's limit and first date from the day in the context, and FollowToday
 * later renews both from the new day. Ok passes the birth entry and the picker's value to the
 * calculation, and the base class shows the outcome.
 */
#include "ui/pages/age_on_date_page.h"

#include "ui/birth_date_entry.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {
namespace {

// The stored value of DateTimePicker2: 2012-09-06 22:55:11.988.
constexpr TDateTime kReferencePickerStored = 41158.95499986111;

}  // namespace

AgeOnDatePage::AgeOnDatePage(const PageContext& context) : Page(context) {
  auto* intro = new platform::TLabel(u"Label5"_s, u"指定した時点での年齡を計算します。"_s, this);
  intro->setGeometry(8, 0, 189, 12);
  referenceDate_ =
      new platform::TDateTimePicker(u"DateTimePicker2"_s, kReferencePickerStored, this);
  platform::SetPixelFont(referenceDate_, 16);
  referenceDate_->setAccessibleName(u"年齢を求める日付"_s);
  referenceDate_->setGeometry(17, 18, 164, 24);
  // Up to the day the main window was made, the day before it to start with.
  referenceDate_->SetMaxDate(context.startDate);
  referenceDate_->SetDateKeepingTime(AgeThenStartDate(context.startDate));
  // Connected after the start date is set, so that setting cannot count as a change by the user.
  QObject::connect(referenceDate_, &platform::TDateTimePicker::Change, this,
                   [this] { touched_ = true; });
  auto* sentence = new platform::TLabel(u"Label8"_s, u"時点での年齢を求める"_s, this);
  sentence->setGeometry(187, 24, 115, 12);
  sentence->setBuddy(referenceDate_);
}

std::vector<QWidget*> AgeOnDatePage::FocusOrder() const { return {referenceDate_}; }

void AgeOnDatePage::FollowToday(TDateTime today) {
  // The limit moves first: if several days have passed, say from the 10th to the 14th, the new
  // start date lies beyond the old limit.
  referenceDate_->SetMaxDate(today);
  if (!touched_) referenceDate_->SetDateKeepingTime(AgeThenStartDate(today));
}

void AgeOnDatePage::Ok() {
  ShowResult(nenrix::AgeThenPage({Context().birth.Entry(), referenceDate_->Value()}));
}

}  // namespace nenrix::ui
