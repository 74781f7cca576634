/*
 * Shapes the raw 64-bit draws into ranges, fractions and evenly spread points.
 */
#include "engine/core/random_generator.h"

namespace engine {

RandomGenerator::RandomGenerator() {
  std::random_device device;
  std::seed_seq seeds{device(), device(), device(), device(), device(), device()};
  engine_.seed(seeds);
}

int RandomGenerator::Range(int first, int end) {
  // In 64 bits, because the distance between two `int`s may not fit in an `int`.
  const std::int64_t span = std::int64_t{end} - first;
  if (span == 0) return first;
  // The step is 0 to |span| - 1, so `Range(5, 2)` has span -3 and gives 5, 4 or 3.
  const auto step = std::int64_t(Bits() % std::uint64_t(std::abs(span)));
  return int(span > 0 ? first + step : first - step);
}

// Keeps 24 bits, as many as a float holds exactly. Dividing by the largest such number makes 1
// reachable.
float RandomGenerator::Value() { return float(Bits() >> 40) / float((1 << 24) - 1); }

Vec2 RandomGenerator::InsideUnitCircle() {
  const float angle = Range(0.0F, 2 * kPi);
  // Area grows with the square of the radius; without the root the points would crowd the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
  const float angle = Range(0.0F, 2 * kPi);
  // Slices of equal height cover equal areas of a sphere, so an even `z` spreads the points
  // evenly.
  const float z = Range(-1.0F, 1.0F);
  return {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z};
}

}  // namespace engine
