#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// The game's shared random numbers, for the main thread. The draws are those of `RandomGenerator`.
class Random {
 public:
  /// Makes the run repeatable, its GUIDs included. Unless this is called, the operating system gives the
  /// seed.
  static void Seed(std::uint64_t seed);

  /// `end` is not included.
  static int Range(int first, int end);
  /// `last` is included.
  static float Range(float first, float last);
  static float Value();
  static Vec2 InsideUnitCircle();
  static Vec3 InsideUnitSphere();
  static Vec3 OnUnitSphere();

  /// Bits for identifiers. They come from a stream of their own, so making one does not change the play.
  static std::uint64_t IdentifierBits();
};

}  // namespace engine
