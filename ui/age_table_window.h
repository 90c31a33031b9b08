// The age table window: the 年齢早見表 of one reference year, a row per birth
// year, to read, copy and save.
#pragma once

#include <QTableView>
#include <functional>
#include <optional>
#include <vector>

#include "calc/age_table.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

namespace nenrix::ui {

class AgeTableModel;

class AgeTableWindow : public platform::TForm {
  Q_OBJECT
 public:
  // The window alone: its controls are built when it first shows.
  AgeTableWindow();

  // Shows the table of the birth years `referenceYear` (1868 to 9999) down to
  // 1868. The row of `birthYear` is selected and scrolled into view when the
  // table has one; otherwise no row is selected and the table shows its top.
  void ShowTable(int referenceYear, std::optional<int> birthYear);
  // The rows the window shows (none before the first table).
  const std::vector<AgeTableRow>& Rows() const;
  // Asked when the window is closed with its own button "閉じる": true ends
  // the program. Without it the program goes on.
  void SetQuitOption(std::function<bool()> quitAfterResult);

  // Controls, created at the first showing (or when one is first reached).
  platform::Part<platform::TLabel> Label1{this};
  platform::Part<QTableView> StringGrid1{this};
  platform::Part<platform::TButton> Button1{this};
  platform::Part<platform::TButton> Button2{this};
  platform::Part<platform::TButton> Button3{this};
  // The save dialog's settings; the file name and filter of the last
  // confirmed save are carried into the next one.
  platform::SaveRequest SaveDialog1;

  void Button1Click();  // 閉じる
  void Button2Click();  // コピー(&C)
  void Button3Click();  // 保存(&S)

 protected:
  void Build() override;
  // Esc hides the window, as its close box does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FitColumns();

  AgeTableModel* model_ = nullptr;
  std::function<bool()> quitAfterResult_;
};

extern AgeTableWindow* Form6;

}  // namespace nenrix::ui
