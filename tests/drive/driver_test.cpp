/*
 * Sends the driver its text commands inside a Sandbox and checks both the JSON answers and what
 * the game notices. Witness is a component that writes down each touch, key and application event,
 * in the order heard, so a test can compare the whole list at once. The tests cover input, time,
 * wrong lines, preferences and pictures, and the list of reachable buttons.
 */
#include <gmock/gmock.h>

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/preferences/preferences.h"
#include "engine/render/images/bitmap.h"
#include "engine/scene/per_world.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes what a game would hear.
class Witness : public Component {
 public:
  /// What the world that runs heard.
  static inline PerWorld<std::vector<std::string>> heard;

 private:
  // Within one frame the touches are noted first, then the keys, then the wheel. The expected
  // lists depend on this order.
  void OnFrame() override {
    for (const Touch& touch : Input::Touches()) {
      heard->push_back(fmt::format("{} {} {}", EnumName(touch.phase), touch.position.x, touch.position.y));
    }
    // The text follows the key name without a space. Typed text comes without a key, so it is
    // noted as "None" and the text.
    for (const Keystroke& stroke : Input::Keystrokes()) heard->push_back(EnumName(stroke.key) + stroke.text);
    if (Input::Wheel() != 0) heard->push_back(fmt::format("wheel {}", Input::Wheel()));
  }
  void OnAppPause(bool paused) override { heard->push_back(fmt::format("pause {}", paused)); }
  void OnAppFocus(bool focused) override { heard->push_back(fmt::format("focus {}", focused)); }
  void OnAppQuit() override { heard->emplace_back("quit"); }
};

TEST(Driver, InputReachesTheGameInItsOwnScreenBetweenTheBars) {
  test::Sandbox sandbox({.size = {1000, 800}});
  sandbox.Spawn<Witness>(R"({"Witness": {}})");
  // The driver counts in pixels from the top left of the whole picture, the game from the bottom
  // left between the bars. The tap at 210 100 becomes 210 - 200 = 10 and 800 - 100 = 700. The
  // typed line keeps its double space but loses the carriage return at its end.
  for (const char* line :
       {"tap 210 100", "drag 200 800 220 800 0.03", "wheel -2", "key Escape", "type a  b\r"}) {
    sandbox.Do(line);
  }
  EXPECT_THAT(*Witness::heard, ElementsAre("Began 10 700", "Ended 10 700", "Began 0 0", "Moved 10 0",
                                           "Moved 20 0", "Ended 20 0", "wheel -2", "Escape", "Nonea  b"));
}

TEST(Driver, TheDevicesTimePassesWhileTheGameIsPaused) {
  test::Sandbox sandbox;
  sandbox.Spawn<Witness>(R"({"Witness": {}})");
  const Clock& clock = sandbox.GetHost().GetClock();
  const DateTime start = clock.UtcNow();
  // Only the first second runs frames, 60 of them. The wait of 10 seconds after the pause moves
  // the device's clock alone, and the network can still be switched off meanwhile.
  for (const char* line : {"wait 1", "pause", "wait 10", "clock +3600", "network off"}) sandbox.Do(line);
  EXPECT_THAT(sandbox.Send("tap 1 1"), HasSubstr("paused"));
  EXPECT_EQ(Time::FrameCount(), 60);
  EXPECT_FALSE(Application::IsNetworkReachable());

  for (const char* line : {"resume", "wait 1"}) sandbox.Do(line);
  // One hour comes from the clock command and 1 + 10 + 1 seconds from the waits.
  EXPECT_EQ(clock.UtcNow() - start, TimeSpan(1, 0, 12));
  // Unscaled time counts the 12 seconds waited, pause included, but not the hour by which the
  // clock was moved. Game time hardly grows beyond the two seconds that were played.
  EXPECT_NEAR(Time::UnscaledNow(), 12, 1e-6);
  EXPECT_LT(Time::Now(), 2.5);

  // Closing takes the focus away before it announces the end, without another pause.
  sandbox.GetEngine().Close();
  EXPECT_THAT(*Witness::heard,
              ElementsAre("focus false", "pause true", "pause false", "focus true", "focus false", "quit"));
}

TEST(Driver, AWrongLineIsExplainedAndDoesNothing) {
  test::Sandbox sandbox;
  // The cases cover unknown names, missing and surplus arguments, and numbers that parse but make
  // no sense, such as nan or 1e300. Each hint is a part of the error that must be given.
  const std::pair<const char*, const char*> cases[] = {
      {"", "unknown command"},
      {"jump \xff", "try wait, tap"},
      {"wait", "usage: wait SECONDS"},
      {"wait -1", "usage"},
      {"wait nan", "usage"},
      {"wait 1s", "usage"},
      {"wait 1e300", "usage"},
      {"tap 1 2 3", "usage: tap X Y"},
      {"key Esc", "unknown key"},
      {"network maybe", "on|off"},
      {"saved Coins", "Collection/Name"},
      {"set No/Such 1", "No/Such"},
      {"shot /no/such/folder.png", "cannot write"},
      {"quit now", "usage: quit"},
  };
  for (const auto& [line, hint] : cases) {
    EXPECT_THAT(sandbox.Send(line),
                testing::AllOf(testing::StartsWith(R"({"ok":false,"error":)"), HasSubstr(hint)));
  }
  // No frame has run and no closing has begun, so neither the faulty waits nor "quit now" were
  // carried out in part.
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_FALSE(sandbox.GetHost().IsClosing());
}

TEST(Driver, AnswersWithPreferencesAndPictures) {
  test::Sandbox sandbox({.size = {90, 160}});
  Preferences::SetInt("Player Age", 31);
  // The rest of the line is the name, so it may contain spaces. The number comes back as text, and
  // an unknown name gives null rather than an error.
  EXPECT_EQ(sandbox.Send("pref Player Age"), R"({"ok":true,"value":"31"})");
  EXPECT_EQ(sandbox.Send("pref Other"), R"({"ok":true,"value":null})");

  sandbox.Spawn(R"({"Camera": {"backgroundColor": "#ff8000"}})");
  const Path file = sandbox.GetHost().DataFolder() / "a shot.png";
  sandbox.Shot(file);
  EXPECT_EQ(Bitmap::Decode(sandbox.GetHost().Files().Read(file).value),
            Bitmap({90, 160}, {255, 128, 0, 255}));
}

TEST(Driver, LookGivesTheButtonsThatATapReaches) {
  test::Sandbox sandbox({.scene = "UiGallery", .size = {1200, 800}});
  // Looks afresh at each call, so the same helper serves before and after the tap.
  const auto namesSeen = [&] {
    std::vector<std::string> names;
    for (const auto& button : sandbox.Look().buttons) names.push_back(button.name);
    return names;
  };
  sandbox.RunFrames();
  EXPECT_THAT(sandbox.Look().texts, testing::Contains("Level 12"));
  EXPECT_THAT(namesSeen(), testing::IsSupersetOf({"Pause", "Play"}));
  sandbox.TapButton("Hint");
  // Hint changes what can be reached: Pause is no longer listed afterwards, and TapButton refuses
  // it with an exception instead of tapping at its old place.
  EXPECT_THAT(namesSeen(), ElementsAre("Play"));
  EXPECT_THROW(sandbox.TapButton("Pause"), std::runtime_error);
}

}  // namespace
}  // namespace engine
