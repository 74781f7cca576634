#pragma once

#include <cstdint>
#include <random>

#include "engine/core/math.h"

namespace engine {

/// A stream of random numbers of one's own. A seed gives the same draws on every machine.
class RandomGenerator {
 public:
  /// Seeded by the operating system.
  RandomGenerator();
  explicit RandomGenerator(std::uint64_t seed) : engine_(seed) {}

  std::uint64_t Bits() { return engine_(); }

  /// From `first` up to, but not including, `end`, which may lie on either side; `first` when they are equal.
  int Range(int first, int end);
  /// Both ends included.
  float Range(float first, float last) { return LerpUnclamped(first, last, Value()); }
  /// 0..1, both included.
  float Value();

  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
