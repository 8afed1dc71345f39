// Internal to the engine: a text built in a fixed buffer and then copied
// into a field of the record. The field's string keeps its capacity from one
// birth to the next, so a record that is reused stops allocating once it has
// held its longest texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Numeric.h"

namespace modEphemeris::detail {

class Text {
 public:
  // The longest text the engine writes holds three whole numbers (each at
  // most kWholeTextSize characters, whatever the double) and a few words.
  static constexpr std::size_t kCapacity = 1024;

  Text& operator<<(std::string_view piece) {
    if (piece.empty()) return *this;  // an empty view may hold no pointer at all
    Reserve(piece.size());
    std::memcpy(data_ + size_, piece.data(), piece.size());
    size_ += piece.size();
    return *this;
  }

  // A whole-valued double, as FormatWhole writes it.
  Text& Whole(double x) {
    Reserve(kWholeTextSize);
    if (x >= 0 && x < 100) {  // degrees, minutes, seconds, days, months: no branch on the length
      const int n = static_cast<int>(x);
      const int two = n >= 10;
      data_[size_] = static_cast<char>('0' + n / 10);
      data_[size_ + two] = static_cast<char>('0' + n % 10);
      size_ += 1 + two;
      return *this;
    }
    if (x >= 1000 && x < 10000) {  // years
      const int n = static_cast<int>(x);
      data_[size_] = static_cast<char>('0' + n / 1000);
      data_[size_ + 1] = static_cast<char>('0' + n / 100 % 10);
      data_[size_ + 2] = static_cast<char>('0' + n / 10 % 10);
      data_[size_ + 3] = static_cast<char>('0' + n % 10);
      size_ += 4;
      return *this;
    }
    size_ = static_cast<std::size_t>(WriteWhole(data_ + size_, x) - data_);
    return *this;
  }

  std::string_view view() const { return {data_, size_}; }

  // Into the field, whose capacity is kept (clear and append never shrink it).
  void CopyTo(std::string& field) const {
    field.clear();
    field.append(data_, size_);
  }

 private:
  void Reserve(std::size_t n) const {
    if (n > kCapacity - size_) throw std::length_error("engine text longer than its buffer");
  }

  char data_[kCapacity];
  std::size_t size_ = 0;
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
void AppendLongitude(Text& text, std::string_view signAbbrevs, double longitude);

}  // namespace modEphemeris::detail
