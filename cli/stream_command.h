// The command line of the catalog's streaming questions (Question::stream):
// the command's options and operands come from the question's inputs, its
// File operand (or standard input for "-" or none) is read in chunks and
// decoded to UTF-8 at this edge (by the question's `encoding` input, when it
// has one), and what the stream writes goes to standard output, or with
// the File option `output` to that file as the windows save a text (the
// system's encoding rule, written whole or not at all).
//
// Exit codes: 0 for a Reply, 1 for a Warning (the output is complete, its
// text on standard error) or a file that cannot be read or written, 2 for a
// usage error or an ErrorBox (the question could not start on that input;
// nothing is written). The reply's text goes to standard error, as the
// output owns standard output.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace nenrix::cli {

// Runs the command when arguments[0] names a streaming question; nothing
// for any other command.
std::optional<int> RunStreamCommand(std::span<const std::string_view> arguments, bool japanese);

}  // namespace nenrix::cli
