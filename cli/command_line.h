// The command line of nenrix-cli: a command, its operands and the options.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/use_cases/education.h"

namespace nenrix::cli {

enum class Command { Age, AtAge, Born, School, Dog, Era, Table, Education, Birthday };

struct Request {
  Command command = Command::Age;
  std::vector<std::u16string> operands;
  std::optional<std::u16string> today;  // --today DATE
  std::optional<std::u16string> on;     // --on DATE
  std::optional<std::u16string> item;   // --item N (dog: the list's number)
  std::optional<std::string> output;    // --output FILE (table, school), as given
  bool csv = false;                     // --csv
  EducationOptions education;           // --kindergarten, --after-high, … (education)
};

// What the command line asks for. A usage error carries its reason, already
// in the language of the help.
struct CommandLine {
  enum class Kind { Run, Help, Version, UsageError };
  Kind kind = Kind::UsageError;
  Request request;
  std::string reason;
};

// Reads the arguments after the program name. Options may stand before,
// between or after the operands, as "--today DATE" or "--today=DATE"; "--"
// makes everything after it an operand.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments, bool japanese);

// True when the locale (LC_ALL, LC_MESSAGES, LANG, the first that is set)
// names Japanese: help and usage messages then are Japanese.
bool JapaneseMessages();

// The help (--help) and the short usage that follows a usage error.
std::string HelpText(bool japanese);
std::string UsageText(bool japanese);

}  // namespace nenrix::cli
