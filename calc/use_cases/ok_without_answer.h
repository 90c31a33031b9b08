// "OK" on a page whose answer comes from a button of its own (在籍年, 犬猫,
// 早見表).
#pragma once

#include <optional>

#include "calc/outcome.h"
#include "calc/use_cases/birth_entry.h"

namespace nenrix {

// Nothing is computed, but the birth box is read as on every other page
// (its effective text, then BirthText), outside any guard: the default error
// box of an unreadable box, or nothing when it holds a readable date.
[[nodiscard]] std::optional<ErrorBox> OkWithoutAnswerPage(const BirthEntry& birth);

}  // namespace nenrix
