/*
 * Asks for an age in years and months and, on OK, hands both boxes and the birth entry to the
 * calculation, whose outcome goes straight to ShowResult().
 */
#include "ui/pages/year_at_age_page.h"

#include "platform/strings.h"
#include "ui/birth_date_entry.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {

YearAtAgePage::YearAtAgePage(const PageContext& context) : Page(context) {
  auto* intro = new platform::TLabel(u"Label9"_s,
                                     u"指定した年齡のとき、何年何月だったかを計算します。"_s, this);
  intro->setGeometry(11, 0, 273, 12);
  years_ = new platform::TEdit(u"Edit1"_s, this);
  years_->SetDigitsOnly(true);
  years_->setAccessibleName(u"年齢（歳）"_s);
  years_->setGeometry(20, 18, 52, 20);
  auto* yearsUnit = new platform::TLabel(u"Label10"_s, u"歳"_s, this);
  yearsUnit->setGeometry(78, 24, 12, 12);
  yearsUnit->setBuddy(years_);
  months_ = new platform::TEdit(u"Edit2"_s, this);
  months_->SetDigitsOnly(true);
  months_->setAccessibleName(u"年齢（ヶ月）"_s);
  months_->setGeometry(101, 18, 55, 20);
  auto* sentence = new platform::TLabel(u"Label11"_s, u"ヶ月時点での年月を求める"_s, this);
  sentence->setGeometry(162, 24, 136, 12);
  sentence->setBuddy(months_);
}

// The months box comes first.
std::vector<QWidget*> YearAtAgePage::FocusOrder() const { return {months_, years_}; }
// Input starts in the years box although FocusOrder() puts the months box first, so the two must
// be changed separately.
QWidget* YearAtAgePage::FirstInput() const { return years_; }

// The months box first shows what it counts as.
void YearAtAgePage::Ok() {
  // Has to run before the request is built, which reads the box again: an empty box turns into "0"
  // here, and that "0" is what gets computed.
  months_->setText(platform::ToQ(MonthsBoxText(platform::FromQ(months_->text()))));
  ShowResult(nenrix::YearMonthAtAgePage({Context().birth.Entry(), platform::FromQ(years_->text()),
                                         platform::FromQ(months_->text())}));
}

}  // namespace nenrix::ui
