// The application object: title, message loop, end request, and the default
// error box for failures that no handler catches.
#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <utility>

class QWidget;

namespace nenrix::platform {

// The title shown as the default error box's caption. Kept apart from Qt's
// application display name, which Qt would append to every window title.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// Asks the application to end once the current handler has returned.
void Terminate();
// True once Terminate was called in this run (tests read it).
bool TerminateRequested();
void ResetTerminateRequest();

// Shows the default error box for the exception being handled: the title as
// caption, the message with "." appended when its last character lies above '.'.
void ShowException(const std::exception& e) noexcept;
void ShowUnknownException() noexcept;
// The message text as the default error box shows it.
QString ErrorBoxText(const QString& message);

// Runs a handler; any failure goes to the default error box and the
// application goes on. No exception ever reaches Qt's event loop.
template <class F>
void RunHandler(F&& handler) noexcept {
  try {
    std::forward<F>(handler)();
  } catch (const std::exception& e) {
    ShowException(e);
  } catch (...) {
    ShowUnknownException();
  }
}

// Connects a signal to a handler run through RunHandler.
template <class Sender, class Signal, class F>
QMetaObject::Connection Connect(Sender* sender, Signal signal, QObject* context, F handler) {
  return QObject::connect(sender, signal, context,
                          [handler = std::move(handler)](auto&&...) { RunHandler(handler); });
}

}  // namespace nenrix::platform
