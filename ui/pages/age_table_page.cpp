#include "ui/pages/age_table_page.h"

#include <optional>

#include "calc/pages.h"
#include "platform/application.h"
#include "platform/services.h"
#include "platform/strings.h"
#include "ui/age_table_window.h"
#include "ui/birth_date_entry.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {
namespace {

// The year of the date that the birth-date box names; nothing while it shows
// the example text, is empty or holds no readable date.
std::optional<int> BirthYearOf(const BirthDateEntry& birth) {
  if (birth.IsBlank()) return std::nullopt;
  try {
    return DecodeDate(ReadDateText(birth.Text())).year;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

AgeTablePage::AgeTablePage(const PageContext& context) : Page(context) {
  auto* intro = new platform::TLabel(
      u"Label18"_s, u"生まれ年ごとの和暦・干支・年齢・学年・厄年・長寿祝いを一覧にします。"_s,
      this);
  intro->SetWrapping(true);
  intro->setGeometry(12, 3, 330, 30);

  auto* yearLabel = new platform::TLabel(u"Label19"_s, u"基準年"_s, this);
  yearLabel->setGeometry(20, 48, 36, 12);
  referenceYear_ = new platform::TEdit(u"Edit5"_s, this);
  referenceYear_->SetDigitsOnly(true);
  referenceYear_->setAccessibleName(u"基準年"_s);
  // This year (of the day the window was made) until the user types another.
  referenceYear_->setText(QString::number(DecodeDate(context.startDate).year));
  referenceYear_->setGeometry(62, 42, 57, 20);
  yearLabel->setBuddy(referenceYear_);

  showTable_ = new platform::TButton(u"Button5"_s, u"早見表を表示(&H)"_s, this);
  showTable_->setGeometry(131, 40, 150, 25);
  platform::Connect(showTable_, &QPushButton::clicked, this, [this] { ShowTable(); });

  auto* note = new platform::TLabel(
      u"Label20"_s, u"生年月日が入力されていれば、その年の行を選んだ状態で表示します。"_s, this);
  note->SetWrapping(true);
  note->setGeometry(12, 78, 330, 30);
}

std::vector<QWidget*> AgeTablePage::FocusOrder() const { return {referenceYear_, showTable_}; }

// A reference year outside 1868 to 9999 gives the page's warning and no
// table; a birth-date box without a readable date just selects no row.
void AgeTablePage::ShowTable() {
  int referenceYear = 0;
  try {
    referenceYear = AgeTableReferenceYear(platform::FromQ(referenceYear_->text()));
  } catch (const PageWarning& warning) {
    platform::TheServices().WarningBox(platform::ToQ(warning.message()));
    return;
  }
  Context().ageTable.ShowTable(referenceYear, BirthYearOf(Context().birth));
}

}  // namespace nenrix::ui
