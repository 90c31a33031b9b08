#include "ui/pages/school_page.h"

#include "platform/application.h"
#include "platform/strings.h"
#include "ui/birth_date_entry.h"
#include "ui/outcome_view.h"
#include "ui/school_list_window.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {

SchoolPage::SchoolPage(const PageContext& context) : Page(context) {
  auto* hint = new platform::TLabel(
      u"Label12"_s, u"生年月日を入力し、下のボタンをクリックしてください。"_s, this);
  hint->SetWrapping(true);
  hint->SetKeepingPhrases(true);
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
  list.ShowForm();
  const SchoolYears years = SchoolYearsPage(birth.Entry());
  QList<QStringList> rows;
  for (const SchoolListRow& row : years.rows) {
    rows.append({platform::ToQ(row.grade)});
    if (row.period) rows.back().append(platform::ToQ(*row.period));
  }
  list.ShowRows(rows);
  if (years.warning) {
    ShowWarning(*years.warning, window());
    list.HideForm();
  }
}

}  // namespace nenrix::ui
