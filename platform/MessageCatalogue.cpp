#include "platform/MessageCatalogue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace platform {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;

// A 32-bit word of the file at `at`, which the caller has checked lies
// within it; `bigEndian` as the magic number said.
std::uint32_t Word(std::string_view bytes, std::size_t at, bool bigEndian) {
  std::uint32_t word = 0;
  for (int i = 0; i < 4; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(bigEndian ? i : 3 - i)]);
    word = word << 8 | byte;
  }
  return word;
}

// Up to the first NUL: a plural message holds its forms one after another.
std::string_view FirstForm(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

std::optional<MessageCatalogue> MessageCatalogue::Parse(std::string_view bytes) {
  // magic, revision, count, the offsets of the two tables (then the hash
  // table's size and offset, which a reader may ignore)
  constexpr std::size_t kHeader = 20;
  if (bytes.size() < kHeader || bytes.size() > kMaxBytes) return std::nullopt;
  bool bigEndian = false;
  if (Word(bytes, 0, true) == kMagic) {
    bigEndian = true;
  } else if (Word(bytes, 0, false) != kMagic) {
    return std::nullopt;
  }
  const auto word = [&](std::size_t at) { return Word(bytes, at, bigEndian); };
  if (word(4) >> 16 > 1) return std::nullopt;  // a major revision this reader does not know
  const std::size_t count = word(8), originals = word(12), translations = word(16);
  // Each table is `count` pairs of words (length, offset); the division
  // keeps a lying count from overflowing.
  const auto tableFits = [&](std::size_t table) {
    return table <= bytes.size() && (bytes.size() - table) / 8 >= count;
  };
  if (!tableFits(originals) || !tableFits(translations)) return std::nullopt;

  MessageCatalogue catalogue;
  catalogue.messages_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::string_view texts[2];
    for (int t = 0; t < 2; ++t) {
      const std::size_t entry = (t == 0 ? originals : translations) + 8 * i;
      const std::size_t length = word(entry), offset = word(entry + 4);
      if (offset > bytes.size() || length > bytes.size() - offset) return std::nullopt;
      texts[t] = FirstForm(bytes.substr(offset, length));
    }
    const auto [id, translation] = texts;
    // the header, a message with a context ("context\x04id"), an untranslated one
    if (id.empty() || id.find('\x04') != std::string_view::npos || translation.empty()) continue;
    catalogue.messages_.emplace(id, translation);
  }
  return catalogue;
}

std::optional<MessageCatalogue> MessageCatalogue::Read(const std::string& path) {
  // Not blocking: a FIFO put where a catalogue should be must not hang the
  // program; it is refused below as not a regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0 ||
      static_cast<std::uintmax_t>(status.st_size) > kMaxBytes)
    return std::nullopt;
  // Read to the end rather than trusting the size: the file may change meanwhile.
  std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      if (bytes.size() > kMaxBytes) return std::nullopt;
      bytes.resize(std::min(2 * bytes.size(), kMaxBytes + 1));
    }
    const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  return Parse(bytes);
}

std::optional<std::string_view> MessageCatalogue::Find(std::string_view id) const {
  const auto it = messages_.find(id);
  if (it == messages_.end()) return std::nullopt;
  return std::string_view(it->second);
}

}  // namespace platform
