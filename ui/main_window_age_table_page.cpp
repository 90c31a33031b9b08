// The page 早見表: the 年齢早見表 of a reference year, shown in the age table
// window with the row of the birth year selected.
#include <optional>

#include "calc/nenrix_calc.h"
#include "calc/pages.h"
#include "platform/application.h"
#include "platform/services.h"
#include "platform/strings.h"
#include "ui/age_table_window.h"
#include "ui/main_window.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {
using platform::TButton;
using platform::TEdit;
using platform::TLabel;
using platform::TTabSheet;

namespace {

// The year of the date that the birth-date box names; nothing while it shows
// the example text, is empty or holds no readable date.
std::optional<int> BirthYearOf(const QString& entry) {
  if (entry == EntryExampleText || entry.isEmpty()) return std::nullopt;
  try {
    return DecodeDate(ReadDateText(platform::FromQ(entry))).year;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::vector<QWidget*> MainWindow::BuildAgeTablePage(TTabSheet* page) {
  Label18 =
      new TLabel(u"Label18"_s,
                 u"生まれ年ごとの和暦・干支・年齢・学年・厄年・長寿祝いを一覧にします。"_s, page);
  Label18->SetWrapping(true);
  Label18->setGeometry(12, 3, 330, 30);

  Label19 = new TLabel(u"Label19"_s, u"基準年"_s, page);
  Label19->setGeometry(20, 48, 36, 12);
  Edit5 = new TEdit(u"Edit5"_s, page);
  Edit5->SetDigitsOnly(true);
  Edit5->setAccessibleName(u"基準年"_s);
  // This year (of the day the window was made) until the user types another.
  Edit5->setText(QString::number(DecodeDate(startDate_).year));
  Edit5->setGeometry(62, 42, 57, 20);
  Label19->setBuddy(Edit5);

  Button5 = new TButton(u"Button5"_s, u"早見表を表示(&H)"_s, page);
  Button5->setGeometry(131, 40, 150, 25);
  platform::Connect(Button5.get(), &QPushButton::clicked, this, [this] { Button5Click(); });

  Label20 = new TLabel(u"Label20"_s,
                       u"生年月日が入力されていれば、その年の行を選んだ状態で表示します。"_s, page);
  Label20->SetWrapping(true);
  Label20->setGeometry(12, 78, 330, 30);
  return {Edit5, Button5};
}

void MainWindow::SpeedButton7Click() { ShowPage(6); }

// A reference year outside 1868 to 9999 gives the page's warning and no
// table; a birth-date box without a readable date just selects no row.
void MainWindow::Button5Click() {
  int referenceYear = 0;
  try {
    referenceYear = AgeTableReferenceYear(platform::FromQ(Edit5->text()));
  } catch (const PageWarning& warning) {
    platform::TheServices().WarningBox(platform::ToQ(warning.message()));
    return;
  }
  Form6->ShowTable(referenceYear, BirthYearOf(Edit3->text()));
}

}  // namespace nenrix::ui
