/*
 * Checks ray casts against boxes, and the motion of a rigid body under a force and gravity. Scenes
 * are spawned from JSON in a sandbox, which also advances the fixed steps. Expected numbers follow
 * from the geometry and from a fixed step of 0.02 seconds.
 */
#include <gmock/gmock.h>

#include "engine/physics/raycast.h"
#include "engine/physics/rigid_body.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Casts from z = -10 in the ray's default direction, towards greater z, and lists names in the
// order of the hits. A mask of -1 has every bit set and so admits all layers.
std::vector<std::string> NamesHitAt(Vec2 place, int layerMask = -1) {
  std::vector<std::string> names;
  for (const RaycastHit& hit : RaycastAll({{place, -10}}, layerMask)) names.push_back(hit.collider->Name());
  return names;
}

TEST(Physics, RaysHitEnabledBoxesNearestFirst) {
  test::Sandbox sandbox;
  sandbox.Spawn(R"({"children": [
    {"name": "Far", "position": [0, 0, 3], "layer": 4, "BoxCollider": {}},
    {"name": "Flat", "position": [0, 0, 1], "scale": [2, 2, 0], "BoxCollider": {}},
    {"name": "Diamond", "position": [0, 0, 2], "rotation": 45, "BoxCollider": {}},
    {"name": "Aside", "scale": [-2, 1, 1], "BoxCollider": {"center": [2, 0, 0]}},
    {"name": "Off", "BoxCollider": {"enabled": false}},
    {"name": "Behind", "position": [0, 0, -20], "BoxCollider": {}}]})");
  EXPECT_THAT(NamesHitAt({0, 0}), ElementsAre("Flat", "Diamond", "Far"));
  // The diamond reaches 0.71 along the axes, but here x and y add up to 0.9, so the ray misses it.
  // At (0.6, 0) it is hit, while "Far" ends at 0.5.
  EXPECT_THAT(NamesHitAt({0.45F, 0.45F}), ElementsAre("Flat", "Far"));
  EXPECT_THAT(NamesHitAt({0.6F, 0}), ElementsAre("Flat", "Diamond"));
  // The scale of -2 mirrors the centre from 2 to -4 and makes the box two wide, so it spans -5 to
  // -3.
  EXPECT_THAT(NamesHitAt({-4.9F, 0}), ElementsAre("Aside"));
  EXPECT_THAT(NamesHitAt({0, 0}, 1 << 4), ElementsAre("Far"));
  EXPECT_THAT(NamesHitAt({0, 1.1F}), IsEmpty());

  FindObject("Flat")->SetActive(false);
  EXPECT_NEAR(Raycast({{0, 0, -10}}).value().point.z, 1.5F, 1e-4);
}

TEST(Physics, AForceActsForOneFixedStepAndGravityForAll) {
  test::Sandbox sandbox;
  const auto body = sandbox.Spawn<RigidBody>(R"({"RigidBody": {"mass": 2}})");
  body->AddForce({500, 0, 0});
  sandbox.RunSeconds(1);
  // The force lasts one step: 500 / 2 * 0.02 = 5. Acting for the whole second, it would give 250.
  EXPECT_FLOAT_EQ(body->velocity.x, 5);
  EXPECT_NEAR(body->GetTransform().Position().x, 5, 0.11);
  EXPECT_NEAR(body->GetTransform().Position().y, -4.9, 0.2);
}

}  // namespace
}  // namespace engine
