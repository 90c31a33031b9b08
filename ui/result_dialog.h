// The result dialog.
#pragma once

#include <functional>

#include "calc/nenrix_calc.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace nenrix::ui {

// A dialog box: Enter presses OK; Esc does nothing, so that a result is
// not dismissed by a key meant for another window.
class ResultDialog : public platform::TDialog {
  Q_OBJECT
 public:
  ResultDialog();

  // Caption, heading and answer in this order, then shows the dialog modeless
  // and in front. An absent answer leaves Label2 as it was. No text is cut:
  // one too long for a line wraps and the dialog grows downwards.
  void ShowResult(const ResultTexts& texts);
  // Asked when the dialog is acknowledged with its "OK": true ends the
  // program. Without it the program goes on.
  void SetQuitOption(std::function<bool()> quitAfterResult);

 protected:
  void Build() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Sizes heading and answer to their texts, wrapping those too wide for one
  // line, and moves what lies below them down as far as they need.
  void ArrangeTexts();

  void Acknowledge();  // its "OK"

  std::function<bool()> quitAfterResult_;
  platform::TLabel* heading_ = nullptr;  // Label1
  platform::TLabel* answer_ = nullptr;   // Label2
  platform::TButton* ok_ = nullptr;      // Button1
};

}  // namespace nenrix::ui
