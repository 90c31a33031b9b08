// The handler of the page 在籍年.
#include "calc/nenrix_calc.h"
#include "platform/services.h"
#include "platform/strings.h"
#include "ui/main_window.h"
#include "ui/school_list_window.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {

// The list window shows before anything is computed. On a failure the cells
// written so far keep their new texts, the others their old ones; the
// window hides once the warning has been acknowledged.
void MainWindow::Button4Click() {
  NormalizeBirthDateEntry();
  try {
    Form5->Show();
    const TDateTime entry = SchoolEntryDate(ReadDateText(platform::FromQ(Edit3->text())));
    platform::TStringGrid* grid = Form5->StringGrid1;
    grid->SetCell(0, 0, platform::ToQ(SchoolHeaderGrade));
    grid->SetCell(1, 0, platform::ToQ(SchoolHeaderPeriod));
    for (int k = 1; k <= 12; ++k) {
      grid->SetCell(0, k, platform::ToQ(SchoolGradeLabel(k)));
      grid->SetCell(1, k, platform::ToQ(SchoolYearRow(entry, k).periodText));
    }
  } catch (const Failure&) {
    platform::TheServices().WarningBox(
        u"計算できませんでした。\r\n生年月日が正しく入力されているか確認してください。"_s);
    Form5->Close();
  }
}

}  // namespace nenrix::ui
