// The age table window: the 年齢早見表 of one reference year, a row per birth
// year, to read, copy and save.
#pragma once

#include <QTableView>
#include <functional>
#include <optional>
#include <vector>

#include "calc/age_table.h"
#include "calc/use_cases/age_table_view.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"
#include "ui/list_grid.h"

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
  // The same for the table the page's use case made.
  void ShowTable(AgeTableAnswer answer);
  // The rows the window shows (none before the first table).
  const std::vector<AgeTableRow>& Rows() const;
  // Asked when the window is closed with its own button "閉じる": true ends
  // the program. Without it the program goes on.
  void SetQuitOption(std::function<bool()> quitAfterResult);

 protected:
  void Build() override;
  // The grid takes the window's room; the buttons keep the bottom right.
  void resizeEvent(QResizeEvent* event) override;
  // Each showing fits the window into the screen's work area.
  void setVisible(bool visible) override;

 private:
  // The save dialog's settings; the file name and filter of the last
  // confirmed save are carried into the next one.
  platform::SaveRequest saveRequest_;
  bool confirmedOnce_ = false;  // before the first, the name is suggested
  void FitColumns();
  void LayOut();  // places the grid and the buttons in the window's size
  void Close();   // 閉じる
  void Copy();    // コピー(&C)
  void Save();    // 保存(&S)

  AgeTableModel* model_ = nullptr;
  std::function<bool()> quitAfterResult_;
  platform::TLabel* caption_ = nullptr;  // Label1
  QTableView* grid_ = nullptr;           // StringGrid1
  platform::TLabel* status_ = nullptr;   // Label2: what the last copy or save did
  int referenceYear_ = 0;
  ListButtons buttons_{};
};

}  // namespace nenrix::ui
