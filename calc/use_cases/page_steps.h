// The steps every page's use case is made of; not part of the public API.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "calc/digit_box.h"
#include "calc/internal.h"
#include "calc/nenrix_calc.h"
#include "calc/outcome.h"
#include "calc/unicode.h"
#include "calc/use_cases/birth_entry.h"

namespace nenrix::detail {

// The warning of the pages' guard for a failure of a computing step: a
// PageWarning shows its own message, any other exception kCannotComputeText.
// Call it inside a catch handler only.
inline Warning GuardWarning() {
  try {
    throw;
  } catch (const PageWarning& warning) {
    return Warning{{}, warning.message()};
  } catch (const std::exception&) {
    return Warning{{}, std::u16string(kCannotComputeText)};
  }
}

// The default error box of an exception no page guards. Call it inside a
// catch handler for std::exception only.
inline ErrorBox UnguardedError() {
  try {
    throw;
  } catch (const Failure& failure) {
    return ErrorBox{ErrorBoxText(failure.message())};
  } catch (const std::exception& e) {
    return ErrorBox{ErrorBoxText(FromUtf8(e.what()))};
  }
}

// Runs `step` outside any guard: its result, or the error box of its failure.
template <class Answer, class Step>
Outcome<Answer> Unguarded(Step&& step) {
  try {
    return std::forward<Step>(step)();
  } catch (const std::exception&) {
    return UnguardedError();
  }
}

// The number a digit-only box holds for `text`; a text with anything but
// digits in it, which no such box holds, fails the computing step.
inline std::u16string BoxNumber(std::u16string_view text) {
  if (!IsDigitBoxText(text)) FailCannotCompute();
  return DigitBoxText(text);
}

// "OK" on the main window. The effective birth text is formed first,
// outside any guard. `stop` is a warning that ends "OK" there, before
// anything is computed (an empty box of the page). Then `compute`, the page's
// computing step, runs inside the guard: it takes the effective birth text
// and returns the text step. Last, outside the guard, the birth text is read
// again (BirthText) and the text step builds the result dialog's texts from it.
template <class Compute>
Outcome<ResultTexts> RunOkPage(const BirthEntry& birth, const std::optional<Warning>& stop,
                               Compute&& compute) {
  using TextStep = std::invoke_result_t<Compute&, const std::u16string&>;
  std::u16string entry;
  try {
    entry = EffectiveBirthText(birth);
  } catch (const std::exception&) {
    return UnguardedError();
  }
  if (stop) return *stop;
  std::optional<TextStep> textStep;
  try {
    textStep.emplace(compute(std::as_const(entry)));
  } catch (const std::exception&) {
    return GuardWarning();
  }
  return Unguarded<ResultTexts>([&] { return (*textStep)(BirthText(entry)); });
}

}  // namespace nenrix::detail
