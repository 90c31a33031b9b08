#include "ui/era_panel.h"

#include <QKeyEvent>
#include <algorithm>
#include <array>
#include <variant>

#include "calc/catalog.h"
#include "calc/core.h"
#include "platform/application.h"
#include "platform/date_time_picker.h"
#include "platform/pictures.h"
#include "platform/strings.h"
#include "ui/birth_date_entry.h"
#include "ui/outcome_view.h"

using namespace Qt::StringLiterals;

namespace nenrix::ui {

using platform::FromQ;
using platform::TBitBtn;
using platform::TComboBox;
using platform::TEdit;
using platform::TLabel;

EraPanel::EraPanel(BirthDateEntry& birth, QWidget* window)
    : TPanel(u"Panel2"_s, TPanel::Bevel::Raised, window), birth_(birth) {
  setGeometry(186, 24, 341, 69);
  hide();
}

void EraPanel::showEvent(QShowEvent* event) {
  // Made while the panel shows: they show with it.
  if (!era_) {
    MakeControls();
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control->objectName().isEmpty()) continue;  // the era list's hidden name
      control->show();
    }
  }
  // Above every page, whichever was made last: no page shows through it.
  raise();
  TPanel::showEvent(event);
}

void EraPanel::FocusYear() {
  if (eraYear_) eraYear_->setFocus(Qt::OtherFocusReason);
}

void EraPanel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    hide();
    birth_.EraButton()->setFocus(Qt::OtherFocusReason);
    event->accept();
    return;
  }
  // The year box and the era list pass Enter on; the main window's default
  // button must not take it while the panel is open.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && era_) {
    event->accept();
    platform::RunHandler([this] { Convert(); });
    return;
  }
  TPanel::keyPressEvent(event);
}

bool EraPanel::focusNextPrevChild(bool next) {
  if (!era_ || isHidden()) return TPanel::focusNextPrevChild(next);
  // The controls in their tab order: 変換, the year box, the era list.
  const std::array<QWidget*, 3> order = {convert_, eraYear_, era_};
  const auto at = std::find(order.begin(), order.end(), focusWidget());
  std::size_t index = at == order.end() ? 0 : static_cast<std::size_t>(at - order.begin());
  index = next ? (index + 1) % order.size() : (index + order.size() - 1) % order.size();
  order[index]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void EraPanel::MakeControls() {
  if (era_) return;
  era_ = new TComboBox(u"ComboBox1"_s, this);
  for (const auto item : EraItems()) era_->addItem(platform::ToQ(item));
  era_->setCurrentIndex(kDefaultEraIndex);
  era_->setGeometry(9, 15, 105, 20);
  // A screen reader hears a drop-down list's chosen item and, from the label
  // whose buddy it is, its purpose. The era list has no label on the panel:
  // one that is never shown names it (no control: it has no name of its own).
  auto* eraListName = new QLabel(u"元号"_s, this);
  eraListName->hide();
  eraListName->setBuddy(era_);

  eraYear_ = new TEdit(u"Wareki"_s, this);
  eraYear_->setAccessibleName(u"和暦の年"_s);
  eraYear_->setGeometry(120, 15, 81, 20);

  auto* yearLabel = new TLabel(u"Label6"_s, u"年"_s, this);
  yearLabel->setGeometry(206, 21, 12, 12);
  yearLabel->setBuddy(eraYear_);

  convert_ = new TBitBtn(u"BitBtn1"_s, u"変換(&C)"_s,
                         platform::Picture(u"button-convert", QSize(16, 16)), this);
  convert_->setGeometry(239, 13, 92, 25);

  auto* hint = new TLabel(u"Label15"_s, u"閉じるには「変換」または「和暦→西暦」をクリック"_s, this);
  hint->setGeometry(51, 50, 244, 12);
  platform::SizeLabelsToText(this);

  platform::Connect(convert_, &QPushButton::clicked, this, [this] { Convert(); });
  QWidget* previous = birth_.EraButton();
  for (QWidget* control : {static_cast<QWidget*>(convert_), static_cast<QWidget*>(eraYear_),
                           static_cast<QWidget*>(era_)}) {
    QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

// Puts the Western year of the era year into the birth date (the box's
// readable date, else the picker's), keeping its month and day, and closes the panel; an empty year
// box just closes it. A warning leaves the panel open; a date the picker refuses fails to the
// default error box before anything has changed.
void EraPanel::Convert() {
  // A readable birth box gives the month and day (the picker follows it).
  birth_.FollowBox();
  platform::TDateTimePicker* picker = birth_.Picker();
  const auto outcome =
      EraYearPanel({era_->currentIndex(), platform::FromQ(eraYear_->text()), picker->Value()});
  const auto* converted = std::get_if<EraPanelAnswer>(&outcome);
  if (const std::optional<Warning> refusal =
          Refusal(converted ? converted->newPickerValue : std::nullopt)) {
    ShowWarning(*refusal, window());
    return;
  }
  ShowOutcome(outcome, window(), [this, picker](const EraPanelAnswer& answer) {
    if (answer.newPickerValue) {
      picker->SetValue(*answer.newPickerValue);
      // The box is written from the picker's stored value, as after a change by the user.
      birth_.WritePickerDate();
    }
    hide();
  });
}

}  // namespace nenrix::ui

namespace nenrix::ui {

std::optional<Warning> EraPanel::Refusal(std::optional<TDateTime> newValue) const {
  const platform::TDateTimePicker* picker = birth_.Picker();
  if (newValue) {
    const std::optional<TDateTime> latest = picker->MaxDate();
    if (!latest || *newValue < *latest + 1) return std::nullopt;
    const CivilDate day = DecodeDate(*newValue);
    const std::u16string year = FromQ(era_->currentText()) + FromQ(eraYear_->text()) + u"年";
    if (day.year > DecodeDate(*latest).year) {
      return Warning{u"その年はまだ来ていません",
                     year + u"は" + IntegerText(day.year) +
                         u"年です。\r\nまだ来ていない年は生年月日にできません。"};
    }
    return Warning{u"その日はまだ来ていません",
                   FormatDate(DayPattern, *newValue) +
                       u"はまだ来ていません。\r\n生年月日には明日までの日付を入力してください。"};
  }
  // 29 February of the picker into a year without it: the panel's question
  // gives the Western year alone (from 1 January).
  const CivilDate picked = DecodeDate(picker->Value());
  if (picked.month != 2 || picked.day != 29) return std::nullopt;
  Inputs inputs;
  inputs.values = {{"era", FromQ(era_->currentText())}, {"year", FromQ(eraYear_->text())}};
  inputs.today = TodayDate();
  const Outcome<Reply> western = Answer(kEraPanelId, inputs);
  const auto* reply = std::get_if<Reply>(&western);
  if (!reply || !reply->date) return std::nullopt;
  const std::u16string year = IntegerText(DecodeDate(*reply->date).year) + u"年";
  return Warning{u"その年に2月29日はありません",
                 year +
                     u"は、うるう年ではないため2月29日がありません。\r\n"
                     u"月日を選び直してから変換してください。"};
}

}  // namespace nenrix::ui
