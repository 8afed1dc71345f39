// The gettext catalogue reader: the atlas's real Hindi catalogue, catalogues
// made here in both byte orders, and damaged ones, which must be refused
// without a read outside their bytes (the sanitizers' build watches that).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/MessageCatalogue.h"

using platform::MessageCatalogue;

namespace {

using Messages = std::vector<std::pair<std::string, std::string>>;

void PutWord(std::string& bytes, std::size_t at, std::uint32_t word, bool bigEndian) {
  for (int i = 0; i < 4; ++i)
    bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(word >> (bigEndian ? 24 - 8 * i : 8 * i));
}

// A catalogue as GNU msgfmt lays it out: the header, the table of ids, the
// table of translations (no hash table), then the strings, each ending in NUL.
std::string MoFile(const Messages& messages, bool bigEndian = false) {
  const std::size_t n = messages.size(), originals = 28, translations = originals + 8 * n;
  std::string bytes(translations + 8 * n, '\0');
  const auto put = [&](std::size_t at, std::size_t word) {
    PutWord(bytes, at, static_cast<std::uint32_t>(word), bigEndian);
  };
  put(0, 0x950412de);
  put(8, n);
  put(12, originals);
  put(16, translations);
  for (std::size_t i = 0; i < n; ++i) {
    const std::string* texts[] = {&messages[i].first, &messages[i].second};
    for (int t = 0; t < 2; ++t) {
      put((t == 0 ? originals : translations) + 8 * i, texts[t]->size());
      put((t == 0 ? originals : translations) + 8 * i + 4, bytes.size());
      bytes += *texts[t];
      bytes += '\0';
    }
  }
  return bytes;
}

const Messages kMessages = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},  // the header
    {"1275339", "बम्बई"},
    {"IN", "भारत"},
    {std::string("menu\x04") + "File", "फ़ाइल"},            // with a context
    {std::string("one city\0", 9) + "%d cities", std::string("एक शहर\0", 17) + "%d शहर"},  // plural forms
    {"untranslated", ""},
};

// What a catalogue holds, as a map: compared whole.
std::map<std::string, std::string> Held(const MessageCatalogue& catalogue, const Messages& asked) {
  std::map<std::string, std::string> held;
  for (const auto& [id, ignored] : asked) {
    const std::string key = id.substr(0, id.find('\0'));
    if (const auto found = catalogue.Find(key)) held[key] = std::string(*found);
  }
  return held;
}

TEST(MessageCatalogue, ReadsBothByteOrders) {
  const std::map<std::string, std::string> expected = {
      {"1275339", "बम्बई"}, {"IN", "भारत"}, {"one city", "एक शहर"}};
  for (const bool bigEndian : {false, true}) {
    const auto catalogue = MessageCatalogue::Parse(MoFile(kMessages, bigEndian));
    ASSERT_TRUE(catalogue) << bigEndian;
    EXPECT_EQ(Held(*catalogue, kMessages), expected) << bigEndian;
    EXPECT_EQ(catalogue->size(), expected.size());
    EXPECT_FALSE(catalogue->Find("File"));
  }
}

TEST(MessageCatalogue, ReadsTheAtlasCatalogue) {
  const auto catalogue = MessageCatalogue::Read("/usr/share/locale/hi/LC_MESSAGES/geonames.mo");
  ASSERT_TRUE(catalogue) << "libgeonames-common ships the Hindi names";
  EXPECT_GT(catalogue->size(), 1000u);
  // a city by its geonames id, a state by country and admin code, a country by its code
  EXPECT_EQ(catalogue->Find("1275339"), "बम्बई");
  EXPECT_EQ(catalogue->Find("IN.16"), "महाराष्ट्र");
  EXPECT_EQ(catalogue->Find("IN"), "भारत");
}

// Every damage refuses the catalogue whole.
TEST(MessageCatalogue, RefusesDamagedCatalogues) {
  const std::string good = MoFile(kMessages);
  const std::size_t n = kMessages.size(), originals = 28, translations = originals + 8 * n;
  const auto word = [](std::size_t at, std::uint32_t value) {
    return [at, value](std::string& bytes) { PutWord(bytes, at, value, false); };
  };
  const struct {
    const char* what;
    std::function<void(std::string&)> spoil;
  } cases[] = {
      {"no bytes", [](std::string& b) { b.clear(); }},
      {"a header cut short", [](std::string& b) { b.resize(19); }},
      {"another magic number", word(0, 0x12345678)},
      {"major revision 2", word(4, 0x00020000)},
      {"a huge count", word(8, 0xffffffff)},
      {"a count past the tables", word(8, static_cast<std::uint32_t>(n + 1000))},
      {"the ids' table past the end", word(12, 0xfffffff0)},
      {"the translations' table past the end", word(16, static_cast<std::uint32_t>(good.size()))},
      {"a string past the end", word(originals + 8 + 4, static_cast<std::uint32_t>(good.size() + 1))},
      {"a length past the end", word(translations + 8, static_cast<std::uint32_t>(good.size()))},
      {"offset and length that overflow", [&](std::string& b) {
         PutWord(b, translations + 8, 0x20, false);
         PutWord(b, translations + 12, 0xfffffff0, false);
       }},
      {"the largest length", word(originals + 8, 0xffffffff)},
  };
  // Past the end of the bytes given lies a good table: a read beyond them
  // would find a catalogue there.
  const std::string beyond = good.substr(translations, 8 * n);
  for (const auto& c : cases) {
    std::string bytes = good;
    c.spoil(bytes);
    const std::string buffer = bytes + beyond;
    EXPECT_FALSE(MessageCatalogue::Parse(std::string_view(buffer).substr(0, bytes.size()))) << c.what;
  }
  // revision 1.x is still the format
  std::string minor = good;
  PutWord(minor, 4, 0x00010001, false);
  EXPECT_TRUE(MessageCatalogue::Parse(minor));

  // cut anywhere: refused, or (only its last NUL gone) read whole
  const auto whole = Held(*MessageCatalogue::Parse(good), kMessages);
  for (std::size_t size = 0; size < good.size(); ++size) {
    const auto cut = MessageCatalogue::Parse(std::string_view(good).substr(0, size));
    if (cut) {
      EXPECT_EQ(Held(*cut, kMessages), whole) << size;
    }
    EXPECT_EQ(cut.has_value(), size == good.size() - 1) << size;
  }
}

TEST(MessageCatalogue, ReadsOnlyARegularFileOfReasonableSize) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(::testing::TempDir()) / ("catalogue-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path good = folder / "good.mo", fifo = folder / "fifo.mo", huge = folder / "huge.mo";
  std::ofstream(good, std::ios::binary) << MoFile(kMessages);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // opened blocking, it would wait for a writer for ever
  std::ofstream(huge, std::ios::binary) << MoFile(kMessages);
  fs::resize_file(huge, MessageCatalogue::kMaxBytes + 1);  // sparse: no disk spent

  EXPECT_EQ(MessageCatalogue::Read(good.string())->Find("IN"), "भारत");
  for (const fs::path& refused : {folder / "missing.mo", folder, fifo, huge, fs::path("/dev/zero")})
    EXPECT_FALSE(MessageCatalogue::Read(refused.string())) << refused;
  fs::remove_all(folder);
}

}  // namespace
