// The double nearest to a decimal number, ties to even, computed exactly:
// short numbers by one rounding of exact double arithmetic, the others with
// integers as long as the number needs. No library reading of floating-point
// text takes part, so the result is the same with every C++ library and
// every locale.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/internal.h"

namespace nenrix::detail {
namespace {

// A non-negative integer of any size: 32-bit limbs, least significant first,
// no zero limb at the top.
class BigNumber {
 public:
  explicit BigNumber(std::uint32_t value = 0) {
    if (value != 0) limbs_.push_back(value);
  }

  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      carry += std::uint64_t{limb} * factor;
      limb = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  // Multiplies by 5^count.
  void MultiplyByPowerOfFive(std::int64_t count) {
    constexpr std::uint32_t kFiveToThe13 = 1'220'703'125;
    for (; count >= 13; count -= 13) MultiplyAdd(kFiveToThe13, 0);
    std::uint32_t rest = 1;
    for (; count > 0; --count) rest *= 5;
    MultiplyAdd(rest, 0);
  }

  void ShiftLeft(std::int64_t bits) {
    if (limbs_.empty() || bits <= 0) return;
    const auto whole = static_cast<std::size_t>(bits / 32);
    const auto part = static_cast<unsigned>(bits % 32);
    if (part != 0) {
      std::uint32_t carry = 0;
      for (std::uint32_t& limb : limbs_) {
        const std::uint32_t next = limb >> (32 - part);
        limb = (limb << part) | carry;
        carry = next;
      }
      if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), whole, 0);
  }

  void ShiftRightByOne() {
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0;
      limbs_[i] = (limbs_[i] >> 1) | high;
    }
    Trim();
  }

  std::int64_t BitLength() const {
    if (limbs_.empty()) return 0;
    return static_cast<std::int64_t>(32 * (limbs_.size() - 1)) + std::bit_width(limbs_.back());
  }

  bool IsZero() const { return limbs_.empty(); }

  bool Bit(std::int64_t index) const {
    const auto limb = static_cast<std::size_t>(index / 32);
    return limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1) != 0;
  }

  // True when any of the bits below `index` is set.
  bool AnyBitBelow(std::int64_t index) const {
    for (std::int64_t i = 0; i < index; ++i) {
      if (Bit(i)) return true;
    }
    return false;
  }

  friend bool operator>=(const BigNumber& a, const BigNumber& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() > b.limbs_.size();
    return !std::lexicographical_compare(a.limbs_.rbegin(), a.limbs_.rend(), b.limbs_.rbegin(),
                                         b.limbs_.rend());
  }

  // Subtracts `b`, which is not larger.
  void Subtract(const BigNumber& b) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::int64_t d = std::int64_t{limbs_[i]} - borrow - (i < b.limbs_.size() ? b.limbs_[i] : 0);
      borrow = d < 0 ? 1 : 0;
      if (d < 0) d += std::int64_t{1} << 32;
      limbs_[i] = static_cast<std::uint32_t>(d);
    }
    Trim();
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<std::uint32_t> limbs_;
};

BigNumber FromDigits(std::string_view digits) {
  BigNumber n;
  for (const char c : digits) n.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
  return n;
}

// The double nearest to q × 2^exponent (q > 0), `sticky` telling whether
// the exact value lies a little above it; nothing when that double is
// infinite or zero.
std::optional<double> Round(std::uint64_t q, std::int64_t exponent, bool sticky) {
  constexpr int kMantissaBits = 53;
  constexpr std::int64_t kLeastNormalExponent = -1022;
  constexpr std::int64_t kLeastSubnormalExponent = -1074;
  const int length = static_cast<int>(std::bit_width(q));
  const std::int64_t top = length - 1 + exponent;
  const std::int64_t drop =
      top >= kLeastNormalExponent ? length - kMantissaBits : kLeastSubnormalExponent - exponent;
  std::uint64_t kept = q;
  if (drop > 0) {
    kept = drop >= 64 ? 0 : q >> drop;
    const bool half = drop <= 64 && ((q >> (drop - 1)) & 1) != 0;
    const bool below = drop - 1 >= 64 ? q != 0 : (q & ((std::uint64_t{1} << (drop - 1)) - 1)) != 0;
    if (half && (below || sticky || (kept & 1) != 0)) ++kept;
  }
  const double value = std::ldexp(static_cast<double>(kept),
                                  static_cast<int>(exponent + std::max<std::int64_t>(drop, 0)));
  if (value == 0 || std::isinf(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> NearestDouble(bool negative, std::string_view digits, std::int64_t exponent) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return negative ? -0.0 : 0.0;
  const std::size_t last = digits.find_last_not_of('0');
  exponent += static_cast<std::int64_t>(digits.size() - 1 - last);
  digits = digits.substr(first, last + 1 - first);
  auto count = static_cast<std::int64_t>(digits.size());

  // The value lies in [10^(count - 1 + exponent), 10^(count + exponent)):
  // from 1e309 on it is beyond every double, below 1e-324 it is nearer to
  // zero than to the least double (4.9e-324).
  if (count - 1 + exponent > 308 || count + exponent < -324) return std::nullopt;

  std::optional<double> value;
  constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (count <= 15 && exponent >= -22 && exponent <= 22) {
    // Both operands are exact doubles: one operation rounds once, correctly.
    std::uint64_t m = 0;
    for (const char c : digits) m = m * 10 + static_cast<std::uint64_t>(c - '0');
    const double power = kExactPowers[exponent < 0 ? -exponent : exponent];
    value = exponent < 0 ? static_cast<double>(m) / power : static_cast<double>(m) * power;
  } else {
    // No double and no midpoint between two doubles has more than 767
    // significant digits: beyond 800 the digits only tell that the value
    // lies above its first 800, which a final 1 says as well.
    constexpr std::int64_t kKeptDigits = 800;
    std::string kept;
    if (count > kKeptDigits) {
      kept.assign(digits.substr(0, kKeptDigits));
      kept += '1';
      exponent += count - kKeptDigits - 1;
      digits = kept;
      count = kKeptDigits + 1;
    }
    BigNumber n = FromDigits(digits);
    if (exponent >= 0) {
      // An integer: its top 64 bits, and whether any bit below them is set.
      n.MultiplyByPowerOfFive(exponent);
      const std::int64_t length = n.BitLength();
      const std::int64_t below = std::max<std::int64_t>(length - 64, 0);
      std::uint64_t q = 0;
      for (std::int64_t i = length - 1; i >= below; --i) q = (q << 1) | (n.Bit(i) ? 1 : 0);
      value = Round(q, below + exponent, n.AnyBitBelow(below));
    } else {
      // n / 5^k / 2^k: a quotient of 63 or 64 bits by long division, the
      // remainder telling whether the value lies above it.
      const std::int64_t k = -exponent;
      BigNumber d(1);
      d.MultiplyByPowerOfFive(k);
      const std::int64_t shift = 63 + d.BitLength() - n.BitLength();
      n.ShiftLeft(shift);
      d.ShiftLeft(-shift);
      d.ShiftLeft(63);
      std::uint64_t q = 0;
      for (int bit = 63; bit >= 0; --bit) {
        if (n >= d) {
          n.Subtract(d);
          q |= std::uint64_t{1} << bit;
        }
        d.ShiftRightByOne();
      }
      value = Round(q, -shift - k, !n.IsZero());
    }
  }
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

}  // namespace nenrix::detail
