// Texts at the terminal's edge: UTF-8 in and out, line ends, the digits a
// digit-only box would hold, and widths in terminal columns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nenrix::cli {

// UTF-8 to UTF-16; a byte sequence that is not UTF-8 becomes U+FFFD.
std::u16string FromUtf8(std::string_view text);
// UTF-16 to UTF-8 by the core's own conversion.
std::string ToUtf8(std::u16string_view text);

// The text with every CR LF turned into LF, as a terminal line ends.
std::u16string TerminalLines(std::u16string_view text);

// What a digit-only box holds when `text` is typed into it: ASCII digits as
// they are, full-width digits as ASCII. Nothing when any other character is
// in the text (the box would refuse it).
std::optional<std::u16string> BoxDigits(std::u16string_view text);

// Columns a text takes on a terminal: 2 for East Asian wide and full-width
// characters, 1 for the others.
int DisplayWidth(std::u16string_view text);

}  // namespace nenrix::cli
