// nenrix-cli's command line on any arguments, read and run as its main()
// does: a usage error, help, the version or a question's outcome, with the
// exit codes of the program and nothing thrown. Files the arguments name are
// read and written in a folder of the run's own, never where they point.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/help.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::string folder;

void RemoveFolder() {
  // What the run's commands wrote (the output file and any other).
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      if (entry->d_name[0] != '.') ::unlink((folder + "/" + entry->d_name).c_str());
    }
    ::closedir(dir);
  }
  ::rmdir(folder.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  nenrix::fuzz::FixToday();
  char name[] = "/tmp/nenrix-fuzz-cli-XXXXXX";
  nenrix::fuzz::Require(::mkdtemp(name) != nullptr);
  folder = name;
  std::atexit(RemoveFolder);
  // A question that reads its list from standard input finds it empty.
  const int none = ::open("/dev/null", O_RDONLY);
  nenrix::fuzz::Require(none >= 0 && ::dup2(none, 0) == 0);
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
      nenrix::fuzz::Require(!(line.helpCommand.empty()
                                  ? HelpText(japanese)
                                  : CommandHelpText(line.helpCommand, japanese))
                                 .empty());
      break;
    case CommandLine::Kind::Version:
      break;
    case CommandLine::Kind::UsageError:
      nenrix::fuzz::Require(!line.reason.empty() && !UsageText(japanese).empty());
      break;
    case CommandLine::Kind::Run: {
      // Files named on the command line, to read or to write, are this
      // run's own.
      for (auto& [id, path] : line.request.files) path = folder + "/" + id + ".txt";
      if (line.request.outputPath) line.request.outputPath = folder + "/output.txt";
      std::size_t streamed = 0;
      const Printout printout = Run(line.request, japanese, [&streamed](std::string_view bytes) {
        streamed += bytes.size();
      });
      nenrix::fuzz::Require(printout.exitCode == kExitAnswer || printout.exitCode == kExitWarning ||
                            printout.exitCode == kExitUsage);
      nenrix::fuzz::Require(printout.exitCode == kExitAnswer || !printout.err.empty());
      break;
    }
  }
  return 0;
}
