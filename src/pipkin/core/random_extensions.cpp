/*
 * Makes random choices, ids and positions. The position functions build on one another: the turned
 * box uses the upright box, and the ring draws a radius and then uses the circle.
 */
#include "pipkin/core/random_extensions.h"

#include "engine/core/guid.h"
#include "engine/core/random.h"
#include "pipkin/core/duo.h"

namespace Pipkin {

using engine::Random;
using engine::Vec3;

bool ExtendedRandom::TrueFalse() { return Random::Range(0, 2) == 0; }

std::string UniqueIDUtils::GetUniqueID() { return engine::Guid::NewGuid().ToString(); }

inline namespace CoreExtensions {

Vec3 GetRandomPosition(Vec3 center, Vec3 size) {
  return center + DuoVector3(-size / 2.0F, size / 2.0F).Random();
}

Vec3 GetRandomPosition(Vec3 center, Vec3 size, engine::Quat rotation, Vec3 offset) {
  // The point is drawn around zero so that the rotation turns the box about its own centre. The
  // offset is added last and is not turned.
  return center + rotation * GetRandomPosition(Vec3(0), size) + offset;
}

Vec3 GetRandomPositionAroundObject(Vec3 position, float radius) {
  const float angle = glm::radians(static_cast<float>(Random::Range(0, 360)));
  return position + Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
}

Vec3 GetRandomPositionAroundObject(Vec3 position, float minRadius, float maxRadius) {
  return GetRandomPositionAroundObject(position, Random::Range(minRadius, maxRadius));
}

}  // namespace CoreExtensions
}  // namespace Pipkin
