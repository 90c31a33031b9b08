// The command line of nenrix-cli, read against the catalog of questions: a
// command names a question (several questions may share one; the options
// and the number of operands given choose), its operands and options fill
// the question's inputs by their names.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/catalog.h"

namespace nenrix::cli {

struct Request {
  const Question* question = nullptr;
  // The inputs by id, as given: operands in the order of the question's
  // operands, options by their names (a flag holds "1").
  std::map<std::string, std::u16string, std::less<>> values;
  std::optional<std::u16string> today;    // --today DATE
  std::optional<std::string> outputPath;  // the File option "output", its bytes as given
  // Every File input given, by id: the file name's bytes as given.
  std::map<std::string, std::string, std::less<>> files;
};

// What the command line asks for. A usage error carries its reason, already
// in the language of the help (it may take more than one line).
struct CommandLine {
  enum class Kind { Run, Help, Version, UsageError };
  Kind kind = Kind::UsageError;
  Request request;
  std::string reason;
  std::string helpCommand;  // Help: the command whose own help is asked; empty: the whole help
};

// Reads the arguments after the program name. Options may stand before,
// between or after the operands, as "--today DATE" or "--today=DATE"; "--"
// makes everything after it an operand.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments, bool japanese);

// True when the locale (LC_ALL, LC_MESSAGES, LANG, the first that is set)
// names Japanese: help and usage messages then are Japanese.
bool JapaneseMessages();

// A value echoed in a message: at most 64 characters, then "…" when cut.
std::u16string Shortened(std::u16string_view text);
std::string Shortened(std::string_view utf8);

// One message in both languages; "%s" stands for a detail (cut short).
std::string Say(bool japanese, const CliMessage& message, std::string_view detail = {});

// The usage error of an operand's or option's value that the command line
// refuses before answering (a choice that is none of the keys, an empty
// value where one is needed), or nothing.
std::optional<std::string> RefusedValue(const InputSpec& input, std::u16string_view value,
                                        bool japanese);

// The name among `names` nearest to a mistyped `word`, when one is near enough.
std::optional<std::string_view> NearestName(std::string_view word,
                                            std::span<const std::string_view> names);

}  // namespace nenrix::cli
