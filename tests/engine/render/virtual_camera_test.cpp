/*
 * Checks that the main camera takes over a virtual camera's position, held within the confiner's
 * bounds while that is enabled.
 */
#include "engine/render/cameras/virtual_camera.h"

#include <gtest/gtest.h>

#include "engine/render/cameras/camera.h"
#include "support/sandbox.h"

namespace engine {
namespace {

TEST(VirtualCamera, TheRealCameraFollowsWithinTheConfinersBounds) {
  test::Sandbox sandbox({.size = {500, 1000}});
  const auto real = sandbox.Spawn<Camera>(R"({"name": "Eye", "tag": "MainCamera", "Camera": {}})");
  const auto rig = sandbox.Spawn<VirtualCamera>(R"({"name": "Rig", "position": [100, 3, -10],
    "VirtualCamera": {"orthographicSize": 4}, "CameraConfiner": {"bounds": [0, -10, 40, 20]}})");
  sandbox.RunFrames();
  // The screen is half as wide as it is high, so size 4 shows 2 units to each side and x stops at
  // 40 - 2 = 38. Size 12 shows 6, hence 34 below.
  EXPECT_EQ(real->GetTransform().Position(), Vec3(38, 3, -10));

  rig->orthographicSize = 12;
  sandbox.RunFrames();
  EXPECT_EQ(real->GetTransform().Position(), Vec3(34, 0, -10)) << "a view taller than the bounds is centred";

  rig->GetComponent<CameraConfiner>()->SetEnabled(false);
  sandbox.RunFrames();
  EXPECT_EQ(real->GetTransform().Position(), Vec3(100, 3, -10));
}

}  // namespace
}  // namespace engine
