#include "platform/focus_marks.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace nenrix::platform {
namespace {

// WCAG 2 relative luminance and contrast ratio.
double Luminance(const QColor& colour) {
  const auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Of the palette's text colours, the one that stands out most on `face`.
QColor MarkOn(const QColor& face, const QPalette& palette) {
  QColor best = palette.color(QPalette::WindowText);
  for (const auto role : {QPalette::ButtonText, QPalette::Text, QPalette::HighlightedText}) {
    if (Contrast(palette.color(role), face) > Contrast(best, face)) best = palette.color(role);
  }
  return best;
}

// `lines` one-pixel rectangles, the outer one `inset` pixels inside `rect`,
// filled edge by edge (no pen to stroke).
void DrawRing(QPainter* painter, const QRect& rect, const QColor& colour, int inset, int lines) {
  for (int ring = inset; ring < inset + lines; ++ring) {
    const QRect r = rect.adjusted(ring, ring, -ring, -ring);
    if (r.width() < 2 || r.height() < 2) return;
    painter->fillRect(r.left(), r.top(), r.width(), 1, colour);
    painter->fillRect(r.left(), r.bottom(), r.width(), 1, colour);
    painter->fillRect(r.left(), r.top() + 1, 1, r.height() - 2, colour);
    painter->fillRect(r.right(), r.top() + 1, 1, r.height() - 2, colour);
  }
}

// The face under a control's focus mark.
QColor FaceOf(const QStyleOption* option, const QWidget* widget) {
  if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
      focus && focus->backgroundColor.isValid()) {
    return focus->backgroundColor;
  }
  if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget)) {
    return option->palette.color(QPalette::Button);
  }
  if (qobject_cast<const QAbstractScrollArea*>(widget) ||
      qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QLineEdit*>(widget)) {
    return option->palette.color(QPalette::Base);
  }
  return option->palette.color(QPalette::Window);
}

bool Focused(const QStyleOption* option) { return option->state.testFlag(QStyle::State_HasFocus); }

class FocusMarkStyle final : public QProxyStyle {
 public:
  void polish(QWidget* widget) override {
    QProxyStyle::polish(widget);
    // A list's frame carries its mark: it is painted again when the focus
    // comes or goes, which Qt does only for the list's inside.
    if (qobject_cast<QAbstractScrollArea*>(widget)) widget->installEventFilter(this);
  }
  void unpolish(QWidget* widget) override {
    if (qobject_cast<QAbstractScrollArea*>(widget)) widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
      if (auto* area = qobject_cast<QAbstractScrollArea*>(watched)) area->update();
    }
    return QProxyStyle::eventFilter(watched, event);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameFocusRect) {
      // A solid line around the focused part, whether or not Tab has been
      // used in the window.
      DrawRing(painter, option->rect, MarkOn(FaceOf(option, widget), option->palette), 0, 1);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_FrameLineEdit && Focused(option)) {
      DrawRing(painter, option->rect, MarkOn(FaceOf(option, widget), option->palette), 1, 2);
    }
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!Focused(option)) return;
    if (element == CE_PushButton) {
      const QRect inside = subElementRect(SE_PushButtonFocusRect, option, widget);
      DrawRing(painter, inside, MarkOn(FaceOf(option, widget), option->palette), 0, 1);
    } else if (element == CE_ShapedFrame && qobject_cast<const QAbstractScrollArea*>(widget)) {
      // The frame's own line: the list's inside covers what lies within it.
      DrawRing(painter, option->rect, MarkOn(FaceOf(option, widget), option->palette), 0, 1);
    }
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if ((control == CC_ComboBox || control == CC_SpinBox) && Focused(option)) {
      DrawRing(painter, option->rect, MarkOn(FaceOf(option, widget), option->palette), 1, 2);
    }
  }
};

}  // namespace

void SetUpFocusMarks() { QApplication::setStyle(new FocusMarkStyle); }

}  // namespace nenrix::platform
