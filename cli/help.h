// The texts of nenrix-cli about itself, made from the catalog of questions:
// the help, each command's own help, the short usage after a usage error and
// the lists that the shell completion and the manual page are built from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nenrix::cli {

// The help (--help) and the short usage that follows a usage error.
std::string HelpText(bool japanese);
std::string UsageText(bool japanese);

// The help of one command (COMMAND --help): its forms, what each answers,
// its operands and options, then the whole help.
std::string CommandHelpText(std::string_view command, bool japanese);

// The forms of a command as its usage line shows them, one per question
// ("age BIRTH", "age BIRTH --on DATE").
std::vector<std::string> CommandForms(std::string_view command, bool japanese);

}  // namespace nenrix::cli
