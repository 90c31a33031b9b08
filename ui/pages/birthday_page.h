// The page 誕生日から分かること: what the birth date tells on a reference
// date, as a list of labels and values in the page.
#pragma once

#include <optional>

#include "calc/use_cases/birthday.h"
#include "platform/controls.h"
#include "platform/date_time_picker.h"
#include "ui/page.h"

class QGridLayout;

namespace nenrix::ui {

class BirthdayPage final : public Page {
  Q_OBJECT
 public:
  explicit BirthdayPage(const PageContext& context);

  std::vector<QWidget*> FocusOrder() const override;
  // Lists the facts again; a warning now also shows in the warning box.
  void Ok() override;

 protected:
  // The birth date may have changed while another page showed.
  void showEvent(QShowEvent* event) override;

 private:
  // Lists the facts of the birth date for the reference date, or the warning
  // in their place; returns the warning, if any.
  std::optional<Warning> Refresh();
  void ShowRows(const BirthdayFacts& facts);
  void ShowInList(const QString& warning);  // a warning in place of the rows
  void ClearRows();
  void Copy();  // コピー: the whole list as text

  platform::TDateTimePicker* referenceDate_;
  QWidget* factsArea_;  // the scrolled list
  QGridLayout* rows_;
  platform::TButton* copy_;
  BirthdayFacts shown_;  // the facts listed; no rows while a warning shows
};

}  // namespace nenrix::ui
