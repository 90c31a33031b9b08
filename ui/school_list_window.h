// The school list window. Its controls are built when it is first shown (or
// first reached through their parts).
#pragma once

#include <QList>
#include <QStringList>
#include <functional>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

namespace nenrix::ui {

class SchoolListWindow : public platform::TForm {
  Q_OBJECT
 public:
  SchoolListWindow();

  // Puts the rows into the grid from the top, row 0 being the header, and
  // each row's texts from the left; the cells beyond them keep their texts.
  void ShowRows(const QList<QStringList>& rows);
  // Asked when the window is closed with its own button "閉じる(&C)": true
  // ends the program. Without it the program goes on.
  void SetQuitOption(std::function<bool()> quitAfterResult);

 protected:
  void Build() override;

 private:
  // The save dialog's settings: the name and filter of the last confirmed
  // save, or before the first one the suggested name 在籍年一覧.txt.
  platform::SaveRequest saveRequest_;
  bool confirmedOnce_ = false;
  void Close();     // 閉じる(&C)
  void SaveList();  // リストを保存(&S)

  std::function<bool()> quitAfterResult_;
  platform::TStringGrid* grid_ = nullptr;  // StringGrid1
  platform::TLabel* status_ = nullptr;     // Label2: what the last save did
};

}  // namespace nenrix::ui
