/*
 * Passes the warnings and errors of a calculation to the platform's message boxes, converting
 * their texts to Qt strings; ShowOutcome calls in here when there is no answer.
 */
#include "ui/outcome_view.h"

#include "platform/application.h"
#include "platform/services.h"
#include "platform/strings.h"

namespace nenrix::ui {

void ShowWarning(const Warning& warning, QWidget* owner) {
  if (warning.caption.empty()) {
    // This box takes no owner; `owner` counts only for a captioned warning.
    platform::TheServices().WarningBox(platform::ToQ(warning.text));
  } else {
    platform::TheServices().MessageBox(owner, platform::ToQ(warning.caption),
                                       platform::ToQ(warning.text), platform::BoxIcon::Warning);
  }
}

void ShowErrorBox(const ErrorBox& error) {
  platform::TheServices().ErrorBox(platform::ApplicationTitle(), platform::ToQ(error.message));
}

}  // namespace nenrix::ui
