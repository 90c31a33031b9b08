// The page 早見表: the 年齢早見表 of a reference year, shown in the age table
// window with the row of the birth year selected.
#pragma once

#include "platform/controls.h"
#include "platform/date_time_picker.h"
#include "ui/page.h"

namespace nenrix::ui {

class AgeTablePage final : public Page {
  Q_OBJECT
 public:
  explicit AgeTablePage(const PageContext& context);

  std::vector<QWidget*> FocusOrder() const override;
  // "OK" (and Enter in 基準年) shows the table, as Button5 does; a blank
  // birth-date box stays blank and selects no row.
  void Ok() override { ShowTable(); }
  bool OkFillsBirthBox() const override { return false; }
  // A year the user has not typed over becomes the new today's year.
  void FollowToday(TDateTime today) override;

 private:
  void ShowTable();  // Button5

  platform::TEdit* referenceYear_;  // Edit5
  platform::TButton* showTable_;    // Button5
  bool yearTyped_ = false;          // the user edited 基準年
};

}  // namespace nenrix::ui
