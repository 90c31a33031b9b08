// nenrix-cli education: the 学歴 of a birth date for a 履歴書, with the
// choices of the page 学歴（履歴書用） as options.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/use_cases/education.h"

namespace nenrix::cli {

// True for the options that only the command education takes
// (--kindergarten, --after-high, --graduate, --ronin, --repeat); each takes a value.
bool IsEducationOption(std::string_view name);

// Reads the value of one of those options into `options`. Returns the reason
// of the usage error, in the language of the help, when the value is none
// that the option takes.
std::optional<std::string> ReadEducationOption(std::string_view name, std::string_view value,
                                               EducationOptions& options, bool japanese);

// The reason of the usage error for choices that do not go together
// (--graduate without a university), or nothing.
std::optional<std::string> CheckEducationOptions(const EducationOptions& options, bool japanese);

// The header and the lines in columns as wide as their widest cell on a
// terminal, two blanks apart, without blanks at the ends of the lines.
std::u16string EducationColumns(std::span<const EducationRow> rows);

}  // namespace nenrix::cli
