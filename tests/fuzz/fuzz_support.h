// Shared pieces of the fuzz targets: input decoding and a fixed "today".
// A target may let nenrix::Failure escape its call only into a catch; any
// other exception, a crash or a broken property aborts the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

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

}  // namespace nenrix::fuzz
