/*
 * Turns OK into a query for the age today: the birth entry and today's date go in, ShowResult
 * takes the outcome.
 */
#include "ui/pages/age_now_page.h"

#include "platform/controls.h"
#include "ui/birth_date_entry.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {

AgeNowPage::AgeNowPage(const PageContext& context) : Page(context) {
  auto* hint = new platform::TLabel(
      u"Label3"_s, u"現在の年齢を表示するには「OK」をクリックしてください。"_s, this);
  hint->setGeometry(8, 3, 280, 12);
}

// The qualified name is needed: plain AgeNowPage would mean this class here.
void AgeNowPage::Ok() { ShowResult(nenrix::AgeNowPage({Context().birth.Entry(), TodayDate()})); }

}  // namespace nenrix::ui
