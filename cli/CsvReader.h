// A streaming CSV reader: one record at a time, quoted fields may hold
// commas, doubled quotes and line breaks. Memory stays bounded whatever the
// input: a record longer than the limit is skipped and reported.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace cli {

class CsvReader {
 public:
  enum class Status { Record, TooLong, Unterminated, End };

  explicit CsvReader(std::istream& in, std::size_t maxRecordBytes = 64 * 1024);

  // Reads the next record into `fields`. Blank lines are skipped.
  Status Next(std::vector<std::string>& fields);

  // Line number (from 1) where the last record began.
  std::size_t line() const { return recordLine_; }

 private:
  int Get();   // next byte or -1
  int Peek();

  std::istream& in_;
  std::size_t maxRecordBytes_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0, size_ = 0;
  std::size_t lineNumber_ = 1, recordLine_ = 0;
};

}  // namespace cli
