// Shared pieces of the fuzz targets: input decoding and a fixed "today".
// A target may let nenrix::Failure escape its call only into a catch; any
// other exception, a crash or a broken property aborts the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/nenrix_calc.h"

namespace nenrix::fuzz {

// The input as UTF-16LE code units (a trailing odd byte is dropped), so that
// any code unit, unpaired surrogates included, can reach the readers.
inline std::u16string Utf16(const std::uint8_t* data, std::size_t size) {
  std::u16string text(size / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  }
  return text;
}

// Readings that depend on the current year see the same year in every run.
inline void FixToday() {
  SetLocalDateSource([] { return CivilDate{2012, 11, 17}; });
}

inline void Require(bool holds) {
  if (!holds) std::abort();
}

inline constexpr double kFirstDay = -693593;
inline constexpr double kLastDay = 2958465;

// Takes values from the front of the input; what is left is text.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint32_t Next32() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4 && size_ > 0; ++i, ++data_, --size_) value = value << 8 | *data_;
    return value;
  }
  std::uint8_t Next8() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }
  // 0 to n - 1.
  std::size_t Below(std::size_t n) { return Next8() % n; }
  // A day from a little before 0001-01-01 to a little after 9999-12-31, the
  // edges and the leap days near them included.
  double Day() {
    const std::uint32_t raw = Next32();
    const double span = kLastDay - kFirstDay + 1;
    return kFirstDay - 2 + static_cast<double>(raw % static_cast<std::uint32_t>(span + 4));
  }
  // A time of day, [0, 1).
  double Fraction() { return static_cast<double>(Next8()) / 256.0; }
  std::u16string RestAsUtf16() {
    std::u16string text = Utf16(data_, size_);
    size_ = 0;
    return text;
  }
  std::string_view Rest() {
    const std::string_view rest(reinterpret_cast<const char*>(data_), size_);
    size_ = 0;
    return rest;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

}  // namespace nenrix::fuzz
