// The page 在籍年: the school years of the birth date, listed in the school
// list window.
#pragma once

#include "platform/controls.h"
#include "platform/date_time_picker.h"
#include "ui/page.h"

namespace nenrix::ui {

class SchoolPage final : public Page {
  Q_OBJECT
 public:
  explicit SchoolPage(const PageContext& context);

  std::vector<QWidget*> FocusOrder() const override;

 private:
  void ShowList();  // Button4

  platform::TButton* showList_;  // Button4
};

}  // namespace nenrix::ui
