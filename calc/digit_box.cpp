/*
 * Reduces text to ASCII digits one code unit at a time, or tells whether that would drop nothing.
 * Both functions use the same two digit tests, so they agree on what is kept.
 */
#include "calc/digit_box.h"

namespace nenrix {
namespace {

constexpr char16_t kFullWidthZero = u'０';
constexpr char16_t kFullWidthNine = u'９';

bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsFullWidthDigit(char16_t c) { return c >= kFullWidthZero && c <= kFullWidthNine; }

}  // namespace

std::u16string DigitBoxText(std::u16string_view text) {
  std::u16string digits;
  digits.reserve(text.size());
  for (const char16_t c : text) {
    if (IsAsciiDigit(c)) {
      digits += c;
    } else if (IsFullWidthDigit(c)) {
      // u'３' lies 3 past kFullWidthZero, so it becomes u'3'.
      digits += static_cast<char16_t>(u'0' + (c - kFullWidthZero));
    }
  }
  return digits;
}

bool IsDigitBoxText(std::u16string_view text) {
  for (const char16_t c : text) {
    if (!IsAsciiDigit(c) && !IsFullWidthDigit(c)) return false;
  }
  return true;
}

}  // namespace nenrix
