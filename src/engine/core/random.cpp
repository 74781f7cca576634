/*
 * Holds two generators that live as long as the process, each made at its first use, and forwards
 * every draw to one of them. Identifier bits have the second to themselves; all other draws
 * advance the first, so their order decides what the play gets.
 */
#include "engine/core/random.h"

#include "engine/core/random_generator.h"

namespace engine {
namespace {

RandomGenerator& Play() {
  static RandomGenerator generator;
  return generator;
}

RandomGenerator& Identifiers() {
  static RandomGenerator generator;
  return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  Play() = RandomGenerator(seed);
  // The inverted seed keeps the two streams from being the same one, while a single number still
  // repeats both.
  Identifiers() = RandomGenerator(~seed);
}

int Random::Range(int first, int end) { return Play().Range(first, end); }
float Random::Range(float first, float last) { return Play().Range(first, last); }
float Random::Value() { return Play().Value(); }
Vec2 Random::InsideUnitCircle() { return Play().InsideUnitCircle(); }
Vec3 Random::InsideUnitSphere() { return Play().InsideUnitSphere(); }
Vec3 Random::OnUnitSphere() { return Play().OnUnitSphere(); }
std::uint64_t Random::IdentifierBits() { return Identifiers().Bits(); }

}  // namespace engine
