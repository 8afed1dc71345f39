#include "cli/Output.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace cli {

void AppendCsvField(std::string& out, std::string_view field) {
  const bool quote = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!field.empty() && (field.front() == ' ' || field.back() == ' '));
  if (!quote) {
    out.append(field);
    return;
  }
  out.push_back('"');
  for (char c : field) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

namespace {

// Length of the valid UTF-8 sequence at text[i], or 0 when it is invalid.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i);
  std::size_t n;
  std::uint32_t cp;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1F; }
  else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0F; }
  else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07; }
  else return 0;
  if (i + n > text.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // no overlong forms, no surrogates, nothing past U+10FFFF
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return n;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  static const char* const kHex = "0123456789abcdef";
  out.push_back('"');
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
      ++i;
    } else if (c < 0x20) {
      switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
          out += "\\u00";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 15]);
      }
      ++i;
    } else {
      const std::size_t n = Utf8Length(text, i);
      if (n == 0) {
        out += "\xEF\xBF\xBD";  // U+FFFD for a byte that is not UTF-8
        ++i;
      } else {
        out.append(text.substr(i, n));
        i += n;
      }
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

struct JsonObjectWriter {
  std::string& out;
  bool first = true;

  void Key(const char* name) {
    if (!first) out.push_back(',');
    first = false;
    AppendJsonString(out, name);
    out.push_back(':');
  }
  void Field(const char* name, const std::string& v) { Key(name); AppendJsonString(out, v); }
  void Field(const char* name, double v) { Key(name); AppendJsonNumber(out, v); }
  void Field(const char* name, std::int16_t v) { Key(name); out += std::to_string(v); }
  void Field(const char* name, bool v) { Key(name); out += v ? "true" : "false"; }
  template <std::size_t N>
  void Field(const char* name, const std::array<double, N>& values) {
    Key(name);
    out.push_back('[');
    for (std::size_t i = 0; i < N; ++i) {
      if (i) out.push_back(',');
      AppendJsonNumber(out, values[i]);
    }
    out.push_back(']');
  }
  template <std::size_t N>
  void Field(const char* name, const std::array<std::string, N>& values) {
    Key(name);
    out.push_back('[');
    for (std::size_t i = 0; i < N; ++i) {
      if (i) out.push_back(',');
      AppendJsonString(out, values[i]);
    }
    out.push_back(']');
  }
};

}  // namespace

void AppendStateFields(std::string& out, const modEphemeris::EngineState& s) {
  JsonObjectWriter w{out};
#define TAROVEL_FIELD(name) w.Field(#name, s.name)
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
  TAROVEL_FIELD(SignAbbrevs);
  TAROVEL_FIELD(DegToRad);
  TAROVEL_FIELD(RadToDeg);
  TAROVEL_FIELD(LocalHours);
  TAROVEL_FIELD(ZoneHours);
  TAROVEL_FIELD(Longitude);
  TAROVEL_FIELD(Latitude);
  TAROVEL_FIELD(UniversalHours);
  TAROVEL_FIELD(JulianDayNumber);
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
  TAROVEL_FIELD(DashaLords);
  TAROVEL_FIELD(DashaYears);
  TAROVEL_FIELD(NakshatraNames);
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

}  // namespace cli
