// nenrix-cli: the answers of Nenrix's pages from a terminal or a script.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/stream_command.h"
#include "cli/text.h"

namespace {

// Writes all of `text`; false when the stream refused it (a closed pipe, a full disk).
bool Write(std::FILE* stream, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace nenrix::cli;
  const bool japanese = JapaneseMessages();
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (const std::optional<int> streamed = RunStreamCommand(arguments, japanese)) return *streamed;
  const CommandLine line = ParseCommandLine(arguments, japanese);

  Outcome outcome;
  switch (line.kind) {
    case CommandLine::Kind::Help:
      outcome.out = HelpText(japanese);
      break;
    case CommandLine::Kind::Version:
      outcome.out = "nenrix-cli " NENRIX_VERSION "\n";
      break;
    case CommandLine::Kind::UsageError:
      outcome = {{}, "nenrix-cli: " + line.reason + "\n" + UsageText(japanese), kExitUsage};
      break;
    case CommandLine::Kind::Run:
      outcome = Run(line.request, japanese);
      break;
  }
  if (!Write(stdout, outcome.out)) {
    Write(stderr, "nenrix-cli: standard output could not be written\n");
    return kExitWarning;
  }
  // Messages may echo an argument as given: nothing of it may drive the terminal.
  Write(stderr, TerminalSafe(outcome.err));
  return outcome.exitCode;
}
