// The one-line edit box of the forms, with its digits-only option.
#pragma once

#include <QLineEdit>

namespace nenrix::platform {

// A one-line edit box. With DigitsOnly, only digits go in, whether typed,
// committed by an input method, pasted or dropped: full-width digits as
// ASCII ones, every other character left out.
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
};

}  // namespace nenrix::platform
