// Internal to the engine: the record's texts. A text is built in a fixed
// buffer and then copied into a field of the record; the field's string
// keeps its capacity from one birth to the next, so a record that is reused
// stops allocating once it has held its longest texts, and a fault while the
// text is built leaves the field as it was. A table's text is loaded into a
// field only where the field does not hold it already.
#pragma once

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
#include "engine/Formulas.h"
#include "engine/Numeric.h"

namespace engine::detail {

class Text {
 public:
  // The longest text the engine writes holds three whole numbers (each at
  // most kWholeTextSize characters, whatever the double) and a few words.
  static constexpr std::size_t kCapacity = 1024;

  Text& operator<<(std::string_view piece) {
    Reserve(piece.size());
    char* out = end_;  // the bytes written may alias end_ itself, so it is read once
    for (char c : piece) *out++ = c;  // a few bytes each
    end_ = out;
    return *this;
  }

  // A whole number as FormatWhole writes it, for a double or an integer
  // below 2^53 in size (which converts to the same double).
  Text& Whole(double x) {
    Reserve(kWholeTextSize);
    if (x >= 0 && x < 100) {  // degrees, minutes, seconds, days, months
      const unsigned n = static_cast<unsigned>(x);  // unsigned, whose n / 10 needs no correction for a sign
      const bool tens = n >= 10;
      char* out = end_;
      out[0] = static_cast<char>('0' + n / 10);  // overwritten by the units when there are no tens
      out[tens] = static_cast<char>('0' + n % 10);
      end_ = out + 1 + tens;
      return *this;
    }
    end_ = WriteWhole(end_, x);
    return *this;
  }
  template <class Integer>
    requires std::is_integral_v<Integer>
  Text& Whole(Integer x) {
    return Whole(static_cast<double>(x));
  }

  std::string_view view() const { return {data_, static_cast<std::size_t>(end_ - data_)}; }

  // Into the field, whose capacity is kept.
  void CopyTo(std::string& field) const { field.assign(view()); }

 private:
  void Reserve(std::size_t n) const {
    if (n > static_cast<std::size_t>(data_ + kCapacity - end_))
      throw std::length_error("engine text longer than its buffer");
  }

  char data_[kCapacity];
  char* end_ = data_;
};

// Where n bytes at a and b differ, as set bits: compared a word at a time,
// the last word overlapping the one before where n is no multiple of its
// size.
inline std::uint64_t Difference(const char* a, const char* b, std::size_t n) {
  std::uint64_t difference = 0;
  const auto words = [&](std::size_t at, auto word) {
    decltype(word) p, q;
    std::memcpy(&p, a + at, sizeof p);
    std::memcpy(&q, b + at, sizeof q);
    difference |= p ^ q;
  };
  if (n >= 8) {
    for (std::size_t at = 0; at + 8 < n; at += 8) words(at, std::uint64_t{});
    words(n - 8, std::uint64_t{});
  } else if (n >= 4) {
    words(0, std::uint32_t{});
    words(n - 4, std::uint32_t{});
  } else {
    for (std::size_t at = 0; at < n; ++at) words(at, std::uint8_t{});
  }
  return difference;
}

// True when the field holds exactly these bytes: the tables' texts, which
// a reused record holds already, compared without a call into the library.
inline bool Holds(const std::string& field, std::string_view value) {
  return field.size() == value.size() && Difference(field.data(), value.data(), value.size()) == 0;
}

// The signs' abbreviations, sign(text, k) writing sign k's: three letters
// each from the table of signs (fewer, or none, where a caller has cut the
// record's table short; none past its end). The record's, or, for
// CalcAscendant and CalcMoon, which have just loaded it, the table as
// loaded, whose letters are known when the program is compiled (so each
// abbreviation is three bytes to copy).
struct RecordSigns {
  std::string_view signs;
  void operator()(Text& text, double k) const { text << Group(signs, k, 3); }
};
struct LoadedSigns {
  void operator()(Text& text, double k) const {  // k is not negative
    if (k < 12) text << std::string_view(kSignAbbrevs + 3 * static_cast<int>(k), 3);
  }
};

// FormatLongitude's text, "D° M' S\" Abb", with the signs' abbreviations
// given. Returns the sign's index, floor(D / 30): 12 or more where the
// standard abbreviations have none.
double AppendLongitude(Text& text, const auto& sign, double longitude) {
  const double a = std::fabs(Finite(longitude));
  double D = std::floor(a);
  // Minutes and seconds lie in [0, 60): their floors are truncations.
  const double f = a - D;
  const int M = static_cast<int>(60 * f);
  const double r = 60 * f - M;
  const int S = static_cast<int>(60 * r);
  // The sign, floor(D / 30); in integers for an ordinary D (see FloorDiv).
  const double k = D <= 1e9 ? static_cast<double>(FloorDiv(static_cast<std::int64_t>(D), 30))
                            : std::floor(D / kDegreesPerSign);
  D -= kDegreesPerSign * k;  // what subtracting 30 while D >= 30 leaves (D is whole)
  text.Whole(D) << "\u00B0 ";
  text.Whole(M) << "' ";
  text.Whole(S) << "\" ";
  sign(text, k);
  return k;
}

}  // namespace engine::detail
