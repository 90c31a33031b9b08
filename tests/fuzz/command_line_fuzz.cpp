// nenrix-cli's command line on any arguments, read and run as its main()
// does: a usage error, help, the version or a command's outcome, with the exit
// codes of the program and nothing thrown. A file named by --output is
// written in a folder of the run's own, never where the input points.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::string folder;

void RemoveFolder() {
  ::unlink((folder + "/out.txt").c_str());
  ::rmdir(folder.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  nenrix::fuzz::FixToday();
  char name[] = "/tmp/nenrix-fuzz-cli-XXXXXX";
  nenrix::fuzz::Require(::mkdtemp(name) != nullptr);
  folder = name;
  std::atexit(RemoveFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nenrix::cli;
  if (size < 1) return 0;
  // The arguments: the input cut at NUL bytes; the first byte picks the
  // language of the messages.
  const bool japanese = (data[0] & 1) != 0;
  std::vector<std::string> words;
  std::string word;
  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  words.push_back(word);
  const std::vector<std::string_view> arguments(words.begin(), words.end());

  CommandLine line = ParseCommandLine(arguments, japanese);
  switch (line.kind) {
    case CommandLine::Kind::Help:
      nenrix::fuzz::Require(!HelpText(japanese).empty());
      break;
    case CommandLine::Kind::Version:
      break;
    case CommandLine::Kind::UsageError:
      nenrix::fuzz::Require(!line.reason.empty());
      break;
    case CommandLine::Kind::Run: {
      if (line.request.output) line.request.output = folder + "/out.txt";
      const Outcome outcome = Run(line.request, japanese);
      nenrix::fuzz::Require(outcome.exitCode == kExitAnswer || outcome.exitCode == kExitWarning ||
                            outcome.exitCode == kExitUsage);
      nenrix::fuzz::Require(outcome.exitCode == kExitAnswer || !outcome.err.empty());
      break;
    }
  }
  return 0;
}
