// A saved reading (.ved): the birth data of a calculation as fifteen shifted
// text lines, and a sixteenth with the whole name where line 1 cannot hold
// it. The writer gives the file's bytes, the reader takes them back from
// memory or from a file with bounded memory and time, and the mapping says
// what the main window does with each line. Plain C++; the windows do the
// dialogs, the disk writes and the message boxes.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "birth/BirthData.h"
#include "engine/EngineState.h"
#include "i18n/Translate.h"

namespace reading {

inline constexpr std::size_t kLineCount = 15;

// What is kept of one line as it stands on disk; the rest of a longer line
// is skipped. No field of a reading comes near this.
inline constexpr std::size_t kMaxLineBytes = 1024;

// The reader stops looking for line ends after this many bytes of a file,
// as if the file ended there: a saved reading is a few hundred bytes.
inline constexpr std::size_t kMaxScannedBytes = std::size_t{16} << 20;

// The Open command's refusal of a name that does not end in "ved", or of a
// file whose date or time is damaged; shown as i18n::Tr("SavedReading", ...).
inline constexpr std::string_view kCheckTheFileMessage = TAROVEL_TR("SavedReading", "Please Check The File.");

// Line 16 before encoding: this tag, then the name's UTF-8 bytes as pairs of
// capital hex digits. Shifted, every byte of it is 130 or more, never a line
// end; programs that read fifteen lines never see it.
inline constexpr std::string_view kNameLineTag = "UTF-8:";

// How a name (UTF-8, as the engine holds it) goes into a file. Line 1 holds
// the name's stand-in (StandIn), which is the name itself when every
// character is Latin-1 up to code 170; otherwise line 16 holds the whole
// name, unless it cannot: a name longer than a line may be, one that is not
// UTF-8, or one with control characters. Then `kept` is false and the user
// is to be told what the file will give back.
struct SavedName {
  std::string standIn;                // line 1 before encoding (Latin-1)
  std::optional<std::string> line16;  // line 16 before encoding; absent when not needed or impossible
  std::string reopened;               // what reopening the file gives (UTF-8)
  bool kept = true;                   // reopened is the name, byte for byte
};
SavedName SaveName(std::string_view name);

// The texts of the fifteen lines before encoding, in file order: the name's
// stand-in, the twelve numbers in decimal, then the East, North and DST flags
// as "1" or "0".
std::array<std::string, kLineCount> ReadingTexts(const engine::EngineState& state);

// The complete file: every line EncodeLine'd and ended by CR LF, and line 16
// where the name needs it (SaveName).
std::string WriteReading(const engine::EngineState& state);

// The first fifteen lines of a file, still encoded, and the sixteenth. Lines
// past `count` are empty because the file ended early.
struct SavedLines {
  std::array<std::string, kLineCount> lines;
  std::size_t count = 0;
  // Line 16, still encoded: absent when the file ends sooner or the line is
  // longer than kMaxLineBytes (no name of ours is).
  std::optional<std::string> nameLine;
  bool opened = true;  // false: the file could not be opened (all lines empty)
  // Why it could not: an errno value (EISDIR for a folder), or 0 for
  // something that is no file at all (a pipe, a device).
  int openError = 0;
};

// Splits bytes into lines as they arrive, in chunks of any size. CR LF, CR
// and LF each end a line; a last line without an end still counts. Keeps at
// most kMaxLineBytes of each of the fifteen lines, and stops at the end of
// the sixteenth, as soon as that one is too long, or after kMaxScannedBytes.
class SavedLineReader {
 public:
  void Feed(std::string_view chunk);
  // The end of the input: a last line without a line end is taken.
  SavedLines Finish();
  // Nothing more can change the result; the caller may stop reading.
  bool Done() const { return done_; }

 private:
  void EndLine();

  SavedLines result_;
  std::string current_;
  bool inLine_ = false;      // bytes of an unfinished line were seen
  bool afterCR_ = false;     // the last byte was a CR, so an LF now is its pair
  bool done_ = false;
  std::size_t scanned_ = 0;
};

// The reader over bytes already in memory.
SavedLines ReadSavedBytes(std::string_view bytes);

// The reader over a file, in small chunks. A path that is missing, is not a
// regular file or cannot be read gives opened = false and the reason; a read
// error midway ends the file there. Never waits on a pipe.
SavedLines ReadSavedFile(const std::filesystem::path& path);

// Every line DecodeLine'd and turned from Latin-1 into UTF-8; the name is
// line 16's instead when that line is well formed (the tag, hex digits in
// pairs, UTF-8 without control characters) and line 1 is its stand-in. So a
// line 1 changed by hand or by another program wins, and a damaged line 16
// is ignored.
std::array<std::string, kLineCount> DecodeSavedLines(const SavedLines& saved);

// What reopening puts into the main window. A value that a list does not
// hold is absent, and the window leaves that list as it was; the text boxes
// take their texts as they are, empty ones included.
struct ReopenedReading {
  std::string name;                // txtName
  std::optional<int> monthIndex;   // cboMonth position, 0 = January
  std::optional<std::string> day;  // cboDate entry, "1".."31"
  std::optional<std::string> year; // cboYear entry, "1901".."2050"
  std::optional<std::string> hour; // cboHH entry, "0".."23"
  std::optional<std::string> minute;  // cboMM entry, "0".."59"
  std::string lonDeg, lonMin;      // txtLonD, txtLonM
  std::string latDeg, latMin;      // txtLatD, txtLatM
  std::string zoneHour, zoneMinute;  // txtZoneHour, txtZoneMinute
  birth::ZoneDirection zoneDirection = birth::ZoneDirection::FromLongitude;  // a minus before the hours: ahead
  bool east = false;   // optLong: East when the line is "1", else West
  bool north = false;  // optLat: North when the line is "1", else South
  bool dst = false;    // chkDST ticked when the line is "1"
  // A date or time line (month, day, year, hour, minute) is in the file but
  // names no entry of its list: the file cannot be used, and nothing may be
  // calculated from what that list held before.
  bool damagedDateOrTime = false;
};

// The decoded lines (UTF-8) as the main window takes them.
ReopenedReading MapReading(const std::array<std::string, kLineCount>& decoded);

// Read, decode and map in one step; this one knows which lines the file
// held, so it also says whether a date or time line is damaged. A line the
// file does not reach is not damaged, only missing.
ReopenedReading ReopenReading(const SavedLines& saved);

// Puts a reopened reading into the main window's birth-data texts; what the
// reading leaves absent keeps its previous value.
void ApplyReading(const ReopenedReading& reading, birth::BirthTexts& texts);

// The Open command's check of the chosen path (UTF-8): its last three
// characters must be exactly "ved", in small letters.
bool PathEndsInVed(std::string_view path);

}  // namespace reading
