// The page control: pages whose tab headers can be hidden.
#pragma once

#include <QTabWidget>

namespace nenrix::platform {

// A page of a page control.
class TTabSheet : public QWidget {
  Q_OBJECT
 public:
  TTabSheet(const QString& objectName, QWidget* parent = nullptr);
};

// Pages whose tab headers can be hidden.
class TPageControl : public QTabWidget {
  Q_OBJECT
 public:
  TPageControl(const QString& objectName, QWidget* parent);
  void AddPage(TTabSheet* page, const QString& caption);
  // Shows or hides the header of the page at `index`. With every header
  // hidden the pages take the whole control: no empty header bar is left.
  void ShowPageHeader(int index, bool shown);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool AnyTabVisible() const;
};

}  // namespace nenrix::platform
