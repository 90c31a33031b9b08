/*
 * Converts text between UTF-16 and UTF-8 in one forward pass, one code point at a time. Each
 * public function decodes and checks a sequence, puts kReplacementCharacter where that fails, and
 * hands the code point to the appender of the other encoding. The appenders check nothing, so the
 * loops must pass them no surrogate and no value past U+10FFFF.
 */
#include "calc/unicode.h"

namespace nenrix {
namespace {

constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    // The 20 bits left after the subtraction split into two halves of ten: U+1F600 leaves 0xF600,
    // which gives D83D DE00.
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

// The length of the sequence that `lead` begins, its value bits and the
// least value that sequence length may carry; length 0 for a byte that
// begins none (a continuation byte, C0, C1, F5 to FF).
struct Lead {
  int length;
  char32_t bits;
  char32_t least;
};
constexpr Lead LeadOf(unsigned char lead) {
  if (lead < 0x80) return {1, lead, 0};
  if (lead >= 0xC2 && lead <= 0xDF) return {2, lead & 0x1Fu, 0x80};
  if (lead >= 0xE0 && lead <= 0xEF) return {3, lead & 0x0Fu, 0x800};
  if (lead >= 0xF0 && lead <= 0xF4) return {4, lead & 0x07u, 0x10000};
  return {0, 0, 0};
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  // A single unit yields at most three bytes and a pair four, so this bound always suffices.
  out.reserve(text.size() * 3);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
      ++i;
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      c = kReplacementCharacter;
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::u16string FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const Lead lead = LeadOf(static_cast<unsigned char>(text[i]));
    const auto length = static_cast<std::size_t>(lead.length);
    char32_t c = lead.bits;
    // Checking the length first keeps the loop below from reading past the end of the text.
    bool valid = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      // Each continuation byte adds six low bits: E5 B9 B4 goes from 0x5 to 0x179 to 0x5E74 (年).
      c = (c << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are no UTF-8.
    valid = valid && c >= lead.least && c <= 0x10FFFF && !IsHighSurrogate(c) && !IsLowSurrogate(c);
    if (valid) {
      AppendUtf16(out, c);
      i += length;
    } else {
      AppendUtf16(out, kReplacementCharacter);
      // Skipping one byte, not the whole expected length, keeps a good character after a broken
      // lead: E5 41 gives U+FFFD and 'A'.
      ++i;
    }
  }
  return out;
}

}  // namespace nenrix
