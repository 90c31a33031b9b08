// The look and keys of the program's read-only lists of rows (the 年齢早見表
// and the 学歴 window).
#pragma once

class QTableView;

namespace nenrix::ui {

// No editing, one whole row selected at a time, arrow keys between cells and
// Tab out of the grid, no row numbers, rows of one fixed height (so that
// thousands are placed without measuring them) and a heading row that is
// only a heading; the last column takes the rest of the width.
void MakeReadOnlyList(QTableView& grid, int rowHeight);

}  // namespace nenrix::ui
