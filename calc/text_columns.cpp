/*
 * Lays out UTF-16 text for a terminal. DisplayWidth joins surrogate pairs and looks each character
 * up in a sorted table of ranges. AlignedColumns measures the cells in a first pass and writes and
 * pads them in a second. TerminalLines works apart from these and only changes line ends.
 */
#include "calc/text_columns.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace nenrix {
namespace {

// East Asian Wide (W) and Fullwidth (F) characters: the CJK blocks, kana,
// Hangul, the full-width forms and the emoji that terminals draw two columns wide.
struct Range {
  char32_t first;
  char32_t last;
};
constexpr std::array<Range, 22> kWide = {{
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A}, {0x23E9, 0x23EC}, {0x25FD, 0x25FE},
    {0x2614, 0x2615},   {0x2648, 0x2653},   {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
    {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F},
    {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD},
}};

bool IsWide(char32_t c) {
  // The common cases first: Latin and the like, then kana and the ideographs.
  if (c < 0x1100) return false;
  if (c >= 0x3041 && c <= 0x9FFF) return true;
  // The search finds the first range that starts after c, so just the one before it can hold c.
  // This needs kWide sorted and free of overlaps: U+2E7F lands on {0x2648, 0x2653} and is narrow.
  const auto after =
      std::upper_bound(kWide.begin(), kWide.end(), c,
                       [](char32_t value, const Range& r) { return value < r.first; });
  return after != kWide.begin() && c <= std::prev(after)->last;
}

}  // namespace

std::u16string TerminalLines(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR without LF after it stays in the text.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    out += text[i];
  }
  return out;
}

int DisplayWidth(std::u16string_view text) {
  int width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // An unpaired surrogate is not joined and counts as one column.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    width += IsWide(c) ? 2 : 1;
  }
  return width;
}

std::u16string AlignedColumns(std::span<const std::vector<std::u16string_view>> lines) {
  std::vector<int> widths;
  for (const auto& line : lines) {
    if (widths.size() < line.size()) widths.resize(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
      widths[i] = std::max(widths[i], DisplayWidth(line[i]));
    }
  }
  std::u16string out;
  for (const auto& line : lines) {
    const std::size_t lineStart = out.size();
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (i > 0) out.append(2, u' ');
      out += line[i];
      // The difference cannot be negative, since widths[i] is the largest width in its column.
      out.append(static_cast<std::size_t>(widths[i] - DisplayWidth(line[i])), u' ');
    }
    // For a line of blanks alone the search ends at the LF before it, or finds nothing; lineStart
    // then keeps the cut out of the earlier lines.
    const std::size_t kept = out.find_last_not_of(u' ');
    out.resize(kept == std::u16string::npos || kept < lineStart ? lineStart : kept + 1);
    out += u'\n';
  }
  return out;
}

}  // namespace nenrix
