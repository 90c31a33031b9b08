/*
 * Lists what a birth date tells on a reference date and offers the list as text for the clipboard.
 * Showing the page, changing the reference date and OK all lead to Refresh, which asks the use
 * case and then fills the grid with either fact rows or one warning. Both ways of filling it clear
 * the grid first and set shown_ and the copy button together, so the button is enabled just while
 * shown_ matches the rows on screen.
 */
#include "ui/pages/birthday_page.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollArea>
#include <optional>
#include <variant>

#include "platform/application.h"
#include "platform/strings.h"
#include "ui/birth_date_entry.h"
#include "ui/outcome_view.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {
namespace {

// With margins of 6 on both sides and a gap of 8, a label column of this width leaves the values
// at most 356 - 12 - 8 - 112 = 224 pixels, less the frame and a scroll bar.
constexpr int kLabelColumnWidth = 112;

}  // namespace

BirthdayPage::BirthdayPage(const PageContext& context) : Page(context) {
  auto* intro = new platform::TLabel(
      u"BirthdayIntro"_s, u"生年月日から分かることを、基準日の時点で一覧にします。"_s, this);
  intro->setGeometry(8, 0, 340, 12);

  auto* referenceLabel = new platform::TLabel(u"BirthdayReferenceLabel"_s, u"基準日"_s, this);
  referenceLabel->setGeometry(8, 25, 40, 12);
  referenceDate_ =
      new platform::TDateTimePicker(u"BirthdayReferenceDate"_s, context.startDate, this);
  referenceDate_->setAccessibleName(u"基準日"_s);
  referenceDate_->setGeometry(52, 18, 164, 24);
  referenceLabel->setBuddy(referenceDate_);
  // The returned warning is dropped here: while the user changes the date it shows in the list,
  // without a box.
  platform::Connect(referenceDate_, &platform::TDateTimePicker::Change, this,
                    [this] { Refresh(); });

  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(u"BirthdayFactsScroll"_s);
  scroll->setAccessibleName(u"誕生日から分かること"_s);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setGeometry(0, 48, 356, 188);
  // Made without a parent because setWidget below gives it to the scroll area, which then owns it.
  factsArea_ = new QWidget;
  factsArea_->setObjectName(u"BirthdayFacts"_s);
  factsArea_->setAccessibleName(u"誕生日から分かること"_s);
  rows_ = new QGridLayout(factsArea_);
  rows_->setContentsMargins(6, 4, 6, 4);
  rows_->setHorizontalSpacing(8);
  rows_->setVerticalSpacing(3);
  rows_->setColumnMinimumWidth(0, kLabelColumnWidth);
  rows_->setColumnStretch(1, 1);
  scroll->setWidget(factsArea_);

  auto* note = new platform::TLabel(
      u"BirthdayNote"_s,
      u"満年齢は誕生日で数えます。ページ「現在の年齢」は1年を365.25日として数えるため、"
      u"誕生日の前後で1日違うことがあります。"_s,
      this);
  note->SetWrapping(true);
  note->setGeometry(8, 240, 340, 26);

  copy_ = new platform::TButton(u"BirthdayCopy"_s, u"コピー(&C)"_s, this);
  copy_->setGeometry(246, 270, 102, 25);
  platform::Connect(copy_, &QPushButton::clicked, this, [this] { Copy(); });
}

std::vector<QWidget*> BirthdayPage::FocusOrder() const { return {referenceDate_, copy_}; }

void BirthdayPage::showEvent(QShowEvent* event) {
  Page::showEvent(event);
  platform::RunHandler([this] { Refresh(); });
}

// Refresh has already put the warning in the list; the box comes on top of that, for OK alone.
void BirthdayPage::Ok() {
  if (const std::optional<Warning> warning = Refresh()) ShowWarning(*warning, window());
}

std::optional<Warning> BirthdayPage::Refresh() {
  auto outcome = BirthdayFactsOf({Context().birth.Entry(), referenceDate_->Value()});
  if (const auto* facts = std::get_if<BirthdayFacts>(&outcome)) {
    ShowRows(*facts);
    return std::nullopt;
  }
  // The use case gives no error box: its failures are the age pages' warnings.
  Warning warning = std::get<Warning>(std::move(outcome));
  ShowInList(platform::ToQ(warning.text));
  return warning;
}

void BirthdayPage::ClearRows() {
  // takeAt hands over the layout item but leaves its label a child of factsArea_, so both are
  // deleted, the label first since it is reached through the item.
  while (QLayoutItem* item = rows_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  // A grid keeps its row count and stretches after its items go. Without this reset, a stretch
  // left at row 10 by ten facts would share the free height with row 1 of a later warning.
  for (int r = 0; r < rows_->rowCount(); ++r) rows_->setRowStretch(r, 0);
}

void BirthdayPage::ShowRows(const BirthdayFacts& facts) {
  ClearRows();
  int r = 0;
  for (const BirthdayRow& row : facts.rows) {
    auto* label = new QLabel(platform::ToQ(row.label), factsArea_);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* value = new QLabel(platform::ToQ(row.value), factsArea_);
    value->setWordWrap(true);
    value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    value->setAccessibleName(platform::ToQ(row.label));
    rows_->addWidget(label, r, 0);
    rows_->addWidget(value, r, 1);
    ++r;
  }
  // The empty row after the last fact takes the spare height: with three facts in rows 0 to 2, row
  // 3 stretches and the facts stay together at the top.
  rows_->setRowStretch(r, 1);
  // A copy, since the facts passed in live in a local of Refresh and Copy needs them later.
  shown_ = facts;
  copy_->setEnabled(true);
}

void BirthdayPage::ShowInList(const QString& warning) {
  ClearRows();
  auto* message = new QLabel(warning, factsArea_);
  message->setWordWrap(true);
  message->setTextInteractionFlags(Qt::TextSelectableByMouse);
  rows_->addWidget(message, 0, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
  rows_->setRowStretch(1, 1);
  shown_ = {};
  copy_->setEnabled(false);
}

void BirthdayPage::Copy() {
  QGuiApplication::clipboard()->setText(platform::ToQ(BirthdayFactsText(shown_)));
}

}  // namespace nenrix::ui
