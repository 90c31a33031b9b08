// Texts at the terminal's edge: line ends and widths in terminal columns.
// (UTF-8 in and out is the core's: calc/unicode.h.)
#pragma once

#include <string>
#include <string_view>

namespace nenrix::cli {

// The text with every CR LF turned into LF, as a terminal line ends.
std::u16string TerminalLines(std::u16string_view text);

// Columns a text takes on a terminal: 2 for East Asian wide and full-width
// characters, 1 for the others.
int DisplayWidth(std::u16string_view text);

// UTF-8 bytes safe to show on a terminal: control characters (all but the
// line feed, C1 controls included) and bytes that are no UTF-8 shown as
// \xNN, so that an argument echoed back cannot drive the terminal.
std::string TerminalSafe(std::string_view bytes);

}  // namespace nenrix::cli
