// The era panel under Button3: an era and a year of it put the Western year
// into the birth-date picker. Its controls are made when it first opens.
#pragma once

#include "platform/controls.h"

namespace nenrix::ui {

class BirthDateEntry;

class EraPanel final : public platform::TPanel {
  Q_OBJECT
 public:
  // The panel, hidden, named Panel2, on `window`.
  EraPanel(BirthDateEntry& birth, QWidget* window);

  // Makes the panel's controls if they are not made yet; they come after
  // Button3 in the tab order.
  void MakeControls();
  // The year box takes the focus, as the panel opens.
  void FocusYear();

 protected:
  void showEvent(QShowEvent* event) override;
  // Esc closes the panel without converting; the focus goes back to Button3.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Convert();  // 変換(&C)

  BirthDateEntry& birth_;
  platform::TComboBox* era_ = nullptr;    // ComboBox1
  platform::TEdit* eraYear_ = nullptr;    // Wareki
  platform::TBitBtn* convert_ = nullptr;  // BitBtn1
};

}  // namespace nenrix::ui
