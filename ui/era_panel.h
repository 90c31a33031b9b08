// The era panel under Button3: an era and a year of it put the Western year
// into the birth-date picker. Its controls are made when it first opens.
#pragma once

#include <optional>

#include "calc/nenrix_calc.h"
#include "calc/outcome.h"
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
  // Enter converts, wherever the focus is in the panel.
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab cycle the panel's controls while it is open.
  bool focusNextPrevChild(bool next) override;

 private:
  void Convert();  // 変換(&C)
  // The panel's own warning instead of a refusal the picker or the date
  // reading would give: a day after the picker's latest one, or 29 February
  // into a common year. Nothing when the conversion can go on.
  std::optional<Warning> Refusal(std::optional<TDateTime> newValue) const;

  BirthDateEntry& birth_;
  platform::TComboBox* era_ = nullptr;    // ComboBox1
  platform::TEdit* eraYear_ = nullptr;    // Wareki
  platform::TBitBtn* convert_ = nullptr;  // BitBtn1
};

}  // namespace nenrix::ui
