/*
 * Gives pages their shared behaviour: keeping the context, a default "OK", and routing an outcome
 * to the result dialog or a box.
 */
#include "ui/page.h"

#include "ui/birth_date_entry.h"
#include "ui/outcome_view.h"
#include "ui/result_dialog.h"

namespace nenrix::ui {

// The copied context still refers to the caller's entry and windows, which must outlive the page.
Page::Page(const PageContext& context) : context_(context) {}

void Page::Ok() { static_cast<void>(BirthText(EffectiveBirthText(context_.birth.Entry()))); }

void Page::ShowResult(const Outcome<ResultTexts>& outcome) {
  ShowOutcome(outcome, window(),
              [this](const ResultTexts& texts) { context_.result.ShowResult(texts); });
}

}  // namespace nenrix::ui
