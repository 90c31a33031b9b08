// The commands of nenrix-cli. Each one maps its arguments to the use case
// of its page (calc/core.h) and prints the outcome: the answer on standard
// output, a warning or an error box's text on standard error.
#pragma once

#include <string>

#include "cli/command_line.h"

namespace nenrix::cli {

struct Outcome {
  std::string out;  // standard output, UTF-8
  std::string err;  // standard error, UTF-8
  int exitCode = 0;
};

inline constexpr int kExitAnswer = 0;
inline constexpr int kExitWarning = 1;  // a warning or an error box of the windows
inline constexpr int kExitUsage = 2;

// Runs a request; "today" is fixed to --today for its duration.
Outcome Run(const Request& request, bool japanese);

}  // namespace nenrix::cli
