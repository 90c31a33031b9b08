#include "cli/text.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "calc/internal.h"

namespace nenrix::cli {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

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
  const auto after =
      std::upper_bound(kWide.begin(), kWide.end(), c,
                       [](char32_t value, const Range& r) { return value < r.first; });
  return after != kWide.begin() && c <= std::prev(after)->last;
}

}  // namespace

std::u16string FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead < 0x80) {
      length = 1;
      c = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      c = lead & 0x1F;
      least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      c = lead & 0x0F;
      least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      c = lead & 0x07;
      least = 0x10000;
    }
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are no UTF-8.
    valid = valid && c >= least && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    if (valid) {
      AppendUtf16(out, c);
      i += static_cast<std::size_t>(length);
    } else {
      AppendUtf16(out, kReplacement);
      ++i;
    }
  }
  return out;
}

std::string ToUtf8(std::u16string_view text) { return detail::ToUtf8(text); }

std::u16string TerminalLines(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    out += text[i];
  }
  return out;
}

std::optional<std::u16string> BoxDigits(std::u16string_view text) {
  std::u16string digits;
  digits.reserve(text.size());
  for (const char16_t c : text) {
    if (c >= u'0' && c <= u'9') {
      digits += c;
    } else if (c >= u'０' && c <= u'９') {
      digits += static_cast<char16_t>(u'0' + (c - u'０'));
    } else {
      return std::nullopt;
    }
  }
  return digits;
}

int DisplayWidth(std::u16string_view text) {
  int width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    width += IsWide(c) ? 2 : 1;
  }
  return width;
}

}  // namespace nenrix::cli
