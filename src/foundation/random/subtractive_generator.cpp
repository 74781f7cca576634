/*
 * Produces a repeatable sequence of integers from a seed by subtracting entries of a 55-slot table
 * from one another. The constructor fills and mixes the table. The draws all come down to Next(),
 * which overwrites one slot per call, so both forms built on it use up exactly one step.
 */
#include "foundation/random/subtractive_generator.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace Glimmerbark {
namespace {

constexpr std::int32_t kBig = INT32_MAX;
constexpr std::int32_t kSeed = 161803398;

/// Large seeds make this overflow, and the sequence depends on its wrapping.
std::int32_t Minus(std::int32_t a, std::int32_t b) {
  return std::int32_t(std::uint32_t(a) - std::uint32_t(b));
}

std::int32_t Lifted(std::int32_t value) { return value < 0 ? value + kBig : value; }

}  // namespace

SubtractiveGenerator::SubtractiveGenerator(std::int32_t seed) {
  // The absolute value of INT32_MIN does not fit, so kBig stands in for it. Seeds 5 and -5 give
  // the same sequence.
  std::int32_t previous = kSeed - (seed == INT32_MIN ? kBig : std::abs(seed));
  std::int32_t current = 1;
  state_[kLength] = previous;
  for (int i = 1; i < kLength; ++i) {
    // 21 and 55 share no factor, so slots 21, 42, 8 and so on cover 1 to 54 once each.
    state_[21 * i % kLength] = current;
    previous = std::exchange(current, Lifted(Minus(previous, current)));
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i <= kLength; ++i) state_[i] = Lifted(Minus(state_[i], state_[1 + (i + 30) % kLength]));
  }
}

std::int32_t SubtractiveGenerator::Next() {
  inext_ = inext_ % kLength + 1;
  inextp_ = inextp_ % kLength + 1;
  const std::int32_t difference = Minus(state_[inext_], state_[inextp_]);
  // Lowering kBig by one keeps NextDouble below 1.
  return state_[inext_] = difference == kBig ? kBig - 1 : Lifted(difference);
}

std::int32_t SubtractiveGenerator::Next(std::int32_t maxValue) {
  if (maxValue < 0) throw std::invalid_argument("The maximum of a random draw cannot be negative");
  return std::int32_t(NextDouble() * maxValue);
}

double SubtractiveGenerator::NextDouble() { return Next() * (1.0 / kBig); }

}  // namespace Glimmerbark
