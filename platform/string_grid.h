// The grid of texts.
#pragma once

#include <QTableWidget>

namespace nenrix::platform {

// A grid of texts addressed by column and row; selectable, not editable.
// With a heading, row 0 is the heading (Qt's header above the rows, never
// selected) and rows 1 on are the grid's rows.
class TStringGrid : public QTableWidget {
  Q_OBJECT
 public:
  TStringGrid(const QString& objectName, int columns, int rows, bool heading, QWidget* parent);
  QString Cell(int column, int row) const;
  void SetCell(int column, int row, const QString& text);

 private:
  QTableWidgetItem* ItemAt(int column, int row) const;

  bool heading_ = false;
};

}  // namespace nenrix::platform
