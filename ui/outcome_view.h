// Shows the outcome of a page's use case: the answer as the page shows it, a
// warning in the warning box (or, with a caption of its own, in a message box
// of the window), a failure in the application's default error box.
#pragma once

#include <type_traits>
#include <variant>

#include "calc/outcome.h"

class QWidget;

namespace nenrix::ui {

void ShowWarning(const Warning& warning, QWidget* owner);
void ShowErrorBox(const ErrorBox& error);

// `showAnswer` is called with the answer, when the outcome is one.
template <class Answer, class ShowAnswer>
void ShowOutcome(const Outcome<Answer>& outcome, QWidget* owner, ShowAnswer&& showAnswer) {
  if (const auto* answer = std::get_if<Answer>(&outcome)) {
    showAnswer(*answer);
  } else if (const auto* warning = std::get_if<Warning>(&outcome)) {
    ShowWarning(*warning, owner);
  } else {
    ShowErrorBox(std::get<ErrorBox>(outcome));
  }
}

}  // namespace nenrix::ui
