// Helpers shared by the core's tests: readable texts, fixed "today", failures.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "calc/nenrix_calc.h"

namespace nenrix::testing {

// UTF-8 of a UTF-16 text, so that expectations print readably.
inline std::string U8(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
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

inline TDateTime Serial(int y, int m, int d) { return EncodeDate(y, m, d); }

// The time of day that the "at that time" picker always carries: 22:55:11.988.
inline constexpr double kPickerTimeOfDay = 82'511'988.0 / 86'400'000.0;

// Fixes the local date for the lifetime of the object.
class FixedToday {
 public:
  FixedToday(int y, int m, int d)
      : previous_(SetLocalDateSource([date = CivilDate{y, m, d}] { return date; })) {}
  ~FixedToday() { SetLocalDateSource(std::move(previous_)); }
  FixedToday(const FixedToday&) = delete;
  FixedToday& operator=(const FixedToday&) = delete;

 private:
  LocalDateSource previous_;
};

// The message of the Failure that `action` throws, in UTF-8; a marker when it
// throws none.
template <typename Action>
std::string FailureText(Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (const Failure& failure) {
    return failure.what();
  }
  return "<no failure>";
}

inline constexpr const char* kInvalidOperation = "不正な浮動小数点数演算命令";
inline constexpr const char* kNoConversion =
    "UnicodeString型から Date 型へのバリアント型変換はできません";
inline constexpr const char* kOverflow =
    "UnicodeString 型から Date 型へのバリアント型変換でのオーバーフローエラー";

}  // namespace nenrix::testing
