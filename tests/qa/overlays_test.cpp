/*
 * Drives the testers' overlays in a sandbox and checks what they show: the frame rate line, the
 * clock with its offset and the touch marker. Each test spawns an overlay from a template,
 * triggers it by an event or a direct call, and reads the visible texts or the component's own
 * state.
 */
#include <gmock/gmock.h>

#include "engine/text/label.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_line.h"
#include "monetization/codes/password_controller.h"
#include "qa/overlays/time_debug.h"
#include "qa/overlays/touch_point.h"
#include "support/sandbox.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

TEST(Overlays, TheFrameRateShowsOnlyWhileItIsSwitchedOn) {
  test::Sandbox game;
  game.Spawn(R"({"template": "qa/canvas"})");
  game.RunFrames();
  EXPECT_THAT(game.Look().texts, IsEmpty());
  EXPECT_THAT(game.Look().buttons, IsEmpty());
  PasswordController::OnToggleTouchOverlay.Invoke(true);
  game.RunSeconds(1.1);
  EXPECT_THAT(game.Look().texts, ElementsAre("540 x 960 @ 60Hz 60.0 FPS"));
  // The same argument, true, now hides the text: the event flips the overlay, and its value is not
  // the wanted state.
  PasswordController::OnToggleTouchOverlay.Invoke(true);
  EXPECT_THAT(game.Look().texts, IsEmpty());
}

TEST(Overlays, TheClockShowsItsOffset) {
  test::Sandbox game;
  const auto clock = game.Spawn<TimeDebug>(R"({"template": "qa/canvas"})");
  clock->checkTimer->SetIsOn(true);
  // The order matters: 26 hours show as 1 day and 2 hours, and the last two inputs, one no number
  // and one too large, must leave the -3 of the case before them in place.
  const std::pair<std::string, std::string> cases[] = {{"26", "2026/12/21 12:00:00 (+1.02:00:00)"},
                                                       {"24", " (1.00:00:00)"},
                                                       {"-3", " (-03:00:00)"},
                                                       {"soon", " (-03:00:00)"},
                                                       {"99999999", " (-03:00:00)"}};
  for (const auto& [hours, shown] : cases) {
    clock->OverwritenHours->SetText(hours);
    clock->OverwriteHours();
    game.RunFrames(2);
    EXPECT_THAT(game.Look().texts, ElementsAre(EndsWith(shown)));
  }
}

TEST(Overlays, AMarkerFollowsATouchAndFades) {
  test::Sandbox game;
  const auto marker =
      game.Spawn<TouchPoint>(R"({"template": "parts/canvas", "children": [{"template": "qa/touch_point"}]})");
  marker->SetPoint(540, 960, 640.5F, 900, false);
  // Positions count from the centre: 640.5 - 540 = 100.5 and 900 - 960 = -60. The first two points
  // span the horizontal line, the last two the vertical one.
  EXPECT_THAT(marker->Line->points,
              ElementsAre(Vec2(540, -60), Vec2(-540, -60), Vec2(100.5F, 960), Vec2(100.5F, -960)));
  EXPECT_THAT(game.Look().texts, ElementsAre("100.5 X -60"));
  game.RunFrames();
  marker->Desapair();
  game.RunFrames(4);
  EXPECT_NEAR(marker->CanvasG->alpha, 0.5, 0.01);
  // A new point in the middle of the fade has to cancel it, or the alpha would not be back at 1
  // ten frames later.
  marker->SetPoint(540, 960, 0, 0, true);
  game.RunFrames(10);
  EXPECT_EQ(marker->CanvasG->alpha, 1);
  EXPECT_FALSE(marker->Line->Enabled());
}

}  // namespace
