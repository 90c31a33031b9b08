// The page 犬猫: the human age of a dog's or a cat's age, in the result dialog.
#pragma once

#include "platform/controls.h"
#include "platform/date_time_picker.h"
#include "ui/page.h"

namespace nenrix::ui {

class DogCatPage final : public Page {
  Q_OBJECT
 public:
  explicit DogCatPage(const PageContext& context);

  std::vector<QWidget*> FocusOrder() const override;

 private:
  void Convert();  // Button2

  platform::TComboBox* petAge_;  // ComboBox2
  platform::TButton* convert_;   // Button2
};

}  // namespace nenrix::ui
