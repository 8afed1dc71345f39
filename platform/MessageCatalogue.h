// The messages of a GNU gettext catalogue (a .mo file), read by the program
// itself rather than through the C library's gettext, which answers in the
// process's locale: the atlas wants the language the program speaks, and
// English beside it. The bytes are untrusted input: every count, offset and
// length is checked against them before it is used. Plain C++.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class MessageCatalogue {
 public:
  // Files larger than this are refused unread (the largest catalogue of the
  // atlas's library is about 1 MiB).
  static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

  // The catalogue the bytes hold, in either byte order; nothing when they
  // hold none: a wrong magic number, a major revision other than 0 or 1, or
  // a table or a string that reaches past the end.
  static std::optional<MessageCatalogue> Parse(std::string_view bytes);
  // The catalogue in the regular file at `path`, of at most kMaxBytes;
  // nothing when it is missing, unreadable, of another kind or damaged.
  static std::optional<MessageCatalogue> Read(const std::string& path);

  // The translation of `id`, or nothing. The header (the empty id), messages
  // with a context and empty translations are left out; a message with
  // plural forms gives its first.
  std::optional<std::string_view> Find(std::string_view id) const;
  std::size_t size() const { return messages_.size(); }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> messages_;
};

}  // namespace platform
