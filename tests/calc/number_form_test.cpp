// The number form of ReadDateText against the C++ library's own reading of
// floating-point text (std::from_chars, on the platforms that have it): the
// same double, bit for bit, for each text, and the same refusals.
#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>

#include "tests/calc/test_support.h"

namespace nenrix::testing {
namespace {

// The library's reading, or nothing where it refuses (out of range included).
// The library takes no plus sign; the number form allows one.
std::optional<double> LibraryReading(std::string text) {
  if (text.starts_with('+')) text.erase(0, 1);
  double value = 0;
  const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

void ExpectSameReading(const std::string& text) {
  const std::u16string text16(text.begin(), text.end());
  const std::optional<double> expected = LibraryReading(text);
  if (expected) {
    double read = 0;
    ASSERT_NO_THROW(read = ReadDateText(text16)) << text;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(*expected))
        << text << ": " << read << " instead of " << *expected;
  } else {
    EXPECT_EQ(FailureText([&] { ReadDateText(text16); }), kNoConversion) << text;
  }
}

TEST(NumberForm, BoundariesOfDoubleReadAsTheLibraryReadsThem) {
  const char* const kTexts[] = {
      "0.5",
      "-0.0",
      "-0",
      "+1.5",
      "3.",
      ".25",
      "1e5",
      "1E-5",
      "2.5e+3",
      "0e999999999999999999999",
      "0.1",
      "0.3",
      "9007199254740993.0",
      "9007199254740995e0",
      "123456789012345678901234567890.0",
      // The largest double, the midpoint above it, and just below that midpoint.
      "1.7976931348623157e308",
      "1.7976931348623158e308",
      "1.797693134862315807e308",
      "1.7976931348623159e308",
      "1e309",
      "-1e309",
      // The least normal double, the subnormals, the midpoint below the least one.
      "2.2250738585072014e-308",
      "2.2250738585072011e-308",
      "4.9406564584124654e-324",
      "2.4703282292062327e-324",
      "2.4703282292062328e-324",
      "3e-324",
      "1e-324",
      "1e-400",
      "1e-99999999999999999999",
      // A midpoint, then just above and below it, written with many digits.
      "9007199254740993.00000000000000000000000000000000000000000000000000000000000000001",
      "9007199254740992.99999999999999999999999999999999999999999999999999999999999999999",
      "1e",
      "1e+",
      "e5",
      ".",
      "-",
      "1.5.",
      "0x10",
  };
  for (const char* text : kTexts) ExpectSameReading(text);
}

// Texts of the form [sign] digits [. digits] [e [sign] digits], always with
// a point or an exponent (eight bare digits would be a date), with
// mantissas long and short and exponents across the whole range of double.
TEST(NumberForm, GeneratedNumbersReadAsTheLibraryReadsThem) {
  std::mt19937_64 random(20121117);
  const auto below = [&](std::uint64_t n) { return random() % n; };
  for (int round = 0; round < 5000; ++round) {
    std::string text;
    if (below(4) == 0) text += below(2) == 0 ? '-' : '+';
    const std::uint64_t length = below(10) == 0 ? 700 + below(200) : 1 + below(25);
    const std::uint64_t point = below(length + 1);
    for (std::uint64_t k = 0; k < length; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + (k == 0 && below(3) == 0 ? 0 : below(10)));
    }
    const bool withExponent = point == length || below(2) == 0;
    if (point == length && below(2) == 0) text += '.';
    if (withExponent) {
      text += below(2) == 0 ? 'e' : 'E';
      const auto exponent = static_cast<std::int64_t>(below(1400)) - 1100;
      text += std::to_string(exponent);
    }
    ExpectSameReading(text);
  }
}

}  // namespace
}  // namespace nenrix::testing
