/*
 * Plays levels through PuzzleRig and checks what the player meets around them: the win, lose,
 * pause and piggy bank windows, and the rules for ads. The rig takes the index of the level,
 * counted from 0, so a rig made with 9 plays the tenth. The tests act by taps, keys and waiting,
 * then read the buttons, texts and windows on screen, the saved values or the logged events. The
 * waits are part of the checks, as the win window holds its buttons back at first.
 */
#include <gmock/gmock.h>

#include "engine/render/cameras/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "meta/ads/puddlewhisk_ad_controller.h"
#include "monetization/ads/tool_ads_manager.h"
#include "puzzle/layout/level_scaler.h"
#include "puzzle_rig.h"
#include "support/analytics.h"

namespace {

using namespace testing;
using test::PuzzleRig;

std::vector<std::string> ButtonNames(test::Player& game) {
  std::vector<std::string> names;
  for (const drive::ButtonView& button : game.Look().buttons) names.push_back(button.name);
  return names;
}

/// Taps the button without a connection, and expects the same choices once "NoInternet" is dismissed.
void ExpectChoicesBackOffline(PuzzleRig& game, const char* button) {
  const auto windows = game.Look().windows;
  const auto choices = ButtonNames(game);
  game.Do("network off");
  game.TapButton(button);
  game.TapButton("OkButton");
  game.RunSeconds(5);
  EXPECT_EQ(game.Look().windows, windows);
  EXPECT_EQ(ButtonNames(game), choices);
  // The EXPECT checks above do not end the function, so the network comes back for the next call
  // even after a mismatch.
  game.Do("network on");
}

// A won level's index, from 0, and the buttons that its window must offer, in the order in which
// they are seen.
struct WaysOn {
  int wonIndex;
  std::vector<std::string> buttons;
};

class WinWindow : public TestWithParam<WaysOn> {};

TEST_P(WinWindow, OffersItsWaysOnOnceTheBarHasFilled) {
  const int won = GetParam().wonIndex;
  PuzzleRig game(won);
  game.WinAtOnce();
  game.RunSeconds(1.4);
  game.Key(engine::Key::Escape);
  EXPECT_THAT(ButtonNames(game), IsEmpty());
  game.RunSeconds(0.5);
  // Winning index 2 finishes level 3, so the text names level 4, and the goal reads 3/10 with the
  // bar at 0.3. Index 10 starts the next ten at 1/10.
  EXPECT_THAT(game.Look().texts, IsSupersetOf({fmt::format("Level {} reached!", won + 2), std::string("+1"),
                                               fmt::format("{}/10", won % 10 + 1), std::string("1")}));
  EXPECT_FLOAT_EQ(engine::FindObject("Goal/Fill")->GetComponent<engine::Image>()->fillAmount,
                  (won % 10 + 1) / 10.0F);
  EXPECT_EQ(ButtonNames(game), GetParam().buttons);
}

// Index 2 offers only the world, 3 adds the next level, and 10 comes after the goal has started
// again. Index 9 has its own test, as it opens the piggy bank.
INSTANTIATE_TEST_SUITE_P(Levels, WinWindow,
                         Values(WaysOn{2, {"WorldButton"}}, WaysOn{3, {"WorldButton", "NextButton"}},
                                WaysOn{10, {"WorldButton", "NextButton"}}),
                         [](const auto& info) { return std::to_string(info.param.wonIndex); });

TEST(LevelWindows, TheWinThatOpensTheWorldStartsItsTutorial) {
  PuzzleRig game(2);
  int starts = 0;
  test::Game::OnFurniTutorialStart.Add(test::Game::Instance(), [&] { ++starts; });
  test::Game::SetHasFinishedGameFirstTime(true);
  game.WinAtOnce();
  game.TapButton("WorldButton");
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(game.Shows("MainMenu"));
  EXPECT_THAT(test::EventNames(game), AllOf(Contains("ClickGoToWorld"), Not(Contains("CompleteLevel"))));
}

TEST(LevelWindows, OfflineEveryWindowGivesItsChoicesBack) {
  PuzzleRig game(5);
  game.TapButton("PauseButton");
  game.RunSeconds(0.5);
  ExpectChoicesBackOffline(game, "RestartButton");
  game.TapButton("ResumeButton");

  // Seven different kinds fill the tray without a triple, which loses the level.
  game.LayRow("ABCDEFG");
  game.TapRow({0, 1, 2, 3, 4, 5, 6});
  game.RunSeconds(0.5);
  game.Key(engine::Key::Escape);
  ASSERT_TRUE(game.Shows("Lose"));
  // The helper records the buttons when it is called, so both must be there first.
  game.WaitUntil([](const drive::View& view) { return view.buttons.size() == 2; });
  ExpectChoicesBackOffline(game, "ContinueButton");
  ExpectChoicesBackOffline(game, "PlayAgainButton");
  game.TapButton("PlayAgainButton");
  game.RunSeconds(2);

  game.WinAtOnce();
  game.RunSeconds(2);
  ExpectChoicesBackOffline(game, "NextButton");
  // One win pays one star, even after the offline tap on NextButton.
  EXPECT_EQ(game.Saved("Currencies/Stars"), "1");
}

TEST(LevelWindows, TheLoseWindowPicturesTheTilesThatGoingOnPutsBack) {
  PuzzleRig game;
  game.LayRow("ABCDEAB");
  std::vector<std::string> last;
  // C, D and E stand last in the tray, which keeps equal kinds together, though the last taps were
  // on E, A and B.
  for (const int x : {2, 3, 4}) last.push_back(game.TileAt(x)->iconSpriteRenderer->sprite->Path());
  game.TapRow({0, 1, 2, 3, 4, 5, 6});
  game.RunSeconds(0.5);
  ASSERT_TRUE(game.Shows("Lose"));
  ASSERT_EQ(game.DockLetters(), "AABBCDE");
  std::vector<std::string> pictured;
  for (int index = 1; index <= 3; ++index) {
    const auto tile = engine::FindObject(fmt::format("Lose/Panel/Picture/Returned {}/Picture", index));
    ASSERT_TRUE(tile);
    pictured.push_back(tile->GetComponent<engine::Image>()->sprite->Path());
  }
  EXPECT_EQ(pictured, last);
  game.ReviveFromLose();
  game.RunSeconds(1);
  EXPECT_EQ(game.DockLetters(), "AABB");
}

/// The kinds of the tiles still in play, on the board and in the tray.
std::multiset<int> KindsInPlay() {
  // A multiset keeps the count of each kind, so a tile that moves between board and tray changes
  // nothing, but a lost or doubled one does.
  std::multiset<int> kinds;
  for (const auto tile : PuzzleRig::Level().GetActiveTiles(false)) kinds.insert(tile->UniqueElementID());
  for (const auto element : PuzzleRig::Dock().Elements()) kinds.insert(element->UniqueElementID());
  return kinds;
}

// A quick player fills the places that open while a triple leaves, and loses with ten tiles in the tray.
TEST(LevelWindows, ACrowdedTrayIsSeenWholeAndARevivePutsBackAllButRoomForThree) {
  PuzzleRig game;
  game.LayRow("AABCDEAFGHIJK");
  std::vector<std::string> last;
  for (const int x : {7, 8, 9, 10, 11, 12})
    last.push_back(game.TileAt(x)->iconSpriteRenderer->sprite->Path());
  game.TapRow({0, 1, 2, 3, 4, 5});
  // The A at 6 completes the triple, and F to K must follow while it is still leaving.
  game.TapRow({6, 7, 8, 9, 10, 11, 12}, 0);
  game.WaitUntil([&](const drive::View&) { return game.Shows("Lose"); });
  ASSERT_EQ(game.DockLetters(), "BCDEFGHIJK");

  const auto camera = engine::Camera::Main();
  const float half = game.Level().Scaler()->SlotSize().x / 2;
  float left = 0;
  for (const auto element : game.Dock().Elements()) {
    const engine::Vec3 middle = element->RootTransform().Position();
    const float from = camera->WorldToScreenPoint(middle - engine::Vec3(half, 0, 0)).x;
    const float to = camera->WorldToScreenPoint(middle + engine::Vec3(half, 0, 0)).x;
    EXPECT_GE(from, 0);
    EXPECT_LE(to, float(engine::Screen::Width()));
    // Each tile must leave over a third of the one before in sight: with slots 90 pixels wide, it
    // starts more than 30 further right. The first is measured from the screen's edge.
    EXPECT_GT(from - left, (to - from) / 3) << "hides too much of the one before";
    left = from;
  }

  std::vector<std::string> pictured;
  // The numbers run from 1 up to the first that finds no object; a picture that is there but
  // inactive is not counted.
  for (int index = 1;
       const auto picture = engine::FindObject(fmt::format("Lose/Panel/Picture/Returned {}/Picture", index));
       ++index) {
    if (picture->ActiveInHierarchy())
      pictured.push_back(picture->GetComponent<engine::Image>()->sprite->Path());
  }
  EXPECT_EQ(pictured, last);

  const auto kinds = KindsInPlay();
  game.ReviveFromLose();
  game.RunSeconds(2);
  EXPECT_EQ(game.DockLetters(), "BCDE");
  EXPECT_FALSE(game.Shows("Lose"));
  EXPECT_TRUE(test::Game::IsGameActive());
  EXPECT_EQ(KindsInPlay(), kinds);
}

TEST(LevelWindows, TheTenthWinOpensThePiggyBankWhichPaysOnce) {
  PuzzleRig game(9);
  game.WinAtOnce();
  game.RunSeconds(2);
  game.Key(engine::Key::Escape);
  EXPECT_THAT(game.Look().windows, ElementsAre("PiggyBank"));
  EXPECT_THAT(ButtonNames(game), IsEmpty());
  game.RunSeconds(4.5);
  EXPECT_THAT(game.Look().texts, IsSupersetOf({"+200", "300"}));
  // The bank has paid 200 on top of 100. Coming back from the offline tap must not pay again, so
  // 300 stays saved and the event is logged once.
  ExpectChoicesBackOffline(game, "NextButton");
  EXPECT_EQ(game.Saved("Currencies/Coins"), "300");
  EXPECT_THAT(test::EventNames(game), Contains("StartReceivePiggyBankAnim").Times(1));
  game.TapButton("WorldButton");
  EXPECT_THAT(game.Look().windows, ElementsAre("MainMenu"));
}

TEST(LevelWindows, TheBackKeyPausesAndResumesAndThePauseLeadsToTheShop) {
  PuzzleRig game;
  game.Key(engine::Key::Escape);
  game.TapButton("MusicButton");
  EXPECT_EQ(game.Saved("Settings/Music"), "False");
  EXPECT_TRUE(engine::FindObject("Pause/Panel/Switches/MusicButton/Off"));
  game.Key(engine::Key::Escape);
  EXPECT_TRUE(game.Shows("InGame") && test::Game::IsGameActive());

  game.TapButton("PauseButton");
  game.TapButton("WorldButton");
  game.RunSeconds(1.5);
  EXPECT_THAT(game.Look().windows, ElementsAre("MainMenu"));
  EXPECT_THAT(game.Look().tiles, IsEmpty());
}

TEST(AdRules, InterstitialsBeginAtTheirLevelAndTheCountOfWinsStartsAgain) {
  PuzzleRig game(8);
  const auto rules = PuddlewhiskADController::Instance;
  // A second copy of the manager must not replace the first as Instance, which is checked after
  // the next win.
  game.Spawn(R"({"template": "managers/ad_rules"})");
  game.WinAtOnce();
  EXPECT_FALSE(rules->CanShowInterstitialOnPlayNextLevel() || rules->CanShowADOnFinishLevel());
  game.TapButton("NextButton");
  game.RunSeconds(2);
  game.WinAtOnce();
  EXPECT_TRUE(rules == PuddlewhiskADController::Instance);
  EXPECT_TRUE(rules->CanShowInterstitialOnFailLevel() && rules->CanShowADOnFinishLevel());

  // The rules must heed this shared asset at once, without a new level or a new manager.
  engine::Assets::Load<ADSettings>("ADSettings")->ShowADs = false;
  EXPECT_FALSE(rules->CanShowInterstitialOnFailLevel() || rules->CanShowADOnFinishLevel() ||
               rules->CanShowADOnReactivateLevel());
  game.TapButton("Next");
  game.RunSeconds(1);
  // Two levels were won, but going on starts the count again.
  EXPECT_EQ(rules->LevelsCompleted(), 0);
}

}  // namespace
