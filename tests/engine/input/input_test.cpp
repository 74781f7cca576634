/*
 * Feeds raw finger, key and wheel events to the input system and checks what a game sees frame by
 * frame. Events are posted first and take effect when the sandbox runs a frame, so each check
 * describes the latest frame. On top of touches and keys, the tests cover input actions, finger
 * gestures and the conversion of screen movement to world movement. A probe set by some tests
 * marks part of the screen as UI, where presses do not count for the game.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/input/finger_filter.h"
#include "engine/input/input_action.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using enum FingerAction;
using testing::ElementsAre;

class InputTest : public testing::Test {
 protected:
  void Frame(std::initializer_list<InputEvent> events = {}) {
    for (const InputEvent& event : events) Input::Post(event);
    sandbox.RunFrames();
  }

  /// The touches of each frame until there are none.
  std::vector<std::string> Watch(std::initializer_list<InputEvent> events) {
    std::vector<std::string> frames;
    // The first frame carries the events and later ones are empty, which lets touches that were
    // held back come out. The limit of ten ends the loop when a finger is never lifted.
    for (Frame(events); !Input::Touches().empty() && frames.size() < 10; Frame()) {
      std::string& frame = frames.emplace_back();
      for (const Touch& touch : Input::Touches()) {
        frame += fmt::format("[{} {} at {} by {}]", touch.fingerId, EnumName(touch.phase), touch.position.x,
                             touch.delta.x);
      }
    }
    return frames;
  }

  static void PutUiLeftOf(float x) {
    Input::SetUiProbe([x](Vec2 position) { return position.x < x; });
  }

  test::Sandbox sandbox;
};

// Began and Ended need a frame each, so two taps posted together take four frames. The first press
// is reported at 10, where it happened, and its later move and release merge into one step of 5.
TEST_F(InputTest, TapsWithinOneFrameAreAllSeenWhereTheyWerePressed) {
  EXPECT_THAT(Watch({FingerEvent{Down, {10, 0}}, FingerEvent{Move, {12, 0}}, FingerEvent{Up, {15, 0}},
                     FingerEvent{Down, {90, 0}}, FingerEvent{Up, {90, 0}}}),
              ElementsAre("[0 Began at 10 by 0]", "[0 Ended at 15 by 5]", "[0 Began at 90 by 0]",
                          "[0 Ended at 90 by 0]"));
}

TEST_F(InputTest, LeavingTheGameCancelsTouchesAndReleasesKeys) {
  Frame({FingerEvent{Down, {10, 0}}, FingerEvent{Down, {50, 0}, 1}, Keystroke{Key::Escape}});
  sandbox.Do("pause");
  sandbox.Do("resume");
  // Both touches end in the same frame at their last places, although no Up event was posted.
  // Escape is let go in the same way.
  EXPECT_THAT(Watch({}), ElementsAre("[0 Canceled at 10 by 0][1 Canceled at 50 by 0]"));
  EXPECT_FALSE(Input::KeyHeld(Key::Escape));
}

TEST_F(InputTest, AKeysRepeatsEditTextButAreNoNewPress) {
  Frame({Keystroke{.text = "ñ"}, Keystroke{Key::Backspace}});
  EXPECT_TRUE(Input::KeyPressed(Key::Backspace));
  ASSERT_EQ(Input::Keystrokes().size(), 2U);
  EXPECT_EQ(Input::Keystrokes()[0].text, "ñ");

  // No release came in between, so this Backspace is a repeat: it appears among the keystrokes but
  // is not a press.
  Frame({Keystroke{Key::Backspace}});
  EXPECT_FALSE(Input::KeyPressed(Key::Backspace));
  EXPECT_EQ(Input::Keystrokes().size(), 1U);

  // Two full presses in one frame are spread over two, so the game sees both before the key reads
  // as not pressed.
  Frame({Keystroke{Key::Escape}, KeyRelease{Key::Escape}, Keystroke{Key::Escape}, KeyRelease{Key::Escape}});
  for (const bool pressed : {true, true, false}) {
    EXPECT_EQ(Input::KeyPressed(Key::Escape), pressed);
    Frame();
  }
}

TEST_F(InputTest, TheClickActionIgnoresPressesThatTheUiTakes) {
  PutUiLeftOf(100);
  const auto actions = Assets::Load<InputActions>("InputActions");
  const auto click = actions->FindAction("Click");
  const auto point = actions->FindAction("Point");
  point->Enable();
  Frame({FingerEvent{Down, {200, 5}}});
  EXPECT_FALSE(click->WasPressedThisFrame());
  click->Enable();
  // The press was made while the action was disabled, but enabling it within the same frame still
  // shows it.
  EXPECT_TRUE(click->WasPressedThisFrame());

  Frame({FingerEvent{Down, {50, 5}, 1}});
  EXPECT_FALSE(click->WasPressedThisFrame());

  Frame({FingerEvent{Down, {300, 7}, 2}, FingerEvent{Move, {210, 5}}});
  EXPECT_TRUE(click->WasPressedThisFrame());
  // The position is that of the newest press, not that of the older finger, though the older one
  // moved later.
  EXPECT_EQ(point->ReadPosition(), Vec2(300, 7));
}

TEST_F(InputTest, FingersThatBeganOverTheUiStayOutOfAPinch) {
  PutUiLeftOf(100);
  Frame({FingerEvent{Down, {50, 0}}, FingerEvent{Down, {200, 0}, 1}, FingerEvent{Down, {300, 0}, 2}});
  // Finger 0 began over the UI and stays excluded even after it moves to 500. The other two go
  // from 200 and 300 to 200 and 400, so their centre shifts from 250 to 300. Their distance
  // doubles, and the ratio of old to new is 0.5.
  Frame({FingerEvent{Move, {500, 0}}, FingerEvent{Move, {400, 0}, 2}});
  FingerFilter filter;
  const Gesture gesture = filter.Read();
  EXPECT_EQ(gesture.LastCenter(), Vec2(250, 0));
  EXPECT_EQ(gesture.Center(), Vec2(300, 0));
  EXPECT_FLOAT_EQ(gesture.PinchRatio(), 0.5F);

  filter.requiredFingerCount = 1;
  // Two fingers qualify but exactly one is required, so the gesture is empty.
  EXPECT_TRUE(filter.Read().IsEmpty());
  filter.manual = true;
  // In manual mode the filter uses the fingers it is handed, here just the one at 400.
  filter.AddFinger(gesture.Fingers().back());
  EXPECT_EQ(filter.Read().Center(), Vec2(400, 0));
}

TEST_F(InputTest, TheWheelPinchesWithoutPanning) {
  PutUiLeftOf(100);
  FingerFilter filter;
  Frame({FingerEvent{Move, {200, 50}}});
  EXPECT_TRUE(filter.Read().IsEmpty());

  Frame({WheelEvent{1}});
  // One notch forward gives a ratio below one, as spreading two fingers does.
  EXPECT_NEAR(filter.Read().PinchRatio(), 1 / 1.1F, 1e-5);
  EXPECT_NEAR(glm::distance(filter.Read().Center(), filter.Read().LastCenter()), 0, 1e-3);

  // The pointer is now over the UI, so the wheel is left to it.
  Frame({FingerEvent{Move, {20, 50}}, WheelEvent{1}});
  EXPECT_TRUE(filter.Read().IsEmpty());

  Frame({FingerEvent{Down, {200, 50}}, WheelEvent{-3}});
  EXPECT_FLOAT_EQ(filter.Read().PinchRatio(0.25F), 0.75F);
}

TEST_F(InputTest, AScreenMovementBecomesAWorldMovementAtTheGivenDepth) {
  sandbox.Spawn(R"({"tag": "MainCamera", "position": [0, 0, -10],
                    "Camera": {"orthographic": false, "fieldOfView": 90}})");
  // With a 90 degree field of view the visible height is twice the distance. The default plane is
  // 10 away and shows 20 units over the full 960 pixels; a depth of 10 doubles the distance and so
  // the movement.
  EXPECT_NEAR(ScreenDepth{}.ConvertDelta({0, 0}, {0, 960}).y, 20, 1e-3);
  EXPECT_NEAR(ScreenDepth{.depth = 10}.ConvertDelta({0, 0}, {0, 960}).y, 40, 1e-3);
}

}  // namespace
}  // namespace engine
