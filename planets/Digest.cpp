#include "planets/Digest.h"

#include <algorithm>
#include <cstddef>

namespace planets {

namespace {

using Word = std::uint64_t;
constexpr std::size_t kBlock = 128;  // bytes a compression takes
constexpr int kRounds = 12;

// The initial words (SHA-512's) and the message schedule of each round.
constexpr Word kIv[8] = {0x6a09e667f3bcc908, 0xbb67ae8584caa73b, 0x3c6ef372fe94f82b, 0xa54ff53a5f1d36f1,
                         0x510e527fade682d1, 0x9b05688c2b3e6c1f, 0x1f83d9abfb41bd6b, 0x5be0cd19137e2179};
constexpr unsigned char kSigma[10][16] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3},
    {11, 8, 12, 0, 5, 2, 15, 13, 10, 14, 3, 6, 7, 1, 9, 4}, {7, 9, 3, 1, 13, 12, 11, 14, 2, 6, 5, 10, 4, 0, 15, 8},
    {9, 0, 5, 7, 2, 4, 10, 15, 14, 1, 11, 12, 6, 8, 3, 13}, {2, 12, 6, 10, 0, 11, 8, 3, 4, 13, 7, 5, 15, 14, 1, 9},
    {12, 5, 1, 15, 14, 13, 4, 10, 0, 7, 6, 3, 9, 2, 8, 11}, {13, 11, 7, 14, 12, 1, 3, 9, 5, 0, 15, 4, 8, 6, 2, 10},
    {6, 15, 14, 9, 11, 3, 0, 8, 12, 2, 13, 7, 1, 4, 10, 5}, {10, 2, 8, 4, 7, 6, 1, 5, 15, 11, 9, 14, 3, 12, 13, 0}};

// The parameter block's first word: the digest's length, no key, fanout and depth 1.
constexpr Word kParameters = 0x01010000 | std::tuple_size_v<Digest>;

constexpr Word Rotated(Word x, int bits) { return (x >> bits) | (x << (64 - bits)); }

// One block, little-endian words; `counted` is the bytes taken so far, this block's included.
void Compress(Word (&h)[8], const unsigned char* block, Word counted, bool last) {
  Word m[16], v[16];
  for (int i = 0; i < 16; ++i) {
    Word w = 0;
    for (int j = 7; j >= 0; --j) w = w << 8 | block[8 * i + j];
    m[i] = w;
  }
  for (int i = 0; i < 8; ++i) {
    v[i] = h[i];
    v[i + 8] = kIv[i];
  }
  v[12] ^= counted;  // the counter's high word stays 0: no input is 2^64 bytes
  if (last) v[14] = ~v[14];
  const auto mix = [&v](int a, int b, int c, int d, Word x, Word y) {
    v[a] = v[a] + v[b] + x;
    v[d] = Rotated(v[d] ^ v[a], 32);
    v[c] = v[c] + v[d];
    v[b] = Rotated(v[b] ^ v[c], 24);
    v[a] = v[a] + v[b] + y;
    v[d] = Rotated(v[d] ^ v[a], 16);
    v[c] = v[c] + v[d];
    v[b] = Rotated(v[b] ^ v[c], 63);
  };
  for (int round = 0; round < kRounds; ++round) {
    const unsigned char* s = kSigma[round % 10];
    mix(0, 4, 8, 12, m[s[0]], m[s[1]]);
    mix(1, 5, 9, 13, m[s[2]], m[s[3]]);
    mix(2, 6, 10, 14, m[s[4]], m[s[5]]);
    mix(3, 7, 11, 15, m[s[6]], m[s[7]]);
    mix(0, 5, 10, 15, m[s[8]], m[s[9]]);
    mix(1, 6, 11, 12, m[s[10]], m[s[11]]);
    mix(2, 7, 8, 13, m[s[12]], m[s[13]]);
    mix(3, 4, 9, 14, m[s[14]], m[s[15]]);
  }
  for (int i = 0; i < 8; ++i) h[i] ^= v[i] ^ v[i + 8];
}

}  // namespace

Digest Blake2b256(std::span<const unsigned char> bytes) {
  Word h[8];
  std::copy(std::begin(kIv), std::end(kIv), h);
  h[0] ^= kParameters;
  // Every block but the last as it stands; the last, even a whole one, padded with zeros.
  std::size_t at = 0;
  for (; bytes.size() - at > kBlock; at += kBlock) Compress(h, bytes.data() + at, at + kBlock, false);
  unsigned char last[kBlock] = {};
  std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end(), last);
  Compress(h, last, bytes.size(), true);
  Digest digest{};
  for (std::size_t i = 0; i < digest.size(); ++i) digest[i] = static_cast<std::uint8_t>(h[i / 8] >> (8 * (i % 8)));
  return digest;
}

}  // namespace planets
