// The page あのとき: the age at a chosen date.
#pragma once

#include "platform/controls.h"
#include "platform/date_time_picker.h"
#include "ui/page.h"

namespace nenrix::ui {

class AgeOnDatePage final : public Page {
  Q_OBJECT
 public:
  explicit AgeOnDatePage(const PageContext& context);

  std::vector<QWidget*> FocusOrder() const override;
  void Ok() override;
  // The latest day moves to the new today; a day the user has not changed
  // moves to the day before it.
  void FollowToday(TDateTime today) override;

 private:
  platform::TDateTimePicker* referenceDate_;  // DateTimePicker2
  bool touched_ = false;                      // the user changed the day
};

}  // namespace nenrix::ui
