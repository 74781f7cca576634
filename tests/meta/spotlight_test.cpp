/*
 * Puts a spotlight over one of two buttons and follows it from opening to fading out, checking the
 * shade, the pointing hand and which button can be pressed.
 */
#include "engine/prelude.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "meta/tutorials/unmask_ui_controller.h"
#include "support/sandbox.h"

namespace {

TEST(TutorialSpotlight, FollowsItsButtonAndLocksTheOthersUntilItHasFaded) {
  test::Sandbox game;
  game.Spawn(R"({"template": "parts/event_system"})");
  const auto spotlight = game.Spawn<UnmaskUIController>(R"({"children": [
    {"name": "Menu", "template": "parts/canvas", "children": [
      {"name": "Wanted", "template": "parts/icon_button", "rect": {"position": [-300, 500]}},
      {"name": "Other", "template": "parts/icon_button"}]},
    {"template": "parts/canvas", "Canvas": {"sortingOrder": 1}, "children": [
      {"template": "tutorials/spotlight", "UIElementAligner": {"source": "#Wanted", "sourceCanvas": "#Menu", "targetCanvas": "#*"},
       "TutorialInputBlocker": {"allowedButton": "#Wanted", "_WindowsToBlock": ["#Menu"]}}]}]})");
  const auto other = engine::FindObject("Other")->GetComponent<engine::Button>();

  // Closing a spotlight that was not opened yet must not spoil the opening that follows.
  spotlight->Disable();
  spotlight->InitUnmask();
  game.RunSeconds(0.25);
  // A second call while it is up must not darken the screen further: the alpha stays near 0.45.
  spotlight->InitUnmask();
  EXPECT_NEAR(spotlight->Screen->color.a, 0.45, 0.02);
  EXPECT_TRUE(spotlight->HandTutorial->GetObject().ActiveSelf());
  EXPECT_FALSE(other->interactable);

  // The hole has to follow the button to its new place, or the button would drop out of the list
  // of those that can be tapped.
  engine::FindObject("Wanted")->GetComponent<engine::RectTransform>()->SetAnchoredPosition({200, -400});
  game.RunFrames(2);
  EXPECT_THAT(game.Look().buttons, testing::ElementsAre(testing::Field(&drive::ButtonView::name, "Wanted")));

  spotlight->Disable();
  // A moment into the fade the hand is gone but the other button is still locked; it is released
  // once the fade has ended.
  game.RunSeconds(0.1);
  EXPECT_FALSE(spotlight->HandTutorial->GetObject().ActiveSelf());
  EXPECT_FALSE(other->interactable);
  game.RunSeconds(0.3);
  EXPECT_TRUE(other->interactable);
  EXPECT_EQ(game.Look().buttons.size(), 2);
}

}  // namespace
