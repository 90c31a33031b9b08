// Running a request of nenrix-cli: the question's answer from the catalog,
// printed one way for every question: the answer on standard output (or
// saved with --output), a warning or an error box's text on standard error.
#pragma once

#include <string>

#include "calc/catalog.h"
#include "cli/command_line.h"

namespace nenrix::cli {

// What a run prints and its exit status.
struct Printout {
  std::string out;  // standard output, UTF-8
  std::string err;  // standard error, UTF-8
  int exitCode = 0;
};

inline constexpr int kExitAnswer = 0;
inline constexpr int kExitWarning = 1;  // a warning or an error box of the windows
inline constexpr int kExitUsage = 2;

// Runs a request; "today" is fixed to --today for its duration. A streaming
// question writes its stream through `standardOutput` as it goes (unless
// --output names a file); everything else is in the Printout.
Printout Run(const Request& request, bool japanese, const ByteSink& standardOutput);

// The Printout of an outcome: a Reply's text on standard output, or the text
// of a warning (its caption, when it has one, on a line above) or of an error
// box on standard error with status 1.
Printout Printed(const Outcome<Reply>& outcome);

}  // namespace nenrix::cli
