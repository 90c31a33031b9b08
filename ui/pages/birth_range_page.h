// The page 誕生年: between which dates a person of a given age was born,
// today or on a chosen date.
#pragma once

#include "platform/controls.h"
#include "platform/date_time_picker.h"
#include "ui/page.h"

namespace nenrix::ui {

class BirthRangePage final : public Page {
  Q_OBJECT
 public:
  explicit BirthRangePage(const PageContext& context);

  std::vector<QWidget*> FocusOrder() const override;
  void Ok() override;

 private:
  platform::TEdit* age_;                  // Edit4
  platform::TRadioButton* today_;         // RadioButton1
  platform::TRadioButton* chosenDate_;    // RadioButton2
  platform::TDateTimePicker* reference_;  // DateTimePicker3
  platform::TLabel* sentenceEnd_;         // Label14
};

}  // namespace nenrix::ui
