/*
 * Tests the recording and the replay of input macros, which are plain text with one command per
 * line. The fixture builds a canvas with buttons and a field, and each button adds its letter to a
 * string, so a replay is judged by the letters it leaves. The recording tests post fingers or use
 * the sandbox's taps and keys, and compare the macro text that comes out. The last tests cover the
 * tool's own overlay and its keyboard.
 */
#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas_space.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/events/event_system.h"
#include "qa/keyboard/virtual_key_board.h"
#include "qa/macros/pan_zoom.h"
#include "qa/macros/read_replay_inputs.h"
#include "qa/macros/save_replay_inputs.h"
#include "qa/macros/views/replay_tool_cheat_view.h"
#include "qa/macros/write_replay_inputs.h"
#include "support/regular.h"

namespace {

using engine::FingerAction;
using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

/// Four buttons in a row at y = 100 and x = 100 to 400, and a field at (270, 300).
class Macros : public testing::Test {
 protected:
  Macros() {
    game.Spawn(R"({"template": "parts/event_system"})");
    const auto canvas = game.Spawn(R"({"rect": {}, "Canvas": {}, "children": [
      {"template": "parts/input_field", "InputField": {"multiLine": true},
       "rect": {"anchor": "bottom-left", "position": [270, 300], "size": [400, 100]}}]})");
    field = canvas->GetComponentInChildren<engine::InputField>();
    for (int index = 0; index < 4; ++index) {
      const auto button = game.Spawn<engine::Button>(fmt::format(
          R"({{"Graphic": {{}}, "Button": {{}}, "rect": {{"anchor": "bottom-left", "position": [{}, 100], "size": [80, 80]}}}})",
          100 + 100 * index));
      button->GetTransform().SetParent(canvas->GetTransform(), engine::Keep::LocalPose);
      button->onClick.Add(button, [this, index] { heard += char('a' + index); });
    }
    game.Spawn(R"({"template": "qa/canvas"})");
    // Each start of a replay adds "<" and each end ">", so "<>" means that it ran once and
    // finished.
    ReadReplayInputs::OnReading.Add(field, [this](bool reading) { readings += reading ? '<' : '>'; });
    game.RunFrames(2);
    player = ReadReplayInputs::Instance();
  }

  /// `lines` are separated by ";", and "[a]" to "[d]" tap the buttons. Gives the buttons that were clicked.
  std::string Play(std::string lines, double seconds = 1) {
    // "[b]" becomes "Tap 200 100", the centre of the second button.
    for (int index = 0; index < 4; ++index) {
      lines = engine::Replace(lines, fmt::format("[{}]", char('a' + index)),
                              fmt::format("Tap {} 100", 100 + 100 * index));
    }
    player->StartReadingFile(engine::Replace(lines, ";", "\n"));
    game.RunSeconds(seconds);
    // Empties `heard`, so the next call reports only clicks made since.
    return std::exchange(heard, "");
  }

  void StartRecording() {
    WriteReplayInputs::Instance()->StartRecording();
    // Recording begins about a second after the start, so only the last 0.1 seconds count. That is
    // the "Wait 0.1" at the head of the macro tested below.
    game.RunSeconds(1.1);
  }

  std::string Recorded() { return SaveReplayInputs::Instance()->GetCurrentMacro(); }

  /// Each finger goes from its first point to its second, all in the same frames.
  void Gesture(const std::vector<std::pair<Vec2, Vec2>>& fingers) {
    for (const FingerAction action : {FingerAction::Down, FingerAction::Up}) {
      // The IDs restart at 0 for each action, so that every finger is lifted under the ID with
      // which it came down.
      for (int id = 0; const auto& [from, to] : fingers) {
        engine::Input::Post(engine::FingerEvent{action, action == FingerAction::Down ? from : to, id++});
      }
    }
    game.RunFrames(3);
  }

  test::Sandbox game;
  engine::Ref<engine::InputField> field;
  engine::Ref<ReadReplayInputs> player;
  std::string heard, readings;
};

TEST_F(Macros, LinesRunInTheirOrderAndEnd) {
  // A decimal comma is read like a point. An empty line ends the macro, and so does a bad line
  // inside a loop, while an `End` without a loop is skipped. A `While` without its `End` plays
  // nothing. Recorded points are scaled to the screen: 600 of 1080 is 300 of 540, which is button
  // c. The last case has no `Resolution` of its own and needs the one before it, which turns 800.4
  // into 400.2.
  const std::pair<std::string, std::string> cases[] = {{"[a];Wait 0,1;[b];", "ab"},
                                                       {"[a];\t[b]", "ab"},
                                                       {"[a];;[b]", "a"},
                                                       {"End;[a]", "a"},
                                                       {"[d];While 2;[a];[b];End;[c];", "dabababc"},
                                                       {"While 1;[a];End;While 1;[b];End;", "aabb"},
                                                       {"While 1;[a];While 2;[b];End;[c];End;[d]", "abbbcd"},
                                                       {"While 1;[a];Tap 1 x;[b];End", "a"},
                                                       {"While 3;[a]", ""},
                                                       {"While 200000;Field x;End;[a]", "a"},
                                                       {"Resolution 1080 x 1920 @ 60Hz;Tap 600 200", "c"},
                                                       {"Tap 800,4 200", "d"}};
  for (const auto& [lines, clicks] : cases) {
    EXPECT_EQ(Play(lines), clicks) << lines;
    EXPECT_EQ(std::exchange(readings, ""), "<>") << lines;
  }
  EXPECT_EQ(engine::FindComponents<engine::EventSystem>().size(), 1);
  EXPECT_EQ(engine::Screen::Size(), engine::Vec2Int(540, 960));
  Play("Resolution 600 x 800 @ 60Hz");
  EXPECT_EQ(engine::Screen::Size(), engine::Vec2Int(600, 800));
}

TEST_F(Macros, ABadLineOutsideLoopsRestsUntilTheNextStart) {
  // "Tab" is no command, so the replay stops there and the second button isn't tapped.
  EXPECT_EQ(Play("[a];Tab 1 2;[b]"), "a");
  for (const char* bad : {"Tap 1", "Tap NaN 1", "While x;End"}) EXPECT_ANY_THROW(Play(bad)) << bad;
  // A `Wait` without a number logs an error and leaves the replay hanging, still reading. A new
  // start must get past that.
  EXPECT_EQ(Play("Wait 0.1;Wait;[b]"), "");
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("not a number")));
  EXPECT_TRUE(player->IsReading());
  EXPECT_EQ(Play("[c];[d]"), "cd");
}

TEST_F(Macros, AWaitOutlivesAFadeButNotItsReplay) {
  Play("Wait 1;[a]", 0.5);
  player->StopReadingFile();
  // This second runs past the end of the stopped replay's wait, so an "a" here would mean that the
  // old wait had survived.
  EXPECT_EQ(Play("Wait 2;[b]", 1), "");
  player->GetObject().SetActive(false);
  game.RunSeconds(0.5);
  player->GetObject().SetActive(true);
  game.RunSeconds(1);
  EXPECT_EQ(heard, "b");
}

TEST_F(Macros, HeldGesturesAreRealTouches) {
  Play("Swipe 100 500 400 700;[a]", 0.5);
  // Half a second in, the swipe's finger is at its target but still down. The tap on the next line
  // of the macro waits for its release.
  ASSERT_EQ(engine::Input::Touches().size(), 1);
  EXPECT_LT(glm::distance(engine::Input::Touches()[0].position, Vec2(400, 700)), 1);
  game.RunSeconds(1);
  EXPECT_EQ(std::exchange(heard, ""), "a");

  const auto camera =
      game.Spawn<engine::Camera>(R"({"tag": "MainCamera", "Camera": {"orthographicSize": 5}})");
  // The fingers go from 200 to 100 and from 300 to 400, so their distance grows from 100 to 300
  // and the camera zooms in.
  Play("Pinch 200 500 100 500 300 500 400 500;[a];[b]", 0.05);
  engine::FindComponent<PanZoom>()->SetEnabled(true);
  game.RunSeconds(1.5);
  EXPECT_NEAR(camera->orthographicSize, 3.1, 0.15);
  EXPECT_EQ(heard, "ab");
}

TEST_F(Macros, GesturesAreToldApartByTheirDistanceFromTheOrigin) {
  EXPECT_ANY_THROW(Recorded());
  StartRecording();
  // The points are about 141 apart, but both lie about 500 from the origin, so this counts as a
  // tap and is recorded where the finger went up.
  Gesture({{{300, 400}, {400, 300.5F}}});
  // A difference of 50 is still a tap; the 51 further down makes a swipe.
  Gesture({{{0, 500}, {0, 550}}});
  game.RunSeconds(0.45);
  Gesture({{{0, 500}, {0, 551}}});
  // The first finger changes its distance by only 20, so nothing is recorded. With 21 in the next
  // gesture it is a pinch.
  Gesture({{{0, 500}, {0, 520}}, {{0, 600}, {0, 700}}});
  Gesture({{{0, 500}, {0, 479}}, {{0, 600}, {0, 700}}});
  EXPECT_THAT(
      Recorded(),
      MatchesRegex("Resolution 540 x 960 @ 60Hz\nWait 0.1[0-9]*\nTap 400 300.5\nWait 0.05[0-9]*\nTap 0 550\n"
                   "Wait 0.(5|49)[0-9]*\nSwipe 0 500 0 551\nWait [.0-9]*\nPinch 0 500 0 479 0 600 0 700\n"));
  game.RunSeconds(64.5);
  EXPECT_EQ(WriteReplayInputs::Instance()->GetActualTimer(), "1:05");
}

TEST_F(Macros, ATypedTextIsRecordedOnceAndPlayedBack) {
  int edits = 0;
  field->onEndEdit.Add(field, [&] { ++edits; });
  StartRecording();
  for (const char* text : {"two  words", "ñ"}) {
    // The sandbox's taps measure y from the top and macros from the bottom: on a screen 960 high,
    // 660 is recorded as 300, which is the field.
    game.Tap({270, 660});
    game.Tap({450, 660});
    // Moves the caret to the end, so that the second text follows the first.
    game.Key(engine::Key::End);
    game.Type(text);
    game.Key(engine::Key::Return);
    game.Tap({100, 860});
  }
  WriteReplayInputs::Instance()->StopRecording();
  EXPECT_EQ(edits, 2);
  EXPECT_THAT(Recorded(), HasSubstr("Tap 450 300\nField two  words\\n\nWait"));
  field->SetText("");
  player->ReadCurrentMacro();
  game.RunSeconds(2);
  EXPECT_EQ(field->Text(), "two  words\nñ\n");
  // Two clicks were made while recording and two more came from the replay.
  EXPECT_EQ(heard, "aaaa");
}

TEST_F(Macros, MovingTheOverlayIsNotRecorded) {
  ReplayToolCheatView::OnShowReplaySystemUI.Invoke(true);
  game.TapButton("RecordButton");
  game.RunSeconds(1.1);
  game.Drag({215, 38}, {530, 500});
  const auto controls = engine::FindObject("RecordControls")->GetComponent<engine::RectTransform>();
  EXPECT_LT(glm::distance(engine::ScreenCenterOf(*controls), Vec2(440, 460)), 1);
  game.Tap({100, 860});
  game.TapButton("StopButton");
  // Neither the drag nor the tap on the stop button is in the macro, only the tap on the first
  // button.
  EXPECT_THAT(Recorded(), MatchesRegex("Resolution [^\n]*\nWait [.0-9]*\nTap 100 100\n"));
}

TEST_F(Macros, TheKeyboardEditsTheSelectedField) {
  ReplayToolCheatView::OnShowReplaySystemUI.Invoke(true);
  field->SetText("x");
  field->Select();
  VirtualKeyBoard::Instance()->ShowKeyBoard();
  game.Type("y");
  for (const char* key : {"ñ", "Aa", "Ñ", "Ñ", "Del", "Space", "123", "7", "#@", "_"}) game.TapButton(key);
  // The on-screen keys collect their text apart from the field, which holds "xy" until Enter adds
  // "ñÑ 7_". `Del` has taken away the second "Ñ".
  EXPECT_EQ(field->Text(), "xy");
  game.TapButton("Enter");
  EXPECT_EQ(field->Text(), "xyñÑ 7_");
  EXPECT_THAT(game.Look(), testing::Not(test::Offers("EnterKey")));
}

}  // namespace
