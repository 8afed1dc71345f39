#include "cli/Output.h"

#include "cli/CsvReader.h"
#include "engine/Ephemeris.h"
#include "engine/Utf8.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace cli {

namespace {

// The bytes a spreadsheet takes a formula from: its operators, and a tab
// or a carriage return, which it skips before one.
constexpr std::array<bool, 256> kFormulaStart = [] {
  std::array<bool, 256> start{};
  for (unsigned char c : {'=', '+', '-', '@', '\t', '\r'}) start[c] = true;
  return start;
}();

bool LooksLikeFormula(std::string_view field) {
  return !field.empty() && kFormulaStart[static_cast<unsigned char>(field.front())];
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view field) {
  const auto* p = reinterpret_cast<const unsigned char*>(field.data());
  const auto* const end = p + field.size();
  while (p != end && !kCsvSpecial[*p]) ++p;
  const bool quote =
      p != end || LooksLikeFormula(field) || (!field.empty() && (field.front() == ' ' || field.back() == ' '));
  if (!quote) {
    out.append(field);
    return;
  }
  out.push_back('"');
  if (LooksLikeFormula(field)) out.push_back('\'');
  for (std::size_t at = 0;;) {
    const std::size_t q = field.find('"', at);
    if (q == std::string_view::npos) {
      out.append(field.substr(at));
      break;
    }
    out.append(field.substr(at, q + 1 - at));
    out.push_back('"');
    at = q + 1;
  }
  out.push_back('"');
}

namespace {

// A control character as a backslash escape: "\n", "\r", "\t", or the byte
// in two hexadecimal digits after `hexPrefix` ("\x1b", "\u001b").
void AppendEscaped(std::string& out, unsigned char byte, std::string_view hexPrefix) {
  static const char* const kHex = "0123456789abcdef";
  switch (byte) {
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    default:
      out += hexPrefix;
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 15]);
  }
}

}  // namespace

void AppendShown(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t control = ControlAt(text, i);
    if (control == 0) {
      out.push_back(text[i]);
      continue;
    }
    // each byte of it, a C1 control as its two
    for (const char c : text.substr(i, control)) AppendEscaped(out, static_cast<unsigned char>(c), "\\x");
    i += control - 1;
  }
}

namespace {

// The marks drawn over or under the character before them, which take no
// column of their own: the non-spacing ones, as wcwidth counts them. A
// Devanagari vowel sign that stands beside its letter (ा ि ी ो ौ, the visarga)
// takes a column in a terminal, as the letters do.
bool Joins(char32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) ||                                   // combining accents
         (cp >= 0x0900 && cp <= 0x0902) || cp == 0x093A || cp == 0x093C ||    // candrabindu, anusvara, nukta
         (cp >= 0x0941 && cp <= 0x0948) || cp == 0x094D ||                    // vowel signs below, above; virama
         (cp >= 0x0951 && cp <= 0x0957) || (cp >= 0x0962 && cp <= 0x0963) ||  // accents, vocalic vowel signs
         cp == 0x200C || cp == 0x200D;                                        // joiners
}

}  // namespace

std::size_t DisplayWidth(std::string_view text) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const engine::Utf8Char c = engine::DecodeUtf8(text, i);
    if (!c.valid || !Joins(c.code)) ++width;  // a byte that is no UTF-8 takes a column
    i += c.valid ? c.length : 1;
  }
  return width;
}

namespace {

// Bytes that a JSON string takes as they are: printable ASCII but the quote
// and the backslash.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  out.push_back('"');
  for (std::size_t i = 0; i < text.size();) {
    std::size_t run = i;
    while (run < text.size() && kPlain[static_cast<unsigned char>(text[run])]) ++run;
    out.append(text.data() + i, run - i);
    if ((i = run) == text.size()) break;
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
      ++i;
    } else if (c < 0x20) {
      AppendEscaped(out, c, "\\u00");
      ++i;
    } else if (const engine::Utf8Char character = engine::DecodeUtf8(text, i); character.valid) {
      out.append(text.substr(i, character.length));
      i += character.length;
    } else {
      out += "\xEF\xBF\xBD";  // U+FFFD for a byte that is not UTF-8
      ++i;
    }
  }
  out.push_back('"');
}

void AppendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {  // the engine never leaves one; JSON has no word for it
    out += "null";
    return;
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

namespace {

// Writes `"Name":value` pairs; the keys are literals, written as they are.
struct JsonObjectWriter {
  std::string& out;
  bool first = true;

  void Key(std::string_view quotedKey) {
    if (!first) out.push_back(',');
    first = false;
    out.append(quotedKey);
  }
  void Field(std::string_view key, const std::string& v) { Key(key); AppendJsonString(out, v); }
  void Field(std::string_view key, double v) { Key(key); AppendJsonNumber(out, v); }
  void Field(std::string_view key, std::int16_t v) {
    Key(key);
    char digits[8];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
  }
  void Field(std::string_view key, bool v) { Key(key); out += v ? "true" : "false"; }
};

}  // namespace

void AppendBirthFields(std::string& out, const engine::EngineState& s) {
  JsonObjectWriter w{out};
  // The engine reuses Longitude and UniversalHours as scratch in the Moon's
  // calculation: the birth's own values come from its input fields.
  const engine::BirthMoment moment = engine::BirthMomentOf(s);
#define TAROVEL_FIELD(name) w.Field("\"" #name "\":", s.name)
  TAROVEL_FIELD(BirthName);
  TAROVEL_FIELD(BirthMonth);
  TAROVEL_FIELD(BirthDay);
  TAROVEL_FIELD(BirthYear);
  TAROVEL_FIELD(BirthHour);
  TAROVEL_FIELD(BirthMinute);
  TAROVEL_FIELD(ZoneHour);
  TAROVEL_FIELD(ZoneMinute);
  TAROVEL_FIELD(LongDeg);
  TAROVEL_FIELD(LongMin);
  TAROVEL_FIELD(LatDeg);
  TAROVEL_FIELD(LatMin);
  TAROVEL_FIELD(EastFlag);
  TAROVEL_FIELD(NorthFlag);
  TAROVEL_FIELD(DSTFlag);
  TAROVEL_FIELD(ZoneAheadFlag);
  w.Field("\"LocalHours\":", moment.localHours);
  w.Field("\"ZoneHours\":", moment.zoneHours);
  w.Field("\"Longitude\":", moment.longitude);
  w.Field("\"Latitude\":", moment.latitude);
  w.Field("\"UniversalHours\":", moment.universalHours);
  w.Field("\"JulianDayNumber\":", moment.julianDayNumber);
  TAROVEL_FIELD(Centuries);
  TAROVEL_FIELD(Ayanamsa);
  TAROVEL_FIELD(Ramc);
  TAROVEL_FIELD(Obliquity);
  TAROVEL_FIELD(Ascendant);
  TAROVEL_FIELD(AscendantText);
  TAROVEL_FIELD(GreenwichSidereal);
  TAROVEL_FIELD(MoonCenturies);
  TAROVEL_FIELD(MoonAyanamsa);
  TAROVEL_FIELD(MoonObliquity);
  TAROVEL_FIELD(MoonLongitude);
  TAROVEL_FIELD(MoonRightAscension);
  TAROVEL_FIELD(MoonDeclination);
  TAROVEL_FIELD(TopoMoonLongitude);
  TAROVEL_FIELD(MoonLongitudeText);
  TAROVEL_FIELD(MoonNakshatra);
  TAROVEL_FIELD(MoonPeriodsAtBirth);
  TAROVEL_FIELD(MoonNextDasha);
  TAROVEL_FIELD(TopoMoonLongitudeText);
  TAROVEL_FIELD(TopoMoonNakshatra);
  TAROVEL_FIELD(TopoMoonPeriodsAtBirth);
  TAROVEL_FIELD(TopoMoonNextDasha);
  TAROVEL_FIELD(DashaBalanceDifference);
  TAROVEL_FIELD(MoonPeriodsNow);
  TAROVEL_FIELD(TopoMoonPeriodsNow);
  TAROVEL_FIELD(MoonSign);
#undef TAROVEL_FIELD
}

void AppendSignRecord(std::string& out, const signs::SignRecord& sign) {
  out += ",\"Sign\":{";
  bool first = true;
  for (const auto& field : signs::kSignFields) {
    if (!first) out.push_back(',');
    first = false;
    AppendJsonString(out, field.name);
    out.push_back(':');
    AppendJsonString(out, sign.*field.member);
  }
  out.push_back('}');
}

// ---- standard output ---------------------------------------------------------

FileOutput::FileOutput(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }

FileOutput::~FileOutput() { sync(); }

bool FileOutput::Write(const char* data, std::size_t n) {
  if (error_) return false;
  while (n > 0) {
    const ssize_t written = ::write(fd_, data, n);
    if (written < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      return false;
    }
    data += written;
    n -= static_cast<std::size_t>(written);
  }
  return true;
}

int FileOutput::sync() {
  const bool ok = Write(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(buffer_, buffer_ + sizeof buffer_);
  return ok ? 0 : -1;
}

FileOutput::int_type FileOutput::overflow(int_type c) {
  if (sync() != 0) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

std::streamsize FileOutput::xsputn(const char* data, std::streamsize n) {
  if (n <= epptr() - pptr()) {
    traits_type::copy(pptr(), data, static_cast<std::size_t>(n));
    pbump(static_cast<int>(n));
    return n;
  }
  if (sync() != 0 || !Write(data, static_cast<std::size_t>(n))) return 0;
  return n;
}

}  // namespace cli
