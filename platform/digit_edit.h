// The one-line edit box of the forms, with its digits-only option.
#pragma once

#include <QLineEdit>

namespace nenrix::platform {

// A one-line edit box. With DigitsOnly, only digit keys are taken; digits
// that an input method commits in full width are taken as ASCII digits.
class TEdit : public QLineEdit {
  Q_OBJECT
 public:
  TEdit(const QString& objectName, QWidget* parent);
  void SetDigitsOnly(bool on);
  void SetTextColor(const QColor& color);
  QColor TextColor() const;
 signals:
  // The box received the keyboard focus.
  void Enter();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  bool digitsOnly_ = false;
};

}  // namespace nenrix::platform
