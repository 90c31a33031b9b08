#include "platform/digit_edit.h"

#include <QValidator>

#include "calc/digit_box.h"
#include "platform/strings.h"

namespace nenrix::platform {
namespace {

// What a digit-only box keeps of a text, by the core's rule.
QString DigitsOf(const QString& text) { return ToQ(DigitBoxText(FromQ(text))); }

// Whatever comes in (typed, committed by an input method, pasted, dropped or
// set), only its digits stay, full-width ones as ASCII: "-1" keeps "1", "a"
// nothing. The cursor stays behind the same digits.
class DigitsValidator final : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& position) const override {
    const QString digits = DigitsOf(input);
    if (digits != input) {
      position = static_cast<int>(DigitsOf(input.left(position)).size());
      input = digits;
    }
    return Acceptable;
  }
};

}  // namespace

TEdit::TEdit(const QString& objectName, QWidget* parent) : QLineEdit(parent) {
  setObjectName(objectName);
}

void TEdit::SetDigitsOnly(bool on) {
  // Input methods stay usable: what they commit is filtered like the rest.
  setInputMethodHints(on ? Qt::ImhDigitsOnly : Qt::ImhNone);
  setValidator(on ? new DigitsValidator(this) : nullptr);
}

void TEdit::SetTextColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Text, color);
  setPalette(p);
}

QColor TEdit::TextColor() const { return palette().color(QPalette::Text); }

void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  emit Enter();
}

}  // namespace nenrix::platform
