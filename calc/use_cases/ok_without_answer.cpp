/*
 * Runs both reading steps of the birth box and drops the text, so only a failure reaches the
 * caller.
 */
#include "calc/use_cases/ok_without_answer.h"

#include "calc/use_cases/page_steps.h"

namespace nenrix {

std::optional<ErrorBox> OkWithoutAnswerPage(const BirthEntry& birth) {
  try {
    static_cast<void>(BirthText(EffectiveBirthText(birth)));
  } catch (const std::exception&) {
    return detail::UnguardedError();
  }
  return std::nullopt;
}

}  // namespace nenrix
