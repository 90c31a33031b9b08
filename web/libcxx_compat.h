// Included before every source of the WebAssembly build: Debian's em++ ships
// libc++ 14, which lacks some range algorithms the core uses. They are given
// here from their iterator forms, for that library only.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace std::ranges {

inline constexpr struct {
  template <class Range, class T, class Proj = std::identity>
  auto operator()(Range&& range, const T& value, Proj proj = {}) const {
    return std::find_if(std::begin(range), std::end(range),
                        [&](auto&& item) { return std::invoke(proj, item) == value; });
  }
} find{};

inline constexpr struct {
  template <class Range, class Comp = std::less<>, class Proj = std::identity>
  auto operator()(Range&& range, Comp comp = {}, Proj proj = {}) const {
    std::stable_sort(std::begin(range), std::end(range), [&](auto&& a, auto&& b) {
      return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
    });
    return std::end(range);
  }
} stable_sort{};

}  // namespace std::ranges
#endif
