#include "platform/digit_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>

namespace nenrix::platform {
namespace {

constexpr char16_t kFullWidthZero = u'０';
constexpr char16_t kFullWidthNine = u'９';

// ASCII digits stay, full-width digits become ASCII, everything else goes.
QString DigitsOf(const QString& text) {
  QString digits;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
      digits += c;
    } else if (u >= kFullWidthZero && u <= kFullWidthNine) {
      digits += QChar(char16_t(u'0' + (u - kFullWidthZero)));
    }
  }
  return digits;
}

bool IsPrintable(const QString& text) {
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
    return c.isPrint() || c.category() == QChar::Other_PrivateUse;
  });
}

}  // namespace

TEdit::TEdit(const QString& objectName, QWidget* parent) : QLineEdit(parent) {
  setObjectName(objectName);
}

void TEdit::SetDigitsOnly(bool on) {
  digitsOnly_ = on;
  // Input methods stay usable: what they commit is filtered below.
  setInputMethodHints(on ? Qt::ImhDigitsOnly : Qt::ImhNone);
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

void TEdit::keyPressEvent(QKeyEvent* event) {
  if (digitsOnly_ && IsPrintable(event->text()) &&
      (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier) {
    // A typed character that is no digit is swallowed; a full-width digit
    // typed without an input method goes in as its ASCII digit.
    const QString digits = DigitsOf(event->text());
    if (digits.size() != event->text().size()) {
      event->accept();
      return;
    }
    if (digits != event->text()) {
      insert(digits);
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (!digitsOnly_ || event->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(DigitsOf(event->commitString()), event->replacementStart(),
                           event->replacementLength());
  QLineEdit::inputMethodEvent(&filtered);
  event->setAccepted(filtered.isAccepted());
}

}  // namespace nenrix::platform
