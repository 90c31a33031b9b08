/*
 * Shows a fixed block of texts in a Qt table whose optional heading lives in the horizontal
 * header, outside the table's own rows. Callers count the heading as row 0, and reading and
 * writing both shift the row by one to reach Qt's numbering. The constructor fills each cell with
 * an empty text, so later writes change existing items in place.
 */
#include "platform/string_grid.h"

#include <QHeaderView>

namespace nenrix::platform {

// `rows` includes the heading: 5 rows with a heading make 4 table rows, without one 5.
TStringGrid::TStringGrid(const QString& objectName, int columns, int rows, bool heading,
                         QWidget* parent)
    : QTableWidget(heading ? rows - 1 : rows, columns, parent), heading_(heading) {
  setObjectName(objectName);
  verticalHeader()->hide();
  // Qt raises smaller section sizes to the minimum, so 1 lets rows be set as low as wanted.
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setVisible(heading);
  horizontalHeader()->setMinimumSectionSize(1);
  // The heading reads like the cells below it: left-aligned, and only a heading.
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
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

QTableWidgetItem* TStringGrid::ItemAt(int column, int row) const {
  if (!heading_) return item(row, column);
  return row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
}

QString TStringGrid::Cell(int column, int row) const {
  const QTableWidgetItem* cell = ItemAt(column, row);
  return cell ? cell->text() : QString();
}

void TStringGrid::SetCell(int column, int row, const QString& text) {
  if (QTableWidgetItem* cell = ItemAt(column, row)) {
    cell->setText(text);
    return;
  }
  auto* cell = new QTableWidgetItem(text);
  if (heading_ && row == 0) {
    setHorizontalHeaderItem(column, cell);
    return;
  }
  // These flags replace Qt's defaults and leave out editing, dragging and checking; setItem then
  // takes ownership.
  cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  setItem(heading_ ? row - 1 : row, column, cell);
}

}  // namespace nenrix::platform
