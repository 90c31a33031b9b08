// The program's windows: fixed client size (96 dpi pixels), centred on the
// work area at their first showing, keeping a moved position afterwards, only
// hidden when closed. A window may build its controls when it is first shown
// (Build); its first frame is painted once, with the focus where it will be.
//
// TForm is a plain window (Enter and Esc as set below); TDialog is a QDialog
// and has the dialog keys: Enter presses the focused or default push button,
// Esc hides the box.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>

class QAbstractButton;

namespace nenrix::platform {

enum class FormBorder {
  Single,      // fixed size; system menu, minimise and close
  Dialog,      // fixed size; close only
  ToolWindow,  // narrow title bar; close only
};

// What both kinds of window share, over QWidget or QDialog.
template <class Window>
class FormBase : public Window {
 public:
  FormBase(const QString& objectName, const QString& caption, QSize clientSize, FormBorder border);

  // Shows the window modeless and activates it; brings it to the front when
  // already shown.
  void ShowForm();
  // Hides the window (it is never destroyed before the end). Qt's close()
  // runs closeEvent instead, which a window may give a meaning of its own.
  void HideForm();

  // Builds the window's controls now if they are not built yet; showing the
  // window does it too.
  void EnsureBuilt();

  void setVisible(bool visible) override;

 protected:
  bool Built() const { return built_; }
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Work that can wait until the window first shows (it runs before it appears).
  virtual void FirstShow() {}
  // Creates the controls that were left for the first showing; runs once.
  virtual void Build() {}

 private:
  void HoldFirstFrame();
  void PaintHeldFrame();

  bool shownOnce_ = false;
  bool built_ = false;
  bool awaitingActivation_ = false;  // the window asked to be activated
  bool frameHeld_ = false;           // an exposure waits for the activation
};

extern template class FormBase<QWidget>;
extern template class FormBase<QDialog>;

class TForm : public FormBase<QWidget> {
  Q_OBJECT
 public:
  using FormBase::FormBase;

  // Esc hides the window, as its close box does (off by default).
  void SetEscapeHides(bool hides) { escapeHides_ = hides; }

  // The button that Enter presses when the focus is not on another button.
  void SetDefaultButton(QAbstractButton* button);
  QAbstractButton* DefaultButton() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool escapeHides_ = false;
  QPointer<QAbstractButton> defaultButton_;
};

class TDialog : public FormBase<QDialog> {
  Q_OBJECT
 public:
  using FormBase::FormBase;
};

}  // namespace nenrix::platform
