#include "cli/CsvReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace cli {

CsvReader::CsvReader(std::istream& in, std::size_t maxRecordBytes, std::size_t readBytes)
    : in_(in), maxRecordBytes_(maxRecordBytes), buffer_(maxRecordBytes + std::max<std::size_t>(readBytes, 1)) {}

bool CsvReader::Refill(std::size_t n) {
  while (end_ - scan_ < n) {
    if (eof_) return false;
    if (start_ > 0) {  // keep only the record being read
      std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
      scan_ -= start_;
      end_ -= start_;
      start_ = 0;
    }
    errno = 0;
    in_.read(buffer_.data() + end_, static_cast<std::streamsize>(buffer_.size() - end_));
    const std::streamsize got = in_.gcount();
    if (in_.bad() && !failed_) {  // a failed read is no end of the input
      failed_ = true;
      error_ = errno;
    }
    if (got <= 0) eof_ = true;
    else end_ += static_cast<std::size_t>(got);
  }
  return true;
}

CsvReader::Status CsvReader::Next(std::vector<std::string_view>& fields) {
  return Read(fields, maxRecordBytes_, false);
}

CsvReader::Status CsvReader::Header(std::vector<std::string_view>& fields, std::size_t maxBytes) {
  start_ = scan_;
  if (More(3) && std::memcmp(buffer_.data() + scan_, "\xEF\xBB\xBF", 3) == 0) scan_ += 3;
  return Read(fields, std::min(maxBytes, maxRecordBytes_), true);
}

CsvReader::Status CsvReader::Read(std::vector<std::string_view>& fields, std::size_t limit, bool giveUp) {
  fields.clear();
  bounds_.clear();
  std::size_t blank = 0;
  if (const auto status = SkipBlankLines(limit, giveUp, blank)) return *status;
  recordLine_ = lineNumber_;
  return ReadRecord(fields, limit - blank, giveUp);
}

std::optional<CsvReader::Status> CsvReader::SkipBlankLines(std::size_t limit, bool giveUp, std::size_t& blank) {
  // for a header they count against its size
  for (;;) {
    start_ = scan_;
    if (!More()) return failed_ ? Status::Unreadable : Status::End;
    const char c = buffer_[scan_];
    if (c != '\r' && c != '\n') return std::nullopt;
    if (c == '\n') ++lineNumber_;
    ++scan_;
    if (giveUp && ++blank >= limit) return Status::TooLong;
  }
}

bool CsvReader::ScanPlain(std::size_t limit, bool tooLong, std::size_t& fieldBegin) {
  // Never past the limit, so a row too long costs no memory for its fields.
  const auto* const base = reinterpret_cast<const unsigned char*>(buffer_.data());
  const auto* p = base + scan_;
  const auto* const end = base + std::min(end_, start_ + limit);
  const auto offset = [&](const unsigned char* at) { return static_cast<std::size_t>(at - base) - start_; };
  while (p != end) {
    if (!kCsvSpecial[*p]) {
      ++p;
      continue;
    }
    if (*p != ',') break;
    if (!tooLong) {
      bounds_.push_back(fieldBegin);
      bounds_.push_back(offset(p));
    }
    fieldBegin = offset(++p);
  }
  scan_ = static_cast<std::size_t>(p - base);
  // Told by the byte before, not by offsets: past the limit the record
  // keeps no offsets, and a stray quote must stay a plain character.
  return p[-1] == ',';
}

void CsvReader::HandOut(std::vector<std::string_view>& fields) {
  for (std::size_t i = 0; i < bounds_.size(); i += 2) fields.push_back(Field(bounds_[i], bounds_[i + 1], i / 2));
}

CsvReader::Status CsvReader::ReadRecord(std::vector<std::string_view>& fields, std::size_t limit, bool giveUp) {
  bool quoted = false;       // inside a quoted field
  bool atFieldStart = true;  // nothing of the current field read yet
  bool tooLong = false;
  std::size_t fieldBegin = 0;  // from start_
  for (;;) {
    if (!tooLong && scan_ - start_ >= limit) {
      if (giveUp) return Status::TooLong;
      tooLong = true;
      bounds_.clear();
    }
    if (tooLong) start_ = scan_;  // keep nothing of it
    if (!More()) break;
    const char c = buffer_[scan_];
    if (quoted) {
      ++scan_;
      if (c == '\n') ++lineNumber_;
      if (c == '"') {
        if (More() && buffer_[scan_] == '"') ++scan_;  // a doubled quote
        else quoted = false;
      }
    } else if (c != '"' && c != '\r' && c != '\n') {
      // plain text and the commas between fields: the bulk of every row
      atFieldStart = ScanPlain(limit, tooLong, fieldBegin);
    } else if (c == '"') {
      quoted = atFieldStart;
      atFieldStart = false;
      ++scan_;
    } else {  // the end of the line, LF, CR or CR LF
      bounds_.push_back(fieldBegin);
      bounds_.push_back(scan_ - start_);  // before a read for the LF may move the buffer
      ++scan_;
      if (c == '\n') ++lineNumber_;
      else if (More() && buffer_[scan_] == '\n') ++scan_, ++lineNumber_;
      if (tooLong) return Status::TooLong;
      HandOut(fields);
      return Status::Record;
    }
  }
  // the input ended within the record; a quote never closed is what to
  // tell, however long it ran
  if (failed_) return Status::Unreadable;
  if (tooLong) return quoted ? Status::Unterminated : Status::TooLong;
  bounds_.push_back(fieldBegin);
  bounds_.push_back(scan_ - start_);
  HandOut(fields);
  return quoted ? Status::Unterminated : Status::Record;
}

std::string_view CsvReader::Field(std::size_t begin, std::size_t end, std::size_t index) {
  const std::string_view raw(buffer_.data() + start_ + begin, end - begin);
  if (raw.empty() || raw.front() != '"') return raw;
  if (raw.size() >= 2 && raw.back() == '"' && raw.substr(1, raw.size() - 2).find('"') == std::string_view::npos)
    return raw.substr(1, raw.size() - 2);
  // Doubled quotes, text after the closing quote, or no closing quote: rare
  // enough to be copied.
  if (unquoted_.size() <= index) unquoted_.resize(index + 1);
  std::string& text = unquoted_[index];
  text.clear();
  bool quoted = true;
  for (std::size_t i = 1; i < raw.size(); ++i) {
    const char c = raw[i];
    if (quoted && c == '"') {
      if (i + 1 < raw.size() && raw[i + 1] == '"') text.push_back(raw[++i]);
      else quoted = false;
    } else {
      text.push_back(c);
    }
  }
  return text;
}

}  // namespace cli
