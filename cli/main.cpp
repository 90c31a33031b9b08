// nenrix-cli: the answers of Nenrix's questions from a terminal or a script.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "calc/unicode.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/help.h"
#include "cli/text.h"

namespace {

// Writes all of `text`; false when the stream refused it (a closed pipe, a full disk).
bool Write(std::FILE* stream, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

constexpr std::string_view kStandardOutputFailed =
    "nenrix-cli: standard output could not be written\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace nenrix::cli;
  const bool japanese = JapaneseMessages();
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CommandLine line = ParseCommandLine(arguments, japanese);

  Printout printout;
  bool streamed = true;  // what a streaming question wrote reached standard output
  switch (line.kind) {
    case CommandLine::Kind::Help:
      printout.out = line.helpCommand.empty() ? HelpText(japanese)
                                              : CommandHelpText(line.helpCommand, japanese);
      break;
    case CommandLine::Kind::Version:
      printout.out = "nenrix-cli " NENRIX_VERSION "\n";
      break;
    case CommandLine::Kind::UsageError:
      printout = {{}, "nenrix-cli: " + line.reason + "\n" + UsageText(japanese), kExitUsage};
      break;
    case CommandLine::Kind::Run:
      printout = Run(line.request, japanese, [&streamed](std::string_view bytes) {
        if (!Write(stdout, bytes)) {
          streamed = false;
          throw nenrix::Failure(u"標準出力に書き込めませんでした。");
        }
      });
      break;
  }
  if (!streamed || !Write(stdout, printout.out)) {
    Write(stderr, kStandardOutputFailed);
    return kExitWarning;
  }
  // Messages may echo an argument as given: nothing of it may drive the terminal.
  Write(stderr, TerminalSafe(printout.err));
  return printout.exitCode;
}
