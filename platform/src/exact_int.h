// Exact integer arithmetic for rasterising at any coordinate a float can hold. Lines are set up
// in 64-bit integers when every coordinate lies within kSmallLimit pixels. Lines and circles
// are set up in __int128 when every coordinate lies within kNarrowLimit pixels, and in Wide
// otherwise: a float scaled to pixels reaches about 2^129, and the products of the setup need
// twice as many bits, which Wide's 320 bits hold.
#pragma once

#include <array>
#include <cmath>
#include <compare>
#include <cstdint>

namespace zolb::platform::raster {

using Int128 = __int128;

// Coordinates up to this magnitude keep every product of the setup below 2^126.
constexpr double kNarrowLimit = 1152921504606846976.0;  // 2^60
// Coordinates up to this magnitude (every control and picture lies within it) keep every
// product of the setup below 2^62, so plain 64-bit integers do.
constexpr double kSmallLimit = 268435456.0;  // 2^28

// A signed 320-bit two's-complement integer with the few operations the rasterisers need.
class Wide {
 public:
  static constexpr int kLimbs = 5;
  using Limbs = std::array<std::uint64_t, kLimbs>;

  Wide() = default;
  Wide(std::int64_t v) {  // NOLINT: implicit, like the built-in integers it stands in for
    limbs_.fill(v < 0 ? ~std::uint64_t{0} : 0);
    limbs_[0] = static_cast<std::uint64_t>(v);
  }

  // An integral, finite double, converted exactly.
  static Wide fromIntegral(double v) {
    int exp = 0;
    const double m = std::frexp(std::fabs(v), &exp);  // |v| = m * 2^exp, m in [0.5, 1)
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(m, 53));
    Wide r;
    r.limbs_[0] = mantissa;
    const int shift = exp - 53;
    r = shift >= 0 ? r.shiftedLeft(shift) : Wide(static_cast<std::int64_t>(mantissa >> -shift));
    return v < 0 ? -r : r;
  }

  bool negative() const { return static_cast<std::int64_t>(limbs_[kLimbs - 1]) < 0; }
  // The value, when it is known to fit.
  std::int64_t toInt64() const { return static_cast<std::int64_t>(limbs_[0]); }

  friend Wide operator+(Wide a, const Wide& b) {
    unsigned __int128 carry = 0;
    for (int i = 0; i < kLimbs; ++i) {
      carry += static_cast<unsigned __int128>(a.limbs_[i]) + b.limbs_[i];
      a.limbs_[i] = static_cast<std::uint64_t>(carry);
      carry >>= 64;
    }
    return a;
  }
  friend Wide operator-(Wide a) {
    for (auto& l : a.limbs_) l = ~l;
    return a + Wide(1);
  }
  friend Wide operator-(const Wide& a, const Wide& b) { return a + -b; }
  Wide& operator+=(const Wide& b) { return *this = *this + b; }
  Wide& operator-=(const Wide& b) { return *this = *this - b; }

  friend Wide operator*(const Wide& a, const Wide& b) {
    const Limbs p = mulMagnitudes(a.magnitude(), b.magnitude());
    const Wide r = fromLimbs(p);
    return a.negative() != b.negative() ? -r : r;
  }

  friend bool operator==(const Wide&, const Wide&) = default;
  friend std::strong_ordering operator<=>(const Wide& a, const Wide& b) {
    if (a.negative() != b.negative()) return a.negative() ? std::strong_ordering::less
                                                          : std::strong_ordering::greater;
    return compareMagnitudes(a.limbs_, b.limbs_);  // same sign: two's complement orders alike
  }

  // Division rounding toward negative infinity; b must not be 0.
  friend Wide floorDiv(const Wide& a, const Wide& b) {
    Limbs rem{};
    const Wide q = fromLimbs(divMagnitudes(a.magnitude(), b.magnitude(), rem));
    if (a.negative() == b.negative()) return q;
    const bool exact = rem == Limbs{};
    return exact ? -q : -q - Wide(1);
  }

 private:
  static Wide fromLimbs(const Limbs& l) {
    Wide w;
    w.limbs_ = l;
    return w;
  }
  Limbs magnitude() const { return negative() ? (-*this).limbs_ : limbs_; }

  Wide shiftedLeft(int bits) const {
    Wide r;
    const int words = bits / 64, rest = bits % 64;
    for (int i = kLimbs - 1; i >= words; --i) {
      std::uint64_t v = limbs_[i - words] << rest;
      if (rest != 0 && i - words - 1 >= 0) v |= limbs_[i - words - 1] >> (64 - rest);
      r.limbs_[i] = v;
    }
    return r;
  }

  static std::strong_ordering compareMagnitudes(const Limbs& a, const Limbs& b) {
    for (int i = kLimbs - 1; i >= 0; --i)
      if (a[i] != b[i]) return a[i] < b[i] ? std::strong_ordering::less
                                           : std::strong_ordering::greater;
    return std::strong_ordering::equal;
  }

  static Limbs mulMagnitudes(const Limbs& a, const Limbs& b) {
    Limbs r{};
    for (int i = 0; i < kLimbs; ++i) {
      std::uint64_t carry = 0;
      for (int j = 0; i + j < kLimbs; ++j) {
        const unsigned __int128 t =
            static_cast<unsigned __int128>(a[i]) * b[j] + r[i + j] + carry;
        r[i + j] = static_cast<std::uint64_t>(t);
        carry = static_cast<std::uint64_t>(t >> 64);
      }
    }
    return r;
  }

  // Schoolbook binary long division of magnitudes; rem receives the remainder.
  static Limbs divMagnitudes(const Limbs& a, const Limbs& b, Limbs& rem) {
    Limbs q{};
    rem = Limbs{};
    for (int bit = kLimbs * 64 - 1; bit >= 0; --bit) {
      for (int i = kLimbs - 1; i > 0; --i) rem[i] = (rem[i] << 1) | (rem[i - 1] >> 63);
      rem[0] = (rem[0] << 1) | ((a[bit / 64] >> (bit % 64)) & 1);
      if (compareMagnitudes(rem, b) >= 0) {
        std::uint64_t borrow = 0;
        for (int i = 0; i < kLimbs; ++i) {
          const std::uint64_t d = rem[i] - b[i] - borrow;
          borrow = (rem[i] < b[i] || (rem[i] == b[i] && borrow)) ? 1 : 0;
          rem[i] = d;
        }
        q[bit / 64] |= std::uint64_t{1} << (bit % 64);
      }
    }
    return q;
  }

  Limbs limbs_{};
};

inline Int128 floorDiv(Int128 a, Int128 b) {
  const Int128 q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
inline std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
template <typename Int>
Int ceilDiv(const Int& a, const Int& b) {
  return -floorDiv(-a, b);
}

inline std::int64_t toInt64(std::int64_t v) { return v; }
inline std::int64_t toInt64(Int128 v) { return static_cast<std::int64_t>(v); }
inline std::int64_t toInt64(const Wide& v) { return v.toInt64(); }

}  // namespace zolb::platform::raster
