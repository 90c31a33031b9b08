// The window 学歴: the lines of the 学歴 column of a 履歴書, to read, copy
// and save. It is made when the page 学歴（履歴書用） first asks for it.
#pragma once

#include <QTableWidget>
#include <functional>

#include "calc/use_cases/education.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

namespace nenrix::ui {

class EducationWindow : public platform::TForm {
  Q_OBJECT
 public:
  // The window alone: its controls are built when it first shows.
  EducationWindow();

  // Shows the answer: its heading above the grid, one grid row per line.
  void ShowAnswer(const EducationAnswer& answer);
  // The answer the window shows (empty before the first).
  const EducationAnswer& Answer() const { return answer_; }
  // Asked when the window is closed with its own button "閉じる": true ends
  // the program. Without it the program goes on.
  void SetQuitOption(std::function<bool()> quitAfterResult);

 protected:
  void Build() override;

 private:
  void Close();  // 閉じる
  void Copy();   // コピー(&C)
  void Save();   // 保存(&S)

  EducationAnswer answer_;
  // The save dialog's settings: 学歴.csv to begin with, then the file name
  // and filter of the last confirmed save.
  platform::SaveRequest saveRequest_;
  platform::TLabel* heading_ = nullptr;  // Label1
  QTableWidget* grid_ = nullptr;         // StringGrid1
  std::function<bool()> quitAfterResult_;
};

}  // namespace nenrix::ui
