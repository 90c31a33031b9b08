// The grid of texts.
#pragma once

#include <QTableWidget>

namespace nenrix::platform {

// A grid of texts addressed by column and row; selectable, not editable.
class TStringGrid : public QTableWidget {
  Q_OBJECT
 public:
  TStringGrid(const QString& objectName, int columns, int rows, int fixedRows, QWidget* parent);
  QString Cell(int column, int row) const;
  void SetCell(int column, int row, const QString& text);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void PaintHeading(QTableWidgetItem* cell) const;

  int fixedRows_ = 0;
};

}  // namespace nenrix::platform
