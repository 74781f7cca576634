/*
 * Plays short rows of tiles on the puzzle rig and checks how the cook, the oven, the helper and
 * the tray respond. The responses are read from outside, as names of animator states and paths of
 * sprites. Equal letters are equal tiles: three of them clear, and seven tiles left in the tray
 * lose the level. Several reactions have a wait of their own, so the pauses between taps are part
 * of what is tested.
 */
#include "../puzzle/puzzle_rig.h"
#include "engine/animation/machines/animator.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "meta/scenery/avatar_emotion_controller.h"
#include "meta/scenery/cat_animator_controller.h"
#include "meta/scenery/kitchen_controller.h"
#include "meta/scenery/oven_controller.h"
#include "meta/scenery/ziri_animation_controller.h"

namespace {

using namespace testing;
using engine::Animator;
using engine::FindComponent;

class Scenery : public Test {
 protected:
  static std::string StateOf(const char* object, const char* layer) {
    const auto animator = engine::FindObject(object)->GetComponent<Animator>();
    return std::string(animator->CurrentState(animator->LayerIndex(layer)).name);
  }

  // A missing object gives an empty string, which is how the tests see that no bubble is up. An
  // object that is found must have a renderer with a sprite.
  static std::string Picture(const char* path) {
    const auto object = engine::FindObject(path);
    return object ? object->GetComponent<engine::SpriteRenderer>()->sprite->Path() : "";
  }

  static std::string Eyes() { return Picture("Cook/Head/Eyes"); }
  static std::string Bubble() { return Picture("Cook/Bubble"); }

  test::PuzzleRig game_;
};

TEST_F(Scenery, TheCookWorriesRejoicesAndGrievesWithOneBubbleAtATime) {
  game_.LayRow("AABCDEAFGH");
  // These five taps leave A, A, B, C and D in the tray, which doesn't worry the cook yet; the E
  // that follows is the sixth tile and does.
  game_.TapRow({0, 1, 2, 3, 4});
  EXPECT_EQ(Bubble(), "");
  game_.TapRow({5});
  EXPECT_EQ(Eyes(), "cats/face/eyes_worried");
  EXPECT_EQ(Bubble(), "cats/bubble_oops");
  // The third A clears its triple and leaves B, C, D and E. The eyes change at once, but the
  // bubble already up is not replaced.
  game_.TapRow({6}, 0.6);
  EXPECT_EQ(Eyes(), "cats/face/eyes_happy");
  EXPECT_EQ(Bubble(), "cats/bubble_oops");
  game_.RunSeconds(2);
  // The cook may be caught in the middle of a blink, so both pictures are right.
  EXPECT_THAT(Eyes(), AnyOf("cats/face/eyes_open", "cats/face/eyes_closed"));
  EXPECT_EQ(Bubble(), "");
  // F, G and H join the four tiles left and fill all seven places.
  game_.TapRow({7, 8, 9});
  EXPECT_EQ(Eyes(), "cats/face/eyes_sad");
}

TEST_F(Scenery, TheRecipeFollowsTheBoardAndStartsAgainWithTheNextLevel) {
  // One step of the recipe can be in either of two states when the test looks, so both are
  // accepted.
  const auto batter = AnyOf("char_action_Cooking_Body_phase_1_1", "Beat");
  game_.LayRow("AAABBBCCCDDD");
  game_.TapRow({0, 1, 2}, 0.6);
  EXPECT_THAT(StateOf("Cook", "BodyLayer"), batter);
  game_.TapRow({3, 4, 5}, 0.6);
  EXPECT_THAT(StateOf("Cook", "BodyLayer"), AnyOf("Roll", "Knead"));
  game_.TapRow({6, 7, 8, 9, 10, 11}, 0.6);
  EXPECT_EQ(StateOf("Cook", "BodyLayer"), "Pipe");
  // The next level must bring back the first step without any triple made in it.
  game_.TapButton("NextButton");
  game_.RunSeconds(1);
  EXPECT_THAT(StateOf("Cook", "BodyLayer"), batter);
}

TEST_F(Scenery, TheOvenRestsBetweenDishesAndHidingTheKitchenEndsBothWaits) {
  game_.LayRow("AAABBBCCCDDD");
  game_.TapRow({0, 1, 2}, 0.6);
  EXPECT_EQ(StateOf("Oven", "Base"), "serve");
  game_.RunSeconds(2);
  game_.TapRow({3, 4, 5}, 0.6);
  EXPECT_EQ(StateOf("Oven", "Base"), "bake");

  // Both waits must be running here, or the checks after hiding the kitchen would pass without
  // showing that it ended them.
  ASSERT_TRUE(FindComponent<OvenController>()->IsOnCooldown());
  ASSERT_TRUE(FindComponent<AvatarEmotionController>()->IsOnCooldown());
  KitchenController::instance->HideKitchen();
  KitchenController::instance->ShowKitchen();
  EXPECT_EQ(Bubble(), "");
  game_.TapRow({6, 7, 8}, 0.5);
  EXPECT_EQ(StateOf("Oven", "Base"), "serve");
  EXPECT_EQ(Bubble(), "cats/bubble_happy");
}

TEST_F(Scenery, TheHelperNeverRepeatsAnAnticAndHoldsStillOnceTheLevelIsLost) {
  std::vector<std::string> states;
  // Looks every half second for 40 seconds and notes a state only when it differs from the one
  // before.
  for (int step = 0; step < 80; ++step, game_.RunSeconds(0.5)) {
    const std::string state = StateOf("Helper", "Antics");
    if (states.empty() || states.back() != state) states.push_back(state);
  }
  // With the rests taken out, an antic repeated after a rest stands next to itself: "a, rest, a"
  // becomes "a, a", which adjacent_find detects.
  std::erase(states, "rest");
  EXPECT_GE(states.size(), 6);
  EXPECT_EQ(std::ranges::adjacent_find(states), states.end());

  const auto animator = FindComponent<CatAnimatorController>()->animator;
  game_.LayRow("ABCDEFG");
  game_.TapRow({0, 1, 2, 3, 4, 5, 6});
  EXPECT_FALSE(animator->IsPlaying());
  game_.TapButton("PlayAgainButton");
  game_.RunSeconds(1);
  EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(Scenery, AnAvatarListsUnmappedClipsAndWarnsOfWhatItLacks) {
  EXPECT_THAT(FindComponent<AvatarEmotionController>()->GetAnimationAliases(),
              IsSupersetOf({"Happy (HeadLayer)", "Roll (BodyLayer)"}));
  // Clears earlier warnings, so that the exact list below holds those of the three calls alone.
  game_.log.TakeWarnings();
  AvatarEmotionController::PlayAnimation("avatar1", "Roll", AnimationLayerType::BodyLayer);
  // This alias is listed for the head layer, so asking for it on the body layer warns and leaves
  // the body in its earlier state.
  AvatarEmotionController::PlayAnimation("avatar1", "Happy", AnimationLayerType::BodyLayer);
  AvatarEmotionController::PlayAnimation("nobody", "Happy", AnimationLayerType::HeadLayer);
  EXPECT_EQ(StateOf("Cook", "BodyLayer"), "Roll");
  EXPECT_THAT(game_.log.TakeWarnings(),
              ElementsAre("No se encontró la animación con alias 'Happy' para la capa BodyLayer en avatar1",
                          "No se encontró el avatar con ID 'nobody'"));
}

TEST_F(Scenery, TheTrayStopsPulsingAfterARevive) {
  const auto tray = engine::FindObject("Tray")->GetComponent<engine::SpriteRenderer>();
  game_.LayRow("ABCDEFG");
  game_.TapRow({0, 1, 2, 3, 4, 5, 6});
  // While the tray pulses its colour is off white; after the revive it must be plain white again,
  // not stuck at a shade in between.
  EXPECT_NE(tray->color, engine::Color::White());
  game_.TapButton("ContinueButton");
  game_.TapButton("Collect");
  game_.RunSeconds(1);
  EXPECT_EQ(tray->color, engine::Color::White());
}

}  // namespace
