// The page 在籍年: the school years of the birth date, listed in the school
// list window.
#include "calc/nenrix_calc.h"
#include "platform/application.h"
#include "platform/strings.h"
#include "ui/main_window.h"
#include "ui/school_list_window.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {
using platform::TButton;
using platform::TLabel;
using platform::TTabSheet;

std::vector<QWidget*> MainWindow::BuildSchoolPage(TTabSheet* page) {
  Label12 =
      new TLabel(u"Label12"_s, u"生年月日を入力し、下のボタンをクリックしてください。"_s, page);
  Label12->SetWrapping(true);
  Label12->setGeometry(12, 0, 267, 12);
  Button4 = new TButton(u"Button4"_s, u"小・中・高校在籍年一覧を表示(&S)"_s, page);
  Button4->setGeometry(71, 21, 214, 25);
  platform::Connect(Button4.get(), &QPushButton::clicked, this, [this] { Button4Click(); });
  return {Button4};
}

// The list window shows before anything is computed. On a failure the cells
// computed so far get their new texts, the others keep their old ones (a
// school year's label comes before its dates, which may fail); the window
// hides once the warning has been acknowledged.
void MainWindow::Button4Click() {
  NormalizeBirthDateEntry();
  QList<QStringList> rows;
  bool failed = false;
  try {
    Form5->ShowForm();
    const TDateTime entry = SchoolEntryDate(ReadDateText(platform::FromQ(Edit3->text())));
    rows.append({platform::ToQ(SchoolHeaderGrade), platform::ToQ(SchoolHeaderPeriod)});
    for (int k = 1; k <= 12; ++k) {
      rows.append({platform::ToQ(SchoolGradeLabel(k))});
      rows.back().append(platform::ToQ(SchoolYearRow(entry, k).periodText));
    }
  } catch (const Failure&) {
    failed = true;
  }
  Form5->ShowRows(rows);
  if (failed) {
    WarnCannotCompute();
    Form5->HideForm();
  }
}

}  // namespace nenrix::ui
