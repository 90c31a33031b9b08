// The digit-only boxes (years, months, age, 基準年): what they keep of the
// text typed, committed by an input method, pasted, dropped or set.
#pragma once

#include <string>
#include <string_view>

namespace nenrix {

// The text a digit-only box holds after `text` comes in: ASCII digits as
// they are, full-width digits ０–９ as ASCII, every other code unit dropped
// ("-1" keeps "1", "１ｘ" keeps "1", "a" nothing).
std::u16string DigitBoxText(std::u16string_view text);

// True when the box would keep every character of `text`: it holds ASCII
// and full-width digits only (the empty text included). Then DigitBoxText
// has the same length as `text`.
bool IsDigitBoxText(std::u16string_view text);

}  // namespace nenrix
