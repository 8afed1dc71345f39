// Writers for the command-line tool: CSV fields, JSON strings and numbers,
// the engine state as JSON, and standard output that remembers why a write
// failed.
#pragma once

#include <streambuf>
#include <string>
#include <string_view>

#include "engine/EngineState.h"
#include "signs/LagnaInformation.h"

namespace cli {

// Appends a CSV field, quoted when it holds a comma, a quote, a line break
// or blanks at either end. A field a spreadsheet would take for a formula
// (one that begins with =, +, -, @, a tab or a carriage return) is quoted
// with an apostrophe before it, so it reads as text.
void AppendCsvField(std::string& out, std::string_view field);

// The length of the control character at text[i]: 1 for C0 and DEL, 2 for
// C1 as UTF-8 (U+0080 to U+009F), 0 for anything else. Inline: a name is
// checked byte by byte on every row.
inline std::size_t ControlAt(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  if (byte(i) < 0x20 || byte(i) == 0x7F) return 1;
  return byte(i) == 0xC2 && i + 1 < text.size() && (byte(i + 1) & 0xE0) == 0x80 ? 2 : 0;
}

// Appends `text` with its control characters shown as "\n", "\r", "\t" or
// "\xNN" (C0, DEL, and C1 as UTF-8, byte by byte), so a value echoed in a
// message or a cell cannot write lines or terminal commands of its own.
void AppendShown(std::string& out, std::string_view text);

// The columns a UTF-8 text takes in a terminal, for padding the text
// output's tables: a column per character, none for the marks that join the
// one before (Devanagari's vowel signs and virama, combining accents, the
// zero-width joiners). Its bytes for ASCII.
std::size_t DisplayWidth(std::string_view text);

// Appends a JSON string literal; invalid UTF-8 becomes U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

// Appends a number in the shortest form that reads back to the same double.
void AppendJsonNumber(std::string& out, double value);

// Appends the fields of the state that differ from birth to birth as
// `"Name":value` pairs, in the order the record declares them, without the
// surrounding braces: not the tables alike for every birth (SignAbbrevs,
// DegToRad, RadToDeg, DashaLords, DashaYears, NakshatraNames).
void AppendBirthFields(std::string& out, const engine::EngineState& state);

// Appends `,"Sign":{...}`: the sign's 27 fields by their own names.
void AppendSignRecord(std::string& out, const signs::SignRecord& sign);

// Writes to a file descriptor (standard output), keeping the first error:
// a full disk, a file-size limit or a closed descriptor. Writes after an
// error fail at once.
class FileOutput final : public std::streambuf {
 public:
  explicit FileOutput(int fd);
  ~FileOutput() override;
  FileOutput(const FileOutput&) = delete;
  FileOutput& operator=(const FileOutput&) = delete;

  int error() const { return error_; }  // errno of the first failed write, or 0

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize n) override;
  int sync() override;

 private:
  bool Write(const char* data, std::size_t n);

  int fd_;
  int error_ = 0;
  char buffer_[1 << 16];
};

}  // namespace cli
