// The look, keys and buttons of the program's read-only lists of rows (the
// 年齢早見表 and the 学歴 window).
#pragma once

class QTableView;
class QWidget;

namespace nenrix::platform {
class TButton;
}

namespace nenrix::ui {

// No editing, one whole row selected at a time, arrow keys between cells and
// Tab out of the grid, no row numbers, rows of one fixed height (so that
// thousands are placed without measuring them) and a heading row that is
// only a heading; the last column takes the rest of the width.
void MakeReadOnlyList(QTableView& grid, int rowHeight);

// A list window's buttons: "コピー(&P)" (Button2), "保存(&S)" (Button3) and
// "閉じる(&C)" (Button1, Alt+C as in the school list), each at its size,
// after the grid in the tab order.
struct ListButtons {
  platform::TButton* copy;
  platform::TButton* save;
  platform::TButton* close;
};
ListButtons MakeListButtons(QWidget& window, QWidget& grid);
inline constexpr int kListButtonHeight = 25;

// Places them with their tops at `top`, from `right` leftwards: 閉じる, then,
// set apart from it, 保存 and コピー. Returns the left edge of コピー.
int PlaceListButtons(const ListButtons& buttons, int right, int top);

}  // namespace nenrix::ui
