#include "platform/form.h"

#include <QAbstractButton>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/fonts.h"

namespace nenrix::platform {
namespace {

Qt::WindowFlags FlagsOf(FormBorder border) {
  constexpr Qt::WindowFlags kTitle =
      Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  switch (border) {
    case FormBorder::Single:
      return Qt::Window | kTitle | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
    case FormBorder::Dialog:
      return Qt::Dialog | kTitle | Qt::WindowSystemMenuHint;
    case FormBorder::ToolWindow:
      return Qt::Tool | kTitle;
  }
  return Qt::Window;
}

// How long a held first frame waits for the window's activation; it follows
// the map at once unless the window manager keeps the focus elsewhere.
constexpr int kActivationWaitMs = 100;

constexpr int kWindowPixelSize = 12;

bool IsEnterKey(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

template <class Window>
FormBase<Window>::FormBase(const QString& objectName, const QString& caption, QSize clientSize,
                           FormBorder border)
    : Window(nullptr, FlagsOf(border)) {
  this->setObjectName(objectName);
  this->setWindowTitle(caption);
  this->setFixedSize(clientSize);
  // The window's own font, which its controls inherit: a desktop's font
  // (qt6ct, KDE, GNOME set the application's, also for kinds of controls)
  // would outgrow the fixed layout.
  this->setFont(ProgramFont(kWindowPixelSize));
}

template <class Window>
void FormBase<Window>::ShowForm() {
  if (this->isHidden()) HoldFirstFrame();
  this->show();
  this->raise();
  this->activateWindow();
}

template <class Window>
void FormBase<Window>::HideForm() {
  this->hide();
}

template <class Window>
void FormBase<Window>::EnsureBuilt() {
  if (built_) return;
  built_ = true;
  Build();
}

template <class Window>
void FormBase<Window>::setVisible(bool visible) {
  // Before Qt shows the children: the controls built now show with the window.
  if (visible) EnsureBuilt();
  Window::setVisible(visible);
}

// On X11 a window is painted when it is exposed, and the focus it asked for
// comes a moment later and paints the focused control again: the user would
// see the window twice. Its first exposure is therefore held until the
// activation has moved the focus, and the window is painted once.
template <class Window>
void FormBase<Window>::HoldFirstFrame() {
  if (QGuiApplication::platformName() != QLatin1StringView("xcb") || this->isActiveWindow()) return;
  awaitingActivation_ = true;
  this->create();  // the native window, to see its exposure
  if (QWindow* window = this->windowHandle()) window->installEventFilter(this);
}

template <class Window>
bool FormBase<Window>::eventFilter(QObject* watched, QEvent* event) {
  if (awaitingActivation_ && watched == this->windowHandle() && event->type() == QEvent::Expose &&
      this->windowHandle()->isExposed() && !this->isActiveWindow()) {
    if (!frameHeld_) {
      frameHeld_ = true;
      QTimer::singleShot(kActivationWaitMs, this, [this] {
        awaitingActivation_ = false;
        PaintHeldFrame();
      });
    }
    return true;
  }
  return Window::eventFilter(watched, event);
}

template <class Window>
void FormBase<Window>::PaintHeldFrame() {
  if (QWindow* window = this->windowHandle()) window->removeEventFilter(this);
  if (!frameHeld_) return;
  frameHeld_ = false;
  if (!this->isVisible() || !this->windowHandle()->isExposed()) return;
  QExposeEvent expose(QRect(QPoint(), this->size()));
  QCoreApplication::sendEvent(this->windowHandle(), &expose);
}

void TForm::SetDefaultButton(QAbstractButton* button) {
  if (auto* old = qobject_cast<QPushButton*>(defaultButton_.data())) old->setDefault(false);
  defaultButton_ = button;
  if (auto* push = qobject_cast<QPushButton*>(button)) push->setDefault(true);
}

QAbstractButton* TForm::DefaultButton() const { return defaultButton_; }

void TForm::keyPressEvent(QKeyEvent* event) {
  // Enter that no control took: a focused push button is pressed, otherwise
  // the default button. Esc hides a window that asked for it.
  if (IsEnterKey(event) && event->modifiers().testFlag(Qt::AltModifier) == false) {
    QAbstractButton* target = qobject_cast<QPushButton*>(focusWidget());
    if (!target) target = defaultButton_;
    if (target && target->isVisible() && target->isEnabled()) {
      target->click();
      event->accept();
      return;
    }
  }
  if (escapeHides_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    HideForm();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

template <class Window>
bool FormBase<Window>::event(QEvent* event) {
  // The show event comes before the window appears: centre it on the work area
  // at its first showing; later showings keep wherever it was. A window larger
  // than the work area keeps its top-left corner, and so its title bar (the
  // frame's top, where move() puts it), on the area: its bottom or right end
  // goes off instead.
  if (event->type() == QEvent::Show && !shownOnce_) {
    shownOnce_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      this->move(std::max(area.x(), area.x() + (area.width() - this->width()) / 2),
                 std::max(area.y(), area.y() + (area.height() - this->height()) / 2));
    }
    FirstShow();
  }
  if (event->type() == QEvent::WindowActivate && awaitingActivation_) {
    awaitingActivation_ = false;
    // Queued: the focus moves after the activation event.
    QMetaObject::invokeMethod(
        this, [this] { PaintHeldFrame(); }, Qt::QueuedConnection);
  }
  return Window::event(event);
}

template class FormBase<QWidget>;
template class FormBase<QDialog>;

}  // namespace nenrix::platform
