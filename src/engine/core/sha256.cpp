/*
 * Computes the SHA-256 digest of a text as 32 raw bytes, not hex digits. `Sha256` feeds the whole
 * 64-byte blocks to `Mix` straight from the input, then the padded remainder from a buffer of its
 * own. The eight state words carry the result from block to block, so the blocks must go in order.
 */
#include <array>
#include <bit>
#include <cstdint>

#include "engine/core/encoding.h"

namespace engine {
namespace {

using Words = std::array<std::uint32_t, 8>;
constexpr std::size_t kBlock = 64;

/// The first 32 bits of the fractions of the cube roots of the first 64 primes.
constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

/// The first 32 bits of the fractions of the square roots of the first 8 primes.
constexpr Words kStart = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// Puts the first byte highest whatever the machine's own byte order. The casts come before the
// shifts because a byte would otherwise be promoted to a signed `int`.
std::uint32_t BigEndianAt(const unsigned char* bytes) {
  return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 |
         bytes[3];
}

// Folds one block of exactly 64 bytes into the state. The sums rely on unsigned arithmetic
// wrapping at 32 bits.
void Mix(Words& state, const unsigned char* block) {
  std::array<std::uint32_t, 64> schedule;
  for (std::size_t index = 0; index < 16; ++index) schedule[index] = BigEndianAt(block + 4 * index);
  // Each further word is made from those 16, 15, 7 and 2 places back, so they must be filled in
  // ascending order.
  for (std::size_t index = 16; index < 64; ++index) {
    const std::uint32_t early = schedule[index - 15], late = schedule[index - 2];
    // `>>` binds tighter than `^`: the third term of each group is a plain shift, not a rotation.
    schedule[index] = schedule[index - 16] + (std::rotr(early, 7) ^ std::rotr(early, 18) ^ early >> 3) +
                      schedule[index - 7] + (std::rotr(late, 17) ^ std::rotr(late, 19) ^ late >> 10);
  }
  Words work = state;
  // The letters are references into `work`, so the rounds below change the array itself.
  auto& [a, b, c, d, e, f, g, h] = work;
  for (std::size_t round = 0; round < 64; ++round) {
    const std::uint32_t first = h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) +
                                ((e & f) ^ (~e & g)) + kRoundConstants[round] + schedule[round];
    const std::uint32_t second =
        (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    // Runs from the last letter to the first so that each takes its neighbour's old value; `e`
    // must read `d` before `d` is overwritten.
    h = g, g = f, f = e, e = d + first, d = c, c = b, b = a, a = first + second;
  }
  for (std::size_t index = 0; index < state.size(); ++index) state[index] += work[index];
}

}  // namespace

std::string Sha256(std::string_view bytes) {
  Words state = kStart;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // Rounds down to full blocks: 150 bytes give 128 here and leave 22 for the tail.
  const std::size_t whole = bytes.size() / kBlock * kBlock;
  for (std::size_t at = 0; at < whole; at += kBlock) Mix(state, data + at);
  // The rest, a one bit, zeros, and the length in bits in the last 8 bytes: one block or two.
  std::array<unsigned char, 2 * kBlock> tail{};
  const std::size_t rest = bytes.size() - whole;
  std::copy(data + whole, data + bytes.size(), tail.begin());
  tail[rest] = 0x80;
  // The marker byte and the length need 9 bytes. A rest of 55 just fits in one block; 56 takes
  // two.
  const std::size_t end = rest + 9 <= kBlock ? kBlock : 2 * kBlock;
  const std::uint64_t bits = std::uint64_t(bytes.size()) * 8;
  // Writes the lowest byte last and works backwards, which stores the length with its highest byte
  // first.
  for (std::size_t index = 0; index < 8; ++index)
    tail[end - 1 - index] = static_cast<unsigned char>(bits >> 8 * index);
  for (std::size_t at = 0; at < end; at += kBlock) Mix(state, tail.data() + at);
  std::string digest;
  for (const std::uint32_t word : state) {
    // Highest byte first, matching how `BigEndianAt` reads the words.
    for (const int shift : {24, 16, 8, 0}) digest += static_cast<char>(word >> shift);
  }
  return digest;
}

}  // namespace engine
