#include <string>
#include <string_view>
#include <utility>

#include "calc/internal.h"
#include "calc/nenrix_calc.h"

namespace nenrix {

namespace detail {

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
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
  return out;
}

}  // namespace detail

namespace {

// The text that was read, quoted with doubled apostrophes, then the verdict.
[[noreturn]] void FailQuoted(std::u16string_view text, std::u16string_view verdict) {
  std::u16string message;
  message.reserve(text.size() + verdict.size() + 4);
  message += u"''";
  message += text;
  message += u"''";
  message += verdict;
  throw Failure(std::move(message));
}

}  // namespace

Failure::Failure(std::u16string message)
    : message_(std::move(message)), utf8_(detail::ToUtf8(message_)) {}

const std::u16string& Failure::message() const noexcept { return message_; }

const char* Failure::what() const noexcept { return utf8_.c_str(); }

namespace detail {

void FailInvalidOperation() { throw Failure(u"不正な浮動小数点数演算命令"); }

void FailInvalidDate() { throw Failure(u"年月日の組み合わせが有効な日付ではありません"); }

void FailMonthStepOutOfRange() {
  throw Failure(u"月の加算の結果が 1 年から 9999 年までの範囲を超えます");
}

void FailNotADate(std::u16string_view text) { FailQuoted(text, u" は日付ではありません"); }

void FailNotAnInteger(std::u16string_view text) { FailQuoted(text, u" は整数ではありません"); }

void FailNoDateConversion() {
  throw Failure(u"UnicodeString型から Date 型へのバリアント型変換はできません");
}

void FailDateOverflow() {
  throw Failure(u"UnicodeString 型から Date 型へのバリアント型変換でのオーバーフローエラー");
}

void FailCannotCompute() { throw Failure(std::u16string(kCannotComputeText)); }

}  // namespace detail
}  // namespace nenrix
