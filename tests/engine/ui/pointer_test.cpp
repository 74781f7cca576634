/*
 * Posts finger gestures at display pixels and checks who receives them: buttons through the
 * recorded clicks, other objects through event triggers that log into a shared list. The same
 * scenes are also put to the screen reader, whose reachable buttons must agree with what a real
 * tap presses. Later tests cover presses that are cancelled or destroy their own target, and the
 * holds of TapGuard, which depend on draw order and on unscaled time. Both logs grow until they
 * are emptied, so a test that compares in stages either takes them out with std::exchange or
 * expects the whole history.
 */
#include <gmock/gmock.h>

#include "engine/render/cameras/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/events/input_module.h"
#include "engine/ui/events/tap_guard.h"
#include "engine/ui/screen_reader.h"
#include "engine/ui/ui_sandbox.h"
#include "support/clicks.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum FingerAction;

// The canvas of 1080x1920 units has two units to a pixel, so its middle is at pixel (270, 480),
// where an object without a position of its own lies.
constexpr Vec2 kMiddle{270, 480};

struct Pointers : testing::Test, test::UiSandbox {
  // Adds one more EventTrigger to the named object and logs the name of each event type as it
  // arrives, so `heard` holds the order across all the objects listened to. The object must exist
  // already, or Get throws.
  void Listen(std::string_view name, std::initializer_list<PointerEventType> types) {
    const auto trigger = Get(name).GetObject().AddComponent<EventTrigger>();
    for (const auto type : types) {
      trigger->Add(type, {trigger, [this, type] { heard.push_back(EnumName(type)); }});
    }
  }

  static std::vector<std::string> Reachable() {
    std::vector<std::string> names;
    for (const auto& button : ReachableButtons()) names.push_back(button.object->Name());
    return names;
  }

  test::Clicks clicks{*this};
  std::vector<std::string> heard;
};

TEST_F(Pointers, ATapReachesAButtonUnlessSomethingStopsIt) {
  // The flag says whether the tap gets through to Play. Transparency does not let a tap through,
  // while a disabled, inactive, zero-sized or masked graphic does. The geometric cases are
  // measured from the middle: the mask at 400 clips its huge child to 375..425; the image at 40
  // spans 15..65, and 20 of padding stretches it to -5, over the middle; the bar at 200, turned by
  // 90 degrees, lies across -100..500.
  const std::pair<const char*, bool> covers[] = {
      {R"("Image": {"color": "#00000000"})", false},
      {R"("Graphic": {})", false},
      {R"("Image": {"raycastTarget": false})", true},
      {R"("Image": {"enabled": false})", true},
      {R"("Image": {}, "active": false)", true},
      {R"("Image": {}, "scale": 0)", true},
      {R"("Image": {}, "CanvasGroup": {"alpha": 0})", false},
      {R"("CanvasGroup": {"blocksRaycasts": false}, "children": [{"Image": {}}])", true},
      {R"("CanvasGroup": {"blocksRaycasts": false},
          "children": [{"Image": {}, "CanvasGroup": {"ignoreParentGroups": true}}])",
       false},
      {R"("CanvasGroup": {"interactable": false}, "children": [{"template": "parts/button"}])", false},
      {R"("Image": {}, "Button": {"interactable": false})", false},
      {R"("Canvas": {"enabled": false}, "children": [{"Image": {}, "Canvas": {"overrideSorting": true}}])",
       true},
      {R"("Canvas": {}, "GraphicRaycaster": {"enabled": false}, "children": [{"Image": {}}])", true},
      {R"("Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": -1})", true},
      {R"("rect": {"position": [400, 0], "size": [50, 50]}, "RectMask": {},
          "children": [{"rect": {"size": [2000, 2000]}, "Image": {}}])",
       true},
      {R"("rect": {"position": [40, 0], "size": [50, 50]}, "Image": {"raycastPadding": 20})", false},
      {R"("rect": {"position": [200, 0], "size": [20, 600]}, "rotation": 90, "Image": {})", false},
      {R"("template": "parts/spotlight")", true},
      {R"("template": "parts/spotlight", "overrides": {"Hole": {"rect": {"position": [120, 120]}}})", false},
  };
  Spawn(R"({"template": "parts/event_system"})");
  for (const auto& [cover, reaches] : covers) {
    SCOPED_TRACE(cover);
    // The cover comes after Play among the children and so is drawn over it. Each entry holds only
    // an object's members; the tripled braces put the literal pair around them.
    const auto canvas = Spawn(fmt::format(
        R"({{"template": "parts/canvas", "children": [{{"name": "Play", "template": "parts/button"}}, {{{}}}]}})",
        cover));
    const auto expected = reaches ? std::vector<std::string>{"Play"} : std::vector<std::string>{};
    EXPECT_EQ(Reachable(), expected);
    Tap(kMiddle);
    // Taking the names out leaves the list empty for the next cover.
    EXPECT_EQ(std::exchange(clicks.names, {}), expected);
    // Must go at once: a canvas left over would still lie under the next one and offer a second
    // Play.
    DestroyImmediate(canvas);
  }
}

TEST_F(Pointers, CanvasesOfEveryModeAreHitFromTheFront) {
  // The camera looks straight at the world canvas, which shares its x and y, so that canvas is
  // behind the middle of the screen in both projections.
  const auto camera = Spawn<Camera>(R"({"tag": "MainCamera", "position": [3, 2, -10], "Camera": {}})");
  Show(R"({"name": "Overlay", "rect": {"size": [100, 100]}, "Image": {}})");
  Spawn(R"({"template": "parts/canvas", "Canvas": {"renderMode": "Camera"}, "children": [
    {"name": "Near", "rect": {"size": [100, 100]}, "Image": {}},
    {"name": "Corner", "template": "parts/icon_button", "rect": {"anchor": "top-right", "position": [-100, -100]}}]})");
  Spawn(
      R"({"name": "Far", "rect": {"position": [3, 2], "size": [2, 2]}, "Canvas": {"renderMode": "World"}, "Image": {}})");
  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    RunFrames();
    std::vector<std::string> names;
    for (const auto& hit : EventSystem::RaycastAll(kMiddle)) names.push_back(hit.object->Name());
    EXPECT_THAT(names, ElementsAre("Overlay", "Near", "Far"));
    // The button is 100 units in from the top right corner, at (980, 100) from the top left, which
    // is pixel (490, 50).
    EXPECT_LT(glm::distance(PixelOf("Corner"), Vec2(490, 50)), 0.1F);
    Tap({490, 50});
  }
  EXPECT_THAT(clicks.names, ElementsAre("Corner", "Corner"));
}

TEST_F(Pointers, EventsBubbleInOrderAndADragTakesThePressAway) {
  using enum PointerEventType;
  Show(
      R"({"name": "Sheet", "children": [{"name": "Card", "rect": {"size": [400, 400]}, "children": [{"Image": {}}]}]})");
  Listen("Card", {PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick});
  Listen("Sheet", {BeginDrag, PointerEventType::Drag, EndDrag});
  // Four pixels are too few to start a drag, so this still ends in a click. The call is qualified
  // because the enumerator Drag brought in above hides the method.
  Player::Drag(kMiddle, kMiddle + Vec2(4, 0), 0.05);
  EXPECT_THAT(std::exchange(heard, {}),
              ElementsAre("PointerEnter", "PointerDown", "PointerUp", "PointerClick"));

  // The card is 400 units wide and reaches 100 pixels from the middle. The move to 40 stays inside
  // but begins the drag, which sends PointerUp early and costs the press its click; the move to
  // 200 leaves the card. No PointerEnter comes first, because the pointer has counted as over the
  // card since the gesture before.
  Finger(Down, kMiddle);
  Finger(Move, kMiddle + Vec2(40, 0));
  Finger(Move, kMiddle + Vec2(200, 0));
  Finger(Up, kMiddle + Vec2(200, 0));
  EXPECT_THAT(heard,
              ElementsAre("PointerDown", "BeginDrag", "PointerUp", "Drag", "PointerExit", "Drag", "EndDrag"));
}

TEST_F(Pointers, APressThatIsAbandonedDoesNotClick) {
  Show(R"({"name": "Play", "template": "parts/button"})");
  const Button& button = Get<Button>("Play");
  // Released far above the button, so the press ends without a click.
  Player::Drag(kMiddle, {270, 100});

  Finger(Down, kMiddle);
  Finger(Cancel, kMiddle);
  EXPECT_FALSE(button.IsPressed());

  Finger(Down, kMiddle);
  EXPECT_TRUE(button.IsPressed());
  const auto events = FindObject("EventSystem");
  // Switching the event system off in mid-press must drop the press. Once it is back on, the
  // finger's release finds nothing to click.
  events->SetActive(false);
  EXPECT_FALSE(button.IsPressed());
  EXPECT_THAT(Reachable(), IsEmpty());
  events->SetActive(true);
  Finger(Up, kMiddle);
  EXPECT_THAT(clicks.names, IsEmpty());
}

TEST_F(Pointers, APressThatDestroysItsWindowStillCountsAsOnUi) {
  Show(R"({"name": "Play", "template": "parts/button"})");
  const auto trigger = Get("Play").GetObject().AddComponent<EventTrigger>();
  trigger->Add(PointerEventType::PointerDown, {trigger, [] { DestroyImmediate(FindObject("Canvas")); }});
  // The handler destroys the whole canvas while the press is being delivered. The event system is
  // a separate object and outlives it, and the touch must keep the answer found before the button
  // went.
  Finger(Down, kMiddle);
  EXPECT_FALSE(trigger);
  EXPECT_TRUE(Input::Touches()[0].beganOverUi);
  EXPECT_TRUE(EventSystem::IsPointerOverUi());
  Finger(Up, kMiddle);
  RunFrames();
  EXPECT_FALSE(EventSystem::IsPointerOverUi());
  EXPECT_THAT(clicks.names, IsEmpty());
}

TEST_F(Pointers, AClickMayDestroyTheEventSystemAndAnotherModuleTakesOver) {
  Show(R"({"name": "Play", "template": "parts/button"})");
  // This runs on the later clicks too, but looks for the name EventSystem, so the module on the
  // object named Replay survives them.
  Get<Button>("Play").onClick.Add([] { DestroyImmediate(FindObject("EventSystem")); });
  Tap(kMiddle);
  ASSERT_FALSE(EventSystem::Current());

  const auto module = SceneObject::Create("Replay")->AddComponent<InputModule>();
  EXPECT_EQ(module->Press(0, kMiddle).pointerPress->Name(), "Play");
  module->Release(0, kMiddle);
  Tap(kMiddle);
  // One click from the first tap, one from the module's own Press and Release, and one from the
  // tap after them.
  EXPECT_EQ(clicks.names.size(), 3U);
  EXPECT_EQ(EventSystem::Current()->SelectedObject()->Name(), "Play");
}

TEST_F(Pointers, AButtonSquashesAndSpringsBackWhileTimeStandsStillWithoutTouchingItsTransform) {
  Show(R"({"name": "Play", "template": "parts/button"})");
  const Button& button = Get<Button>("Play");
  Time::SetTimeScale(0);
  Finger(Down, kMiddle);
  // The squash shows already on the frame of the press, with the time scale at 0, and is kept
  // apart from the transform's own scale.
  EXPECT_LT(button.PressedScale().y, 0.96F);
  EXPECT_EQ(button.GetTransform().LocalScale(), Vec3(1));
  Finger(Up, kMiddle);
  RunSeconds(0.12);
  EXPECT_GT(button.PressedScale().y, 1.01F);
  RunSeconds(0.5);
  // An exact comparison: the spring has to settle on 1, not just come near it.
  EXPECT_EQ(button.PressedScale(), Vec2(1));
}

TEST_F(Pointers, OnlyTextsThatAPlayerCanSeeAreRead) {
  // Away is moved by the full canvas width of 1080, just past the edge. Cut spans 150 to 250 above
  // the middle of a mask that ends at 50. Seen loses its markup when read.
  Show(R"({"Label": {"text": "<b>Seen</b>"}},
          {"Label": {"text": "Clear", "color": "#fff0"}},
          {"Label": {"text": "Faded"}, "CanvasGroup": {"alpha": 0}},
          {"Label": {"text": "Off"}, "Canvas": {"enabled": false}},
          {"Label": {"text": "Tiny"}, "scale": 0},
          {"Label": {"text": "Away"}, "rect": {"anchor": "stretch", "position": [1080, 0]}},
          {"rect": {"size": [100, 100]}, "RectMask": {},
           "children": [{"Label": {"text": "Cut"}, "rect": {"position": [0, 200], "size": [100, 100]}}]},
          {"template": "parts/button", "overrides": {"Caption": {"Label": {"text": "Play"}}}})");
  EXPECT_THAT(VisibleTexts(), ElementsAre("Seen", "Play"));
  EXPECT_EQ(ReachableButtons().at(0).text, "Play");
}

/// A canvas of that order with one button in the middle of the screen.
std::string CanvasWithButton(std::string_view canvas, int order, std::string_view button) {
  return fmt::format(R"({{"name": "{}", "template": "parts/canvas", "Canvas": {{"sortingOrder": {}}},
                        "children": [{{"name": "{}", "template": "parts/button"}}]}})",
                     canvas, order, button);
}

// A card that comes up by itself over the shop takes no tap until it can have been seen, not even one
// released after that; one that the player asked for takes the first.
TEST_F(Pointers, WhatOpensByItselfTakesNoTapUntilItCanHaveBeenSeen) {
  Spawn(R"({"template": "parts/event_system"})");
  Spawn(CanvasWithButton("Shop", 0, "Buy"));
  const auto card = Spawn(CanvasWithButton("Card", 10, "Ok"));
  TapGuard::Opening(*card);
  // Pressed while the card is still opening. However long that lasts, the wait to be seen starts
  // only at Opened.
  Finger(Down, kMiddle);
  RunSeconds(1);
  EXPECT_THAT(Reachable(), IsEmpty());
  TapGuard::Opened(*card);
  const double whole = Time::UnscaledNow();
  RunSeconds(0.55);
  Finger(Up, kMiddle);
  Tap(kMiddle);
  EXPECT_THAT(clicks.names, IsEmpty());
  // Counts from the moment of Opened, since the gestures in between have used up time of their
  // own. The card is still held after 0.55 s and free by 0.7 s.
  RunSeconds(whole + 0.7 - Time::UnscaledNow());
  Tap(kMiddle);
  EXPECT_THAT(clicks.names, ElementsAre("Ok"));

  const auto asked = Spawn(CanvasWithButton("Asked", 20, "Sure"));
  {
    // What opens while this object lives counts as asked for by the player. It is gone before the
    // tap, so the answer was settled at Opening.
    const engine::PlayerAction tap;
    TapGuard::Opening(*asked);
  }
  Tap(kMiddle);
  EXPECT_THAT(clicks.names, ElementsAre("Ok", "Sure"));
}

// As the card closes, what lay beneath it takes no tap for a moment; what came up as it closed, and what
// draws over it, take theirs.
TEST_F(Pointers, WhatLayBeneathWhatClosedTakesNoTapForAMoment) {
  Spawn(R"({"template": "parts/event_system"})");
  Spawn(CanvasWithButton("Shop", 0, "Buy"));
  Spawn(R"({"template": "parts/canvas", "Canvas": {"sortingOrder": 30},
                             "children": [{"name": "Tab", "template": "parts/button",
                                           "rect": {"anchor": "bottom", "position": [0, 200]}}]})");
  const auto card = Spawn(CanvasWithButton("Card", 10, "Ok"));
  RunFrames();
  const Vec2 tab = PixelOf("Tab");
  card->SetActive(false);
  TapGuard::Closed(*card);
  const double closedAt = Time::UnscaledNow();
  Tap(kMiddle);
  Tap(tab);
  EXPECT_THAT(clicks.names, ElementsAre("Tab"));
  // Order 5 is beneath the closed card's 10, so it is only having come up since the closing that
  // lets this canvas take a tap during the hold.
  const auto next = Spawn(CanvasWithButton("Next", 5, "Go"));
  TapGuard::Opening(*next);
  TapGuard::Lift(*next);
  Tap(kMiddle);
  EXPECT_THAT(clicks.names, ElementsAre("Tab", "Go"));
  Destroy(next);
  // The hold still runs from the card's closing, whatever opened meanwhile: Buy is held at 0.25 s
  // and free at 0.35 s. These frames also carry out the Destroy, so Next no longer covers Buy.
  RunSeconds(closedAt + 0.25 - Time::UnscaledNow());
  Tap(kMiddle);
  EXPECT_THAT(clicks.names, ElementsAre("Tab", "Go"));
  RunSeconds(closedAt + 0.35 - Time::UnscaledNow());
  Tap(kMiddle);
  EXPECT_THAT(clicks.names, ElementsAre("Tab", "Go", "Buy"));
}

}  // namespace
}  // namespace engine
