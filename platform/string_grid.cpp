#include "platform/string_grid.h"

#include <QHeaderView>

namespace nenrix::platform {

TStringGrid::TStringGrid(const QString& objectName, int columns, int rows, int fixedRows,
                         QWidget* parent)
    : QTableWidget(rows, columns, parent), fixedRows_(fixedRows) {
  setObjectName(objectName);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(1);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Arrow keys move between cells; Tab leaves the grid like any other control.
  setTabKeyNavigation(false);
  setWordWrap(false);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) SetCell(column, row, QString());
  }
}

QString TStringGrid::Cell(int column, int row) const {
  const QTableWidgetItem* cell = item(row, column);
  return cell ? cell->text() : QString();
}

void TStringGrid::SetCell(int column, int row, const QString& text) {
  QTableWidgetItem* cell = item(row, column);
  if (!cell) {
    cell = new QTableWidgetItem;
    if (row < fixedRows_) {
      // A fixed row is a heading: button-face background, never selected.
      cell->setFlags(Qt::ItemIsEnabled);
      cell->setBackground(palette().brush(QPalette::Button));
    } else {
      cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    setItem(row, column, cell);
  }
  cell->setText(text);
}

}  // namespace nenrix::platform
