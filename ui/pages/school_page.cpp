#include "ui/pages/school_page.h"

#include "calc/pages.h"
#include "platform/application.h"
#include "platform/services.h"
#include "platform/strings.h"
#include "ui/birth_date_entry.h"
#include "ui/school_list_window.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {

SchoolPage::SchoolPage(const PageContext& context) : Page(context) {
  auto* hint = new platform::TLabel(
      u"Label12"_s, u"生年月日を入力し、下のボタンをクリックしてください。"_s, this);
  hint->SetWrapping(true);
  hint->setGeometry(12, 0, 267, 12);
  showList_ = new platform::TButton(u"Button4"_s, u"小・中・高校在籍年一覧を表示(&S)"_s, this);
  showList_->setGeometry(71, 21, 214, 25);
  platform::Connect(showList_, &QPushButton::clicked, this, [this] { ShowList(); });
}

std::vector<QWidget*> SchoolPage::FocusOrder() const { return {showList_}; }

// The list window shows before anything is computed. On a failure the cells
// computed so far get their new texts, the others keep their old ones (a
// school year's label comes before its dates, which may fail); the window
// hides once the warning has been acknowledged.
void SchoolPage::ShowList() {
  BirthDateEntry& birth = Context().birth;
  SchoolListWindow& list = Context().schoolList;
  birth.Normalize();
  QList<QStringList> rows;
  bool failed = false;
  try {
    list.ShowForm();
    const TDateTime entry = SchoolEntryDate(ReadDateText(birth.Text()));
    rows.append({platform::ToQ(SchoolHeaderGrade), platform::ToQ(SchoolHeaderPeriod)});
    for (int k = 1; k <= 12; ++k) {
      rows.append({platform::ToQ(SchoolGradeLabel(k))});
      rows.back().append(platform::ToQ(SchoolYearRow(entry, k).periodText));
    }
  } catch (const Failure&) {
    failed = true;
  }
  list.ShowRows(rows);
  if (failed) {
    platform::TheServices().WarningBox(platform::ToQ(kCannotComputeText));
    list.HideForm();
  }
}

}  // namespace nenrix::ui
