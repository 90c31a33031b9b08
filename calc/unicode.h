// Conversions between UTF-8 and UTF-16, one way for every part of the
// program: whatever is not well-formed becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace nenrix {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// UTF-16 to UTF-8. A surrogate pair becomes its one four-byte character; an
// unpaired surrogate (high without a low after it, or a low alone) becomes
// U+FFFD (EF BF BD). Never fails.
std::string ToUtf8(std::u16string_view text);

// UTF-8 to UTF-16; characters past U+FFFF become surrogate pairs. Where the
// bytes are not well-formed UTF-8 (a stray continuation byte, a sequence cut
// short, an overlong form, an encoded surrogate, a value past U+10FFFF, bytes
// C0, C1, F5–FF) the byte where decoding stopped becomes one U+FFFD and
// decoding goes on at the next byte: "\xE5\xB9" gives two U+FFFD. Never fails.
std::u16string FromUtf8(std::string_view text);

}  // namespace nenrix
