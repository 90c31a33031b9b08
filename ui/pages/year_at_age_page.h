// The page ○歳: the year and month at a given age.
#pragma once

#include "platform/controls.h"
#include "platform/date_time_picker.h"
#include "ui/page.h"

namespace nenrix::ui {

class YearAtAgePage final : public Page {
  Q_OBJECT
 public:
  explicit YearAtAgePage(const PageContext& context);

  std::vector<QWidget*> FocusOrder() const override;
  QWidget* FirstInput() const override;  // the 歳 box
  void Ok() override;

 private:
  platform::TEdit* years_;   // Edit1
  platform::TEdit* months_;  // Edit2
};

}  // namespace nenrix::ui
