// The commands that answer from one text each: `birthday BIRTH [--on DATE]`
// (page 誕生日から分かること) and `era TEXT` (page 和暦・西暦の変換).
#pragma once

#include <optional>

#include "cli/command_line.h"
#include "cli/commands.h"

namespace nenrix::cli {

// The outcome of `birthday`, or of `era` with one operand; nothing for the
// other requests. A failure to read --on is thrown as the core throws it.
std::optional<Outcome> RunCalendarCommand(const Request& request);

}  // namespace nenrix::cli
