/*
 * Raises the calculator's errors as Failure exceptions. Each Fail function throws with its own
 * message and does not return; the two that cite the rejected text build theirs through
 * FailQuoted. Failure holds the message both as UTF-16 and as UTF-8.
 */
#include <string>
#include <string_view>
#include <utility>

#include "calc/internal.h"
#include "calc/nenrix_calc.h"
#include "calc/unicode.h"

namespace nenrix {

namespace {

// The text that was read, quoted with doubled apostrophes, then the verdict.
[[noreturn]] void FailQuoted(std::u16string_view text, std::u16string_view verdict) {
  std::u16string message;
  // The 4 covers the two pairs of apostrophes.
  message.reserve(text.size() + verdict.size() + 4);
  message += u"''";
  message += text;
  message += u"''";
  message += verdict;
  throw Failure(std::move(message));
}

}  // namespace

// The conversion reads message_ because the parameter has already been moved from; message_ must
// therefore be declared before utf8_ in the class.
Failure::Failure(std::u16string message) : message_(std::move(message)), utf8_(ToUtf8(message_)) {}

const std::u16string& Failure::message() const noexcept { return message_; }

// The pointer is valid only while this Failure lives.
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
