/*
 * Takes a reference year and opens the age table for it, through the page's own button. The year
 * box starts at the year of the context's day and follows a new year until the user edits it.
 * ShowTable sends the year and the birth text to the calculation; an answer goes to the table
 * window, while a warning or an error gets its box.
 */
#include "ui/pages/age_table_page.h"

#include "platform/application.h"
#include "platform/strings.h"
#include "ui/age_table_window.h"
#include "ui/birth_date_entry.h"
#include "ui/outcome_view.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {

AgeTablePage::AgeTablePage(const PageContext& context) : Page(context) {
  auto* intro = new platform::TLabel(
      u"Label18"_s, u"生まれ年ごとの和暦・干支・年齢・学年・厄年・長寿祝いを一覧にします。"_s,
      this);
  intro->SetWrapping(true);
  intro->SetKeepingPhrases(true);
  intro->setGeometry(12, 3, 330, 30);

  auto* yearLabel = new platform::TLabel(u"Label19"_s, u"基準年"_s, this);
  yearLabel->setGeometry(20, 48, 36, 12);
  referenceYear_ = new platform::TEdit(u"Edit5"_s, this);
  referenceYear_->SetDigitsOnly(true);
  referenceYear_->setAccessibleName(u"基準年"_s);
  // This year (of the day the window was made) until the user types another.
  referenceYear_->setText(QString::number(DecodeDate(context.startDate).year));
  // textEdited fires for the user's edits but not for setText, so the year that FollowToday writes
  // leaves yearTyped_ false and later years still follow.
  QObject::connect(referenceYear_, &QLineEdit::textEdited, this, [this] { yearTyped_ = true; });
  referenceYear_->setGeometry(62, 42, 57, 20);
  yearLabel->setBuddy(referenceYear_);

  showTable_ = new platform::TButton(u"Button5"_s, u"早見表を表示(&H)"_s, this);
  showTable_->setGeometry(131, 40, 150, 25);
  platform::Connect(showTable_, &QPushButton::clicked, this, [this] { ShowTable(); });

  auto* note = new platform::TLabel(
      u"Label20"_s, u"生年月日が入力されていれば、その年の行を選んだ状態で表示します。"_s, this);
  note->SetWrapping(true);
  note->SetKeepingPhrases(true);
  note->setGeometry(12, 78, 330, 30);
}

void AgeTablePage::FollowToday(TDateTime today) {
  if (!yearTyped_) referenceYear_->setText(QString::number(DecodeDate(today).year));
}

std::vector<QWidget*> AgeTablePage::FocusOrder() const { return {referenceYear_, showTable_}; }

// A birth-date box without a readable date just selects no row.
void AgeTablePage::ShowTable() {
  AgeTableWindow& table = Context().ageTable;
  BirthDateEntry& birth = Context().birth;
  birth.FollowBox();
  // A blank entry is passed as an empty text. The lambda may hold the table by reference because
  // ShowOutcome calls it before returning.
  ShowOutcome(nenrix::AgeTablePage({platform::FromQ(referenceYear_->text()),
                                    birth.IsBlank() ? std::u16string() : birth.Text()}),
              window(), [&table](const AgeTableAnswer& answer) { table.ShowTable(answer); });
}

}  // namespace nenrix::ui
