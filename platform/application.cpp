/*
 * Holds the title and the end request as process-wide state and turns caught exceptions into error
 * boxes. The exception functions choose a text, and ShowErrorText passes it with the current title
 * to the error box of TheServices. They are noexcept, so whatever is thrown on the way is
 * swallowed here.
 */
#include "platform/application.h"

#include <QCoreApplication>

#include "calc/nenrix_calc.h"
#include "calc/outcome.h"
#include "platform/services.h"
#include "platform/strings.h"

namespace nenrix::platform {
namespace {

QString& Title() {
  static QString title;
  return title;
}
bool terminateRequested = false;

void ShowErrorText(const QString& message) noexcept {
  try {
    TheServices().ErrorBox(ApplicationTitle(), ErrorBoxText(message));
  } catch (...) {
    // A failing error box has nobody left to tell.
  }
}

}  // namespace

void SetApplicationTitle(const QString& title) { Title() = title; }
QString ApplicationTitle() { return Title(); }

void Terminate() {
  terminateRequested = true;
  // Leaves the message loop once the current event has been handled.
  QCoreApplication::exit(0);
}
bool TerminateRequested() { return terminateRequested; }
void ResetTerminateRequest() { terminateRequested = false; }

QString ErrorBoxText(const QString& message) { return ToQ(nenrix::ErrorBoxText(FromQ(message))); }

void ShowException(const std::exception& e) noexcept {
  try {
    // A Failure supplies its own message; any other exception's what() is decoded as UTF-8.
    if (const auto* failure = dynamic_cast<const Failure*>(&e)) {
      ShowErrorText(ToQ(failure->message()));
    } else {
      ShowErrorText(QString::fromUtf8(e.what()));
    }
  } catch (...) {
    // Reached when preparing the text throws, since ShowErrorText lets nothing out.
    ShowUnknownException();
  }
}

void ShowUnknownException() noexcept {
  try {
    ShowErrorText(QStringLiteral(u"原因不明のエラーが発生しました"));
  } catch (...) {
  }
}

}  // namespace nenrix::platform
