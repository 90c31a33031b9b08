#include "platform/string_grid.h"

#include <QEvent>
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

// The heading's face is the button face, and its text the button text that
// reads on it, both from the current palette.
void TStringGrid::PaintHeading(QTableWidgetItem* cell) const {
  cell->setBackground(palette().brush(QPalette::Button));
  cell->setForeground(palette().brush(QPalette::ButtonText));
}

void TStringGrid::changeEvent(QEvent* event) {
  // A new palette (the desktop's theme changed) repaints the headings in its colours.
  if (event->type() == QEvent::PaletteChange) {
    for (int row = 0; row < fixedRows_ && row < rowCount(); ++row) {
      for (int column = 0; column < columnCount(); ++column) {
        if (QTableWidgetItem* cell = item(row, column)) PaintHeading(cell);
      }
    }
  }
  QTableWidget::changeEvent(event);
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
      PaintHeading(cell);
    } else {
      cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    setItem(row, column, cell);
  }
  cell->setText(text);
}

}  // namespace nenrix::platform
