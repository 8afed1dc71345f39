// A streaming CSV reader: one record at a time, quoted fields may hold
// commas, doubled quotes and line breaks. The fields are views into the read
// buffer, valid until the next call, so a row costs no copies; memory stays
// bounded whatever the input: a record longer than the limit is skipped and
// reported.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The bytes CSV gives a meaning to: the separator, the quote and the line
// ends. The reader stops at them; a field written with any of them is quoted.
inline constexpr std::array<bool, 256> kCsvSpecial = [] {
  std::array<bool, 256> special{};
  for (unsigned char c : {',', '"', '\r', '\n'}) special[c] = true;
  return special;
}();

class CsvReader {
 public:
  // Unreadable: the input failed (an I/O error); the record it cut short is
  // not handed out.
  enum class Status { Record, TooLong, Unterminated, End, Unreadable };

  // `readBytes` is how much is read from `in` at a time (small ones are for
  // tests, to make records cross the reads).
  explicit CsvReader(std::istream& in, std::size_t maxRecordBytes = 64 * 1024, std::size_t readBytes = 256 * 1024);

  // Reads the next record into `fields`. Blank lines are skipped.
  Status Next(std::vector<std::string_view>& fields);

  // The first record, which must fit in `maxBytes` with the blank lines
  // before it: past that it gives up at once with TooLong, reading no
  // further (a header is short; endless input is no header). A UTF-8
  // byte-order mark before it is dropped.
  Status Header(std::vector<std::string_view>& fields, std::size_t maxBytes);

  // Line number (from 1) where the last record began.
  std::size_t line() const { return recordLine_; }

  // Why the input failed (an errno value; 0 when it did not say).
  int error() const { return error_; }

 private:
  Status Read(std::vector<std::string_view>& fields, std::size_t limit, bool giveUp);
  // Past the blank lines before a record, counting them in `blank`; a
  // status when the input ends (or a header gives up) first.
  std::optional<Status> SkipBlankLines(std::size_t limit, bool giveUp, std::size_t& blank);
  // The record from start_, up to its line end or the input's end.
  Status ReadRecord(std::vector<std::string_view>& fields, std::size_t limit, bool giveUp);
  // Past plain text and commas from scan_, noting each field's bounds;
  // true when the last byte passed was a comma (a quote next opens a field).
  bool ScanPlain(std::size_t limit, bool tooLong, std::size_t& fieldBegin);
  // The fields whose bounds are noted, into `fields`.
  void HandOut(std::vector<std::string_view>& fields);
  // Makes at least `n` bytes available from `scan_` on, keeping the record
  // begun at `start_`; false when the input ends first.
  bool More(std::size_t n = 1) { return end_ - scan_ >= n || Refill(n); }
  bool Refill(std::size_t n);
  std::string_view Field(std::size_t begin, std::size_t end, std::size_t index);

  std::istream& in_;
  std::size_t maxRecordBytes_;
  std::vector<char> buffer_;
  std::size_t start_ = 0, scan_ = 0, end_ = 0;  // the record, the byte looked at, the data read
  bool eof_ = false, failed_ = false;
  int error_ = 0;
  std::vector<std::size_t> bounds_;     // begin and end of each raw field, from start_
  std::deque<std::string> unquoted_;    // fields that needed more than their quotes taken off (a deque:
                                        // growing it must not move those handed out already)
  std::size_t lineNumber_ = 1, recordLine_ = 0;
};

}  // namespace cli
