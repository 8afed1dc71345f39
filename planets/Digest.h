// BLAKE2b (RFC 7693), unkeyed, with a 32-byte digest: what the data files
// the program knows are known by. A digest rather than a checksum, so that
// no one can make a file that passes for one of them. Plain C++.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace planets {

using Digest = std::array<std::uint8_t, 32>;

Digest Blake2b256(std::span<const unsigned char> bytes);

}  // namespace planets
