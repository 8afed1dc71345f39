// Internal to the engine: a text built in a fixed buffer and then copied
// into a field of the record. The field's string keeps its capacity from one
// birth to the next, so a record that is reused stops allocating once it has
// held its longest texts.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Checked.h"
#include "engine/Ephemeris.h"
#include "engine/Numeric.h"

namespace modEphemeris::detail {

// Each number below 100 as it is written: one digit (and a byte that the
// next piece overwrites) or two.
inline constexpr auto kNumbersBelow100 = [] {
  std::array<std::array<char, 2>, 100> digits{};
  for (int n = 0; n < 100; ++n) {
    digits[n][0] = static_cast<char>('0' + (n < 10 ? n : n / 10));
    digits[n][1] = static_cast<char>('0' + n % 10);
  }
  return digits;
}();

// Up to 32 bytes in a few fixed-size moves (overlapping where the size is no
// power of two), which the compiler keeps inline.
inline void CopyShort(char* to, const char* from, std::size_t n) {
  const auto ends = [&](auto word) {
    std::memcpy(to, from, sizeof word);
    std::memcpy(to + n - sizeof word, from + n - sizeof word, sizeof word);
  };
  struct Bytes16 {
    char bytes[16];
  };
  if (n >= 16) return ends(Bytes16{});
  if (n >= 8) return ends(std::uint64_t{});
  if (n >= 4) return ends(std::uint32_t{});
  if (n == 0) return;
  to[0] = from[0];
  to[n / 2] = from[n / 2];
  to[n - 1] = from[n - 1];
}

// Into the field. While the field's capacity lasts, its length is set with
// push_back or erase and the bytes are written in place: both are inline,
// where assign is a call into the library and then another into memcpy.
inline void Store(std::string& field, std::string_view value) {
  const std::size_t n = value.size();
  if (n > 32 || n > field.capacity()) {
    field.assign(value);
    return;
  }
  while (field.size() < n) field.push_back('\0');
  if (field.size() > n) field.erase(n);
  CopyShort(field.data(), value.data(), n);
}

class Text {
 public:
  // The longest text the engine writes holds three whole numbers (each at
  // most kWholeTextSize characters, whatever the double) and a few words.
  static constexpr std::size_t kCapacity = 1024;

  Text& operator<<(std::string_view piece) {
    if (piece.empty()) return *this;  // an empty view may hold no pointer at all
    Reserve(piece.size());
    std::memcpy(end_, piece.data(), piece.size());
    end_ += piece.size();
    return *this;
  }

  // Room for n bytes, which the caller writes: the text's end moves past them.
  char* Extend(std::size_t n) {
    Reserve(n);
    char* at = end_;
    end_ += n;
    return at;
  }

  // Four bytes of which the first `size` count: an abbreviation padded to a
  // fixed size, moved in one piece.
  Text& Padded(const std::array<char, 4>& bytes, std::size_t size) {
    Reserve(4);
    std::memcpy(end_, bytes.data(), 4);
    end_ += size;
    return *this;
  }

  // A whole number from 0 to 99.
  Text& Below100(int n) {
    Reserve(2);
    std::memcpy(end_, kNumbersBelow100[n].data(), 2);
    end_ += 1 + (n >= 10);
    return *this;
  }

  // A whole number as FormatWhole writes it, for a double or an integer
  // below 2^53 in size (which converts to the same double).
  Text& Whole(double x) {
    if (x >= 0 && x < 100) return Below100(static_cast<int>(x));  // degrees, minutes, seconds, days, months
    if (x >= 1000 && x < 10000) return FourDigits(static_cast<int>(x));  // years
    Reserve(kWholeTextSize);
    end_ = WriteWhole(end_, x);
    return *this;
  }
  template <class Integer>
    requires std::is_integral_v<Integer>
  Text& Whole(Integer x) {
    const std::int64_t v = x;
    if (v >= 0 && v < 100) return Below100(static_cast<int>(v));
    if (v >= 1000 && v < 10000) return FourDigits(static_cast<int>(v));
    return Whole(static_cast<double>(v));
  }

  std::string_view view() const { return {data_, static_cast<std::size_t>(end_ - data_)}; }

  // Into the field, whose capacity is kept.
  void CopyTo(std::string& field) const { Store(field, view()); }

 private:
  void Reserve(std::size_t n) const {
    if (n > static_cast<std::size_t>(data_ + kCapacity - end_))
      throw std::length_error("engine text longer than its buffer");
  }

  Text& FourDigits(int n) {
    Reserve(4);
    std::memcpy(end_, kNumbersBelow100[n / 100].data(), 2);
    const int low = n % 100;
    end_[2] = static_cast<char>('0' + low / 10);
    end_[3] = static_cast<char>('0' + low % 10);
    end_ += 4;
    return *this;
  }

  char data_[kCapacity];
  char* end_ = data_;
};

// True when the field holds exactly these bytes: inline, for the short
// texts of the tables, in (overlapping) words rather than bytes.
inline bool Holds(const std::string& field, std::string_view value) {
  const std::size_t n = value.size();
  if (field.size() != n) return false;
  const char* a = field.data();
  const char* b = value.data();
  const auto same = [](const char* x, const char* y, auto word) {
    decltype(word) p, q;
    std::memcpy(&p, x, sizeof p);
    std::memcpy(&q, y, sizeof q);
    return p == q;
  };
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8)
      if (!same(a + i, b + i, std::uint64_t{})) return false;
    return same(a + n - 8, b + n - 8, std::uint64_t{});
  }
  if (n >= 4) return same(a, b, std::uint32_t{}) && same(a + n - 4, b + n - 4, std::uint32_t{});
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// FormatLongitude's text, "D° M' S\" Abb", with the abbreviations given.
// Returns the sign's index, floor(D / 30).
double AppendLongitude(Text& text, std::string_view signAbbrevs, double longitude);

// kSignAbbrevs by index, each padded to four bytes; past Pisces, nothing.
inline constexpr auto kPaddedSigns = [] {
  std::array<std::array<char, 4>, 13> signs{};
  for (std::size_t k = 0; k < 12; ++k)
    for (std::size_t i = 0; i < 3; ++i) signs[k][i] = kSignAbbrevs[3 * k + i];
  return signs;
}();

// The same with the abbreviations as the engine loads them (kSignAbbrevs),
// which CalcAscendant and CalcMoon always have. Returns the sign's index,
// 12 or more where the text has no abbreviation.
inline double AppendStandardLongitude(Text& text, double longitude) {
  const double a = std::fabs(Finite(longitude));
  if (!(a < 0x1p31)) return AppendLongitude(text, kSignAbbrevs, longitude);
  // a is not negative: each floor is the truncation, and every number is
  // small.
  const auto degrees = static_cast<std::int64_t>(a);
  const double f = a - static_cast<double>(degrees);
  const double sixtyF = 60 * f;
  const int M = static_cast<int>(sixtyF);
  const int S = static_cast<int>(60 * (sixtyF - M));
  const std::int64_t k = degrees / 30;
  text.Below100(static_cast<int>(degrees - 30 * k)) << "\u00B0 ";
  text.Below100(M) << "' ";
  text.Below100(S) << "\" ";
  text.Padded(kPaddedSigns[k < 12 ? k : 12], k < 12 ? 3 : 0);
  return static_cast<double>(k);
}

}  // namespace modEphemeris::detail
