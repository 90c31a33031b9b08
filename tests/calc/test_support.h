// Helpers shared by the core's tests: readable texts, fixed "today", failures.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "calc/nenrix_calc.h"
#include "calc/unicode.h"

namespace nenrix::testing {

// UTF-8 of a UTF-16 text, so that expectations print readably.
inline std::string U8(std::u16string_view text) { return ToUtf8(text); }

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
