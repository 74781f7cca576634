/*
 * The small parts of the shell are tried in one prepared scene: flying rewards, pager, buttons,
 * scalers, layout helpers, rotators, animation events and drawing. Most checks let some time pass
 * and then read positions, colours or sizes from the live components. For the rewards, the
 * callbacks append letters to one string, so a single comparison proves which calls came, how
 * often and in what order. Screen layout is tested apart, in worlds of two different sizes.
 */
#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_mask.h"
#include "engine/text/fonts/font.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/events/input_module.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "shell/controls/button_optimized_anim.h"
#include "shell/controls/scroll_reset.h"
#include "shell/controls/ui_dragger.h"
#include "shell/diagnostics/check_glymx_font.h"
#include "shell/diagnostics/drawing.h"
#include "shell/layout/canvas_scaler_controller.h"
#include "shell/layout/rect_transform_extensions.h"
#include "shell/layout/ui_position_utility.h"
#include "shell/props/animation_listeners.h"
#include "shell/rewards/curved_animation.h"
#include "shell/rewards/particle_controller.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using Glimmerbark::Particles::CurvedAnimation;
using Glimmerbark::Particles::ParticleController;
using enum ParticleController::eParticleTarget;

class ShellComponents : public testing::Test {
 protected:
  ShellComponents() { game.RunFrames(); }

  // The letters gather for the whole test, so each expected string also contains what was heard
  // before.
  Callback<> Noting(char mark) {
    return {rewards, [this, mark] { heard += mark; }};
  }

  test::Sandbox game{{.scene = "ShellComponents"}};
  Ref<ParticleController> rewards = FindComponent<ParticleController>();
  std::string heard;
};

TEST_F(ShellComponents, ABunchFliesToItsCounterAndItsSpritesAreUsedAgain) {
  const auto star = Assets::Load<Sprite>("icons/star");
  rewards->SpawnBunch(3, {270, 300, 0}, star, coins, 0.1F, Noting('E'), Noting('i'), Noting('s'));
  game.Wait(0.45);
  // The launches are 0.1 seconds apart, so by now all three have started. Of the arrivals, the
  // first two give i, and the last gives E in its place.
  EXPECT_EQ(heard, "sss");
  game.Wait(0.4);
  EXPECT_EQ(heard, "sssiiE");

  // Sprites that have landed are switched off and kept for reuse, so the search must include
  // inactive ones.
  const auto sprites = FindComponents<CurvedAnimation>(Inactive::Include);
  for (const auto sprite : sprites) {
    EXPECT_LT(glm::distance(sprite->GetTransform().Position(), rewards->ParticleTargets[0]->Position()), 90);
    EXPECT_EQ(sprite->mRenderer()->sprite, star);
  }
  rewards->SpawnParticleOnLayer({}, nullptr, coins, {}, true, "Top");
  EXPECT_EQ(FindComponent<CurvedAnimation>()->GetComponent<Canvas>()->sortingLayer, SortingLayer::Top);
  game.Wait(1);
  // A reused sprite must not call the callbacks of its previous flight, and the unchanged set of
  // sprites below shows that no new one was made.
  EXPECT_EQ(heard, "sssiiE");
  EXPECT_EQ(FindComponents<CurvedAnimation>(Inactive::Include), sprites);
  EXPECT_FALSE(FindComponent<CurvedAnimation>());
}

TEST_F(ShellComponents, AFlightThatStallsIsCutShortOrIsDroppedEndsCleanly) {
  rewards->SpawnParticle({}, nullptr, coins, Noting('a'));
  // At speed zero the sprite can never arrive. The reward still comes after about 3 seconds, so
  // that whoever waits for it is not stuck.
  FindComponent<CurvedAnimation>()->speed = 0;
  game.Wait(2.9);
  EXPECT_EQ(heard, "");
  game.Wait(0.2);
  EXPECT_EQ(heard, "a");

  rewards->SpawnParticle({}, nullptr, rewards->ParticleTargets[0], Noting('b'));
  const auto sprite = FindComponent<CurvedAnimation>();
  sprite->AnimationReset.Add(rewards, [this] { heard += 'r'; });
  // An interrupted flight is reset and gives r, but its arrival callback is dropped, so no b is
  // heard.
  sprite->Interrupt();
  // No target is set up for gems.
  EXPECT_THROW(rewards->SpawnParticle({}, nullptr, gems), std::out_of_range);
  FindObject("Holder")->SetActive(false);
  rewards->SpawnParticle({}, nullptr, coins, Noting('c'));
  EXPECT_EQ(heard, "arc") << "under a hidden canvas nothing flies, but the reward must come";
  game.Wait(3.5);
  EXPECT_EQ(heard, "arc");
}

TEST_F(ShellComponents, FlightsWhoseCanvasHidesArriveAtOnceAndInOrder) {
  const Ref<SceneObject> holder = FindObject("Holder");
  rewards->SpawnBunch(3, {270, 300, 0}, nullptr, coins, 0.1F, Noting('E'), Noting('i'), Noting('s'));
  game.Wait(0.15);
  EXPECT_EQ(heard, "ss");
  holder->SetActive(false);
  // Two sprites are in the air and give i and i. The third lands within its own launch, so its E
  // is heard before its s.
  EXPECT_EQ(heard, "ssiiEs") << "those in flight land first, and the last to be launched brings the end";
  game.Wait(4);
  // Showing the canvas again must not revive anything: the string stays as it was.
  holder->SetActive(true);
  game.Wait(1);
  EXPECT_EQ(heard, "ssiiEs");
  EXPECT_FALSE(FindComponent<CurvedAnimation>()) << "no sprite stays where it stopped";

  // A sprite switched off on its own lands too.
  const auto sprites = FindComponents<CurvedAnimation>(Inactive::Include);
  rewards->SpawnParticle({}, nullptr, coins, Noting('a'));
  const auto sprite = FindComponent<CurvedAnimation>();
  game.Wait(0.1);
  sprite->GetObject().SetActive(false);
  EXPECT_EQ(heard, "ssiiEsa");
  EXPECT_EQ(FindComponents<CurvedAnimation>(Inactive::Include), sprites) << "and is used again";
}

TEST_F(ShellComponents, WorldPointsMapOntoTheCanvas) {
  const auto above = game.Spawn(R"({"name": "Above", "position": [0, 2.5]})");
  const auto canvas = rewards->GetComponent<Canvas>();
  for (const Vec3& point : {rewards->transformWorldToCanvas(above->GetTransform()),
                            UIPositionUtility::ReferencePointToWorldPointInCanvasRectangle(
                                {0, 2.5, 0}, Camera::Main(), *canvas)}) {
    // The point is 2.5 units above the middle of a screen 960 high. It lands 240 above the centre
    // at 480, which makes 96 to the unit, and both conversions must agree on it.
    EXPECT_LT(glm::distance(point, Vec3(270, 720, 0)), 0.01F);
  }
}

TEST_F(ShellComponents, AOneShotEffectDestroysItself) {
  const auto effect = game.Spawn(R"({"name": "Puff", "AutoDestroyParticle": {},
    "ParticleSystem": {"playOnEnable": false, "bursts": [{"count": 3}]}})");
  // This first check catches an effect that is destroyed before it has had time to run.
  game.RunFrames(2);
  EXPECT_TRUE(effect);
  game.Wait(6);
  EXPECT_FALSE(effect);
}

TEST_F(ShellComponents, ThePagerSnapsToPagesWithinItsBounds) {
  const auto pager = FindComponent<UIDragger>();
  const auto settled = [&] {
    game.Wait(0.3);
    return pager->DragTarget->LocalPosition().x;
  };
  // The rounds build on one another: 40 pixels are too few to turn the page, 90 turn it, another
  // 90 meet the bound at 1000, and -90 lead back to 0.
  for (const auto& [pixels, page] : {std::pair{40, 0}, {90, 1000}, {90, 1000}, {-90, 0}}) {
    game.Drag({270, 280}, {270 + pixels, 280});
    EXPECT_EQ(settled(), page) << pixels;
  }
  // The limit is also the length of a step: two swipes of 500 reach the bound at -1000, and the
  // third changes nothing.
  pager->DeltaLimit = 500;
  for (const float page : {-500, -1000, -1000}) {
    pager->FakeSwipeLeft();
    EXPECT_EQ(settled(), page);
  }
  pager->ResetContent();
  EXPECT_EQ(settled(), 0);
}

TEST_F(ShellComponents, TheLightButtonShrinksGreysAndOpensItsLink) {
  const auto button = FindComponent<ButtonOptimizedAnim>();
  const auto image = button->GetComponent<Image>();
  const Color normal = image->color;
  // Press and release are sent separately so that the shrunken state between them can be seen.
  FindComponent<InputModule>()->Press(1, {270, 480});
  game.RunFrames();
  EXPECT_EQ(button->GetTransform().LocalScale(), Vec3(0.95F, 0.95F, 1));
  FindComponent<InputModule>()->Release(1, {270, 480});
  EXPECT_EQ(game.GetHost().OpenedUrls(), std::vector<std::string>{"https://puddlewhisk.example/cats"});

  // Switched off comes first, so the second round proves that the original colour is restored and
  // not merely left alone.
  for (const bool interactable : {false, true}) {
    button->interactable = interactable;
    game.RunFrames();
    EXPECT_EQ(image->color, interactable ? normal : Color(0.78F, 0.78F, 0.78F, 0.5F));
    EXPECT_EQ(button->GetTransform().LocalScale(), Vec3(1));
  }
}

TEST_F(ShellComponents, AScrollViewIsHeldForAMoment) {
  const auto list = FindComponent<ScrollView>();
  const auto staysAt = [&](float position) {
    list->SetVerticalNormalizedPosition(position);
    game.Wait(0.5);
    return list->VerticalNormalizedPosition();
  };
  // The view is still being held at 0 here, so the position just set is overwritten. By the second
  // call the hold has run out and the value stays, until ForceReset starts a new one.
  EXPECT_NEAR(staysAt(1), 0, 1e-3);
  EXPECT_NEAR(staysAt(1), 1, 1e-3);
  FindComponent<ScrollReset>()->ForceReset();
  EXPECT_NEAR(staysAt(1), 0, 1e-3);
}

TEST_F(ShellComponents, TheScalersMatchFollowsTheAspect) {
  const auto controller = game.Spawn<Misc::CanvasScalerController>(R"({"template": "parts/canvas",
    "CanvasScalerController": {"canvasScaler": "#", "deviceOrientation": "Portrait"}})");
  float& match = controller->canvasScaler->matchWidthOrHeight;
  game.RunFrames();
  EXPECT_NEAR(match, 0.375, 1e-4);
  match = 1;
  game.RunFrames();
  EXPECT_EQ(match, 1) << "it is written only on a change";

  // Setting the aspect by hand and calling the method directly avoids having to resize the screen.
  // The middle result, 0.475, is halfway between the outer two, 0.15 and 0.8.
  controller->deviceOrientation = DeviceOrientation::Landscape;
  for (const auto& [aspect, expected] : {std::pair{1.0F, 0.15F}, {1.7F, 0.475F}, {3.0F, 0.8F}}) {
    controller->currentAspect = aspect;
    controller->ScaleCanvas();
    EXPECT_NEAR(match, expected, 1e-4);
  }
}

class Orientation : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Landscape, Orientation, testing::Bool());

TEST_P(Orientation, ChoosesTheLayout) {
  const bool wide = GetParam();
  // The other case is 1080 by 1080: a square screen counts as portrait.
  test::Sandbox game({.size = {wide ? 1920 : 1080, 1080}});
  game.Spawn(R"({"name": "Page", "rect": {"size": [800, 600]}, "children": [
    {"name": "Wide", "rect": {"size": [30, 10]}}, {"name": "Tall", "rect": {"size": [10, 30]}},
    {"name": "Set", "SetRectTransformDepedingScreenOrientation": {"setLandscape": "#Wide", "setPortraitscape": "#Tall"}},
    {"name": "Moved", "ChangeTransformDependingScreenOrientation": {"scaleLandscape": 2, "positionPortrait": [5, 0, 0]}},
    {"name": "Row", "rect": {"size": [1, 1]}, "children": [
      {"name": "Cell", "LayoutElement": {}, "AutoHeight": {"layoutElementComponent": "#"}, "children": [
        {"name": "Grid", "GridLayoutGroup": {"spacing": [10, 20], "padding": {"left": 5}}, "Calcule": {"Grid": "#"}}]}]}]})");
  game.RunFrames();
  EXPECT_EQ(FindObject("Set")->GetComponent<RectTransform>()->SizeDelta(),
            wide ? Vec2(30, 10) : Vec2(10, 30));
  // What the object does not specify keeps its neutral value: scale 1 in portrait and position 0
  // in landscape.
  EXPECT_EQ(FindObject("Moved")->GetTransform().LocalScale(), Vec3(wide ? 2 : 1));
  EXPECT_EQ(FindObject("Moved")->GetTransform().LocalPosition().x, wide ? 0 : 5);
  // The height is that of the page, 600, not that of the row in between, which is 1.
  EXPECT_EQ(FindComponent<LayoutElement>()->preferredHeight, 600);
  // A cell is its share of the page less spacing and padding. Landscape has two columns and one
  // row: 800 / 2 - 10 - 5 = 385 and 600 - 20 = 580. Portrait has one column and two rows: 800 - 10
  // - 5 = 785 and 600 / 2 - 20 = 280.
  EXPECT_EQ(FindComponent<GridLayoutGroup>()->cellSize, wide ? Vec2(385, 580) : Vec2(785, 280));
}

TEST_F(ShellComponents, PresetsPlaceAnchorsAndPivots) {
  auto& rect = *SceneObject::CreateRect("Box")->GetComponent<RectTransform>();
  // The four numbers are the lower anchor followed by the upper one, so the stretch runs from (0,
  // 0) to (1, 0), the whole bottom edge.
  for (const auto& [preset, anchors] : {std::pair{AnchorPresets::TopRight, Vec4(1, 1, 1, 1)},
                                        {AnchorPresets::BottonCenter, Vec4(0.5, 0, 0.5, 0)},
                                        {AnchorPresets::BottomStretch, Vec4(0, 0, 1, 0)}}) {
    RectTransformExtensions::SetAnchor(rect, preset, 3, 4);
    EXPECT_EQ(Vec4(rect.AnchorMin(), rect.AnchorMax()), anchors);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(3, 4));
  }
  RectTransformExtensions::SetPivot(rect, PivotPresets::MiddleLeft);
  EXPECT_EQ(rect.Pivot(), Vec2(0, 0.5));
}

TEST_F(ShellComponents, OnlyTheUiRotatorTurnsWhileTimeStandsStill) {
  const auto ui = game.Spawn(R"({"name": "A", "VantorRotateUIObject": {"speed": 20}})");
  const auto sprite = game.Spawn(R"({"name": "B", "SpriteRotator": {"counterClockwise": false}})");
  const auto coin = game.Spawn(R"({"name": "C", "Rotate": {}})");
  game.Wait(0.5);
  Time::SetTimeScale(0);
  game.Wait(0.5);
  // The first rotator turns for the full second at 20 degrees per second. The others stop after
  // half of it: 45 degrees clockwise reads as 360 - 45 = 315, and the coin has reached 50.
  EXPECT_NEAR(ui->GetTransform().EulerAngles().z, 20, 0.1);
  EXPECT_NEAR(sprite->GetTransform().EulerAngles().z, 315, 0.1);
  EXPECT_NEAR(coin->GetTransform().EulerAngles().y, 50, 0.1);
}

TEST_F(ShellComponents, AnimationEventsAndTheBackKeySwitchObjects) {
  const auto handler = game.Spawn<AnimationEventHandler>(R"({"name": "Show",
    "Animator": {"machine": {"layers": {"Base": {"states": {"play": {
      "events": [[0.1, "AnimationEventHandler.OnAnimationEventByName", "Done"]]}}}}}},
    "AnimationEventHandler": {"eventNames": [{"eventName": "Done", "eventCall": "AnimationEnd.AnimationHasEnded"}]},
    "AnimationEnd": {"turnOnOnEnd": ["#Note", "#Both"], "turnOffOnEnd": ["#Both"]},
    "HideShowGO": {"goToHideOnEscape": "#Note"},
    "children": [{"name": "Note", "active": false}, {"name": "Both"}]})");
  game.Wait(0.2);
  EXPECT_TRUE(FindObject("Note"));
  // This object is in both lists and ends up switched off, so the turning off has the last word.
  EXPECT_FALSE(FindObject("Both"));
  game.Key(Key::Escape);
  EXPECT_FALSE(FindObject("Note"));
  EXPECT_THROW(handler->OnAnimationEventByName("Unknown"), std::out_of_range);

  const auto twice = game.Spawn<AnimationEventHandler>(
      R"({"name": "Twice", "AnimationEventHandler": {"eventNames": [{"eventName": "A"}, {"eventName": "A"}]}})");
  // A repeated name is rejected when the table is built, not when an event is looked up.
  EXPECT_THROW(twice->DictionaryEventNames(), std::invalid_argument);
}

TEST_F(ShellComponents, TheFontReportListsEachMissingCharacterOnce) {
  // The missing character that occurs twice is reported once, in the order of first appearance;
  // the two the font has are left out.
  EXPECT_EQ(CheckGlymxFont::FindMissingChars("猫añ猫犬", *Assets::Load<Font>("Fonts/Quicksand")), U"猫犬");
  game.log.TakeInfos();
  game.Spawn(R"({"name": "Report", "CheckGlymxFont": {"fontORG": "Fonts/Quicksand"}})");
  game.RunFrames();
  EXPECT_EQ(game.log.TakeInfos().size(), 7U);
}

TEST_F(ShellComponents, LinesAndAuthoredShapesAreDrawnWhereTheyBelong) {
  // The canvas is hidden to keep it out of the sampled picture.
  FindObject("Holder")->SetActive(false);
  const auto mask =
      game.Spawn<SpriteMask>(R"({"name": "Wedge", "SpriteRenderer": {"color": "#0000ff"}, "SpriteMask": {},
    "OverrideSpriteGeometry": {"vertices": [[0, 0], [1, 0], [0, 1]], "triangles": [0, 1, 2]}})");
  Gui::pass.Add(rewards, [] { Drawing::DrawLine(Vec2(100, 200), Vec2(200, 100), Color{1, 0, 0}, 8); });
  game.RunFrames();
  const Bitmap picture = GetSystem<RenderSystem>().CaptureScreen({0, 0, 540, 960});
  const Color32 backdrop = picture.At(5, 5);
  // (150, 150) is the midpoint of the line; the next point lies well away from it.
  EXPECT_EQ(picture.At(150, 150), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(picture.At(150, 250), backdrop);
  // This point and the next but one lie 20 to either side of the screen's middle, (270, 480), on
  // opposite corners. A full square there would colour both, while the triangle colours one.
  EXPECT_EQ(picture.At(250, 500), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(picture.At(290, 460), backdrop);
  // The mask was given no sprite of its own, so the authored shape must have been handed to it
  // too.
  EXPECT_TRUE(mask->sprite);
}

}  // namespace
