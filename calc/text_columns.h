// Texts laid out for a terminal or a plain-text answer: line ends, widths in
// terminal columns and columns of cells aligned by those widths.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nenrix {

// The text with every CR LF turned into LF, as a terminal line ends.
std::u16string TerminalLines(std::u16string_view text);

// Columns a text takes on a terminal: 2 for East Asian wide and full-width
// characters, 1 for the others.
int DisplayWidth(std::u16string_view text);

// The lines of cells in columns as wide as their widest cell, two blanks
// apart, without blanks at the ends of the lines, each line ending in LF.
std::u16string AlignedColumns(std::span<const std::vector<std::u16string_view>> lines);

}  // namespace nenrix
