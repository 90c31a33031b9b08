// Texts at the terminal's edge: line ends and widths in terminal columns.
// (UTF-8 in and out is the core's: calc/unicode.h.)
#pragma once

#include <string>
#include <string_view>

#include "calc/text_columns.h"

namespace nenrix::cli {

// Line ends and terminal widths are the core's (calc/text_columns.h).
using nenrix::DisplayWidth;
using nenrix::TerminalLines;

// UTF-8 bytes safe to show on a terminal: control characters (all but the
// line feed, C1 controls included) and bytes that are no UTF-8 shown as
// \xNN, so that an argument echoed back cannot drive the terminal.
std::string TerminalSafe(std::string_view bytes);

}  // namespace nenrix::cli
