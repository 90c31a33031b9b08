// A window of the program: fixed client size (96 dpi pixels), centred on the
// work area at its first showing, keeping a moved position afterwards, only
// hidden when closed. Its first frame is painted once, with the focus where it
// will be.
#pragma once

#include <QPointer>
#include <QWidget>

class QAbstractButton;

namespace nenrix::platform {

enum class FormBorder {
  Single,      // fixed size; system menu, minimise and close
  Dialog,      // fixed size; close only
  ToolWindow,  // narrow title bar; close only
};

class TForm : public QWidget {
  Q_OBJECT
 public:
  TForm(const QString& objectName, const QString& caption, QSize clientSize, FormBorder border);

  // Shows the window modeless; brings it to the front when already shown.
  void Show();
  // Hides the window (it is never destroyed before the end).
  void Close();

  // The button that Enter presses when the focus is not on another button.
  void SetDefaultButton(QAbstractButton* button);
  QAbstractButton* DefaultButton() const;

 signals:
  // The title bar's close box (or the system menu) closed the window.
  void CloseBoxUsed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Work that can wait until the window first shows (it runs before it appears).
  virtual void FirstShow() {}

 private:
  void HoldFirstFrame();
  void PaintHeldFrame();

  bool shownOnce_ = false;
  bool awaitingActivation_ = false;  // the window asked to be activated
  bool frameHeld_ = false;           // an exposure waits for the activation
  QPointer<QAbstractButton> defaultButton_;
};

}  // namespace nenrix::platform
