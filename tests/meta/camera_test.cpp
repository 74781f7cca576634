/*
 * Drives the world camera with scripted moves, zooms and finger drags on a small rig, and checks
 * where it ends up. Expected positions follow from the scale: a drag of 100 pixels is 2 world
 * units, and the camera goes against the finger. The last test builds its own tall screen and
 * checks the sizes and anchors that depend on its shape.
 */
#include "engine/render/cameras/camera.h"

#include "engine/prelude.h"
#include "engine/render/cameras/virtual_camera.h"
#include "meta/camera/camera_controller.h"
#include "meta/camera/camera_drag_controller.h"
#include "meta/camera/main_camera_scaler.h"
#include "meta/camera/view_anchors.h"
#include "support/sandbox.h"

namespace {

using engine::Ease;
using engine::Vec2;

// Compares x and y only; the depth of a camera position is dropped.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01F; }

/// The shipped rig: 50 pixels to a world unit, and a view of 10.8 by 19.2.
class WorldCamera : public testing::Test {
 protected:
  WorldCamera() {
    game.RunFrames();
    camera = CameraController::instance;
    camera->EnableCameraControl(true);
  }

  engine::Vec3 Seen() const { return camera->MainCamera()->GetTransform().Position(); }
  // The callback keeps a reference to `calls`, so the counter must outlive the move it is given
  // to.
  engine::Callback<> Count(int& calls) const {
    return {camera, [&calls] { ++calls; }};
  }

  test::Sandbox game{{.files = {{"scenes/Rig.json", R"({"objects": [
    {"template": "managers/pools"}, {"template": "managers/progress"}, {"template": "world/camera"}]})"}},
                      .scene = "Rig"}};
  // Declared after `game`, so that it is released before the sandbox goes.
  engine::Ref<CameraController> camera;
};

TEST_F(WorldCamera, TakesLongerForFartherMovesAndKeepsTheFingerOff) {
  int dropped = 0;
  int arrived = 0;
  // No frame runs between these calls, so each distance counts from the origin: 1 unit takes the
  // shortest time, 10 units the longest, and 3.5 units 1.25 seconds, halfway between. A move that
  // is replaced never calls back.
  EXPECT_FLOAT_EQ(camera->MoveToTarget({1, 0}, 0.5F, 2, Ease::Linear, Count(dropped)), 0.5F);
  EXPECT_FLOAT_EQ(camera->MoveToTarget({3.5F, 0}, 0.5F, 2, Ease::Linear, Count(dropped)), 1.25F);
  EXPECT_FLOAT_EQ(camera->MoveToTarget({10, 0}, 0.5F, 2, Ease::Linear, Count(arrived)), 2);
  game.Drag({100, 400}, {100, 500});
  game.RunSeconds(2);
  EXPECT_THAT(Seen(), IsAt(10, 0));
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(arrived, 1);

  // The camera is already there, so the callback comes at once, before any frame runs.
  camera->MoveToTarget({10, 0}, 0.5F, 2, Ease::Linear, Count(arrived));
  EXPECT_EQ(arrived, 2);
  game.Drag({100, 400}, {200, 400});
  game.RunFrames(2);
  EXPECT_THAT(Seen(), IsAt(8, 0));
}

TEST_F(WorldCamera, FocusesJustFarEnough) {
  const struct {
    Vec2 target;
    bool centerX;
    Vec2 seen;
  } cases[] = {
      {{2, 2}, false, {0, 0}},
      {{2, 2}, true, {2, 0}},
      {{8, 10}, false, {3.6F, 1.4F}},
      {{-6, -6.68F}, false, {-1.6F, -0.06F * 19.2F}},  // Padded, it reaches down to a tenth of the screen.
  };
  // The view reaches 5.4 units sideways and 9.6 up from its centre, and the target gets a margin
  // of 1. For {8, 10} that gives 8 + 1 - 5.4 = 3.6 and 10 + 1 - 9.6 = 1.4. Each case starts from
  // the origin again, thanks to the reset.
  for (const auto& [target, centerX, seen] : cases) {
    camera->ResetCameraForGameplay();
    game.RunFrames();
    camera->FocusIfNotVisible({target, 0}, 0.1F, 0.1F, 1, 1, 1, 1, centerX, false);
    game.RunSeconds(0.2);
    EXPECT_THAT(Seen(), IsAt(seen.x, seen.y));
  }
}

TEST_F(WorldCamera, PlaysASequenceInTurn) {
  camera->PlaySequence({{.Type = CameraActionType::Zoom, .ZoomTarget = 6, .ActionTime = 1},
                        {.Type = CameraActionType::Move, .Position = {9, 1}, .ActionTime = 1}});
  // Halfway through the zoom the move has not begun, and the wheel has no say in the final size.
  game.RunSeconds(0.5);
  game.Wheel(3);
  EXPECT_THAT(Seen(), IsAt(0, 0));
  game.RunSeconds(2);
  EXPECT_THAT(Seen(), IsAt(9, 1));
  EXPECT_FLOAT_EQ(camera->MainCamera()->orthographicSize, 6);
  // The sequence changes the size of the lens but not the zoom that the controller remembers.
  EXPECT_FLOAT_EQ(camera->CameraZoom(), 9.6F);
}

TEST_F(WorldCamera, StandsStillForALevelWhateverWasUnderWay) {
  game.Wheel(3);
  camera->MoveToTarget({10, 0}, 1, 1, Ease::Linear);
  camera->ZoomCamera(6, 1, Ease::Linear);
  game.RunSeconds(0.5);
  // The reset has to end the wheel zoom, the move and the other zoom together, and to refuse the
  // drag that follows.
  camera->ResetCameraForGameplay();
  game.Drag({100, 400}, {300, 400}, 1);
  EXPECT_THAT(Seen(), IsAt(0, 0));

  camera->EnableCameraControl(true);
  game.Drag({200, 400}, {100, 400});
  game.RunFrames(2);
  EXPECT_THAT(Seen(), IsAt(2, 0));
  EXPECT_FLOAT_EQ(camera->MainCamera()->orthographicSize, 9.6F);
}

TEST_F(WorldCamera, CatchesUpWithDampingAndGlidesOnWithInertia) {
  const auto drag = engine::FindComponent<CameraDragController>();
  drag->SetDamping(5);
  game.Drag({300, 400}, {200, 400}, 0.1);
  EXPECT_LT(Seen().x, 1);
  game.RunSeconds(3);
  EXPECT_THAT(Seen(), IsAt(2, 0));

  // Without inertia this second drag would end at 4.
  drag->SetInertia(0.5F);
  game.Drag({300, 400}, {200, 400}, 0.1);
  game.RunSeconds(4);
  EXPECT_GT(Seen().x, 5);

  drag->SetInertia(0);
  drag->SetDefaultPosition({1, 1, -10});
  // Despite its name, this brings the position back to the default one.
  drag->ResetRotation();
  game.RunSeconds(3);
  EXPECT_THAT(Seen(), IsAt(1, 1));
}

TEST(CameraFit, SizesACameraForATallScreenAndAnchorsToIt) {
  test::Sandbox game({.size = {540, 1170}});
  const auto scaler =
      game.Spawn<MainCameraScaler>(R"({"name": "Eye", "Camera": {}, "MainCameraScaler": {"myCamera": "#"},
    "children": [
      {"name": "Pin", "position": [7, 0], "AnchorTransform": {
        "_camera": "#Eye", "targetViewportPoint": [0, 1], "offset": [0, -1], "setVerticalPosition": true}},
      {"name": "Far", "position": [100, 0], "Camera": {"orthographicSize": 10}},
      {"name": "Twin", "TranslateCameraPosition": {"fromTransformReference": "#Pin", "fromCamera": "#Eye", "toCamera": "#Far"}}]})");
  game.RunFrames();
  // The top edge is at 5, and the offset of -1 makes it 4; x stays at 7. Far shows twice the
  // height, so Twin lies at twice Pin's distance from its camera: 100 + 14 and 8.
  EXPECT_THAT(engine::FindObject("Pin")->GetTransform().Position(), IsAt(7, 4));
  EXPECT_THAT(engine::FindObject("Twin")->GetTransform().Position(), IsAt(114, 8));

  using enum MainCameraScaler::ScaleType;
  scaler->IsEnabled = true;
  // Width gives 5 * 1170 / 960 = 6.09, Height keeps 5, and Middle is about their mean. On a screen
  // this tall, AspectRatioDepending agrees with Width.
  for (const auto& [type, size] :
       {std::pair{Width, 6.09}, {Height, 5}, {Middle, 5.545}, {AspectRatioDepending, 6.09}}) {
    scaler->type = type;
    scaler->UpdateScale();
    EXPECT_NEAR(scaler->myCamera->orthographicSize, size, 0.01);
  }
}

}  // namespace
