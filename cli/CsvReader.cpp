#include "cli/CsvReader.h"

namespace cli {

CsvReader::CsvReader(std::istream& in, std::size_t maxRecordBytes)
    : in_(in), maxRecordBytes_(maxRecordBytes), buffer_(1 << 16) {}

int CsvReader::Peek() {
  if (pos_ == size_) {
    if (!in_) return -1;
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    size_ = static_cast<std::size_t>(in_.gcount());
    pos_ = 0;
    if (size_ == 0) return -1;
  }
  return static_cast<unsigned char>(buffer_[pos_]);
}

int CsvReader::Get() {
  const int c = Peek();
  if (c >= 0) ++pos_;
  if (c == '\n') ++lineNumber_;
  return c;
}

CsvReader::Status CsvReader::Next(std::vector<std::string>& fields) {
  // Skip blank lines between records.
  for (;;) {
    const int c = Peek();
    if (c == '\r' || c == '\n') {
      Get();
      continue;
    }
    if (c < 0) return Status::End;
    break;
  }
  recordLine_ = lineNumber_;
  fields.clear();
  fields.emplace_back();
  std::size_t bytes = 0;
  bool tooLong = false;
  bool quoted = false;      // inside a quoted field
  bool atFieldStart = true; // nothing of the current field read yet
  for (;;) {
    const int c = Get();
    if (c < 0) {
      if (quoted) return Status::Unterminated;
      break;
    }
    if (++bytes > maxRecordBytes_) {
      tooLong = true;
      fields.clear();
      fields.emplace_back();
    }
    if (quoted) {
      if (c == '"') {
        if (Peek() == '"') {
          Get();
          if (!tooLong) fields.back().push_back('"');
        } else {
          quoted = false;
        }
      } else if (!tooLong) {
        fields.back().push_back(static_cast<char>(c));
      }
      continue;
    }
    if (c == '\n') break;
    if (c == '\r') {
      if (Peek() == '\n') Get();
      break;
    }
    if (c == ',') {
      if (!tooLong) fields.emplace_back();
      atFieldStart = true;
      continue;
    }
    if (c == '"' && atFieldStart) {
      quoted = true;
      atFieldStart = false;
      continue;
    }
    atFieldStart = false;
    if (!tooLong) fields.back().push_back(static_cast<char>(c));
  }
  if (tooLong) {
    fields.clear();
    return Status::TooLong;
  }
  return Status::Record;
}

}  // namespace cli
