#include <gmock/gmock.h>

#include "../flowkit/story_sandbox.h"
#include "engine/animation/machines/animator.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas_space.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/tap_guard.h"
#include "engine/ui/graphics/image.h"
#include "flowkit/menu/menu_dialog.h"
#include "flowkit/say/say_dialog.h"
#include "flowkit/writer/writer.h"
#include "foundation/locator/glim.h"
#include "meta/ads/puddlewhisk_ad_controller.h"
#include "meta/pop_up_tutorials/pop_ups_tutorial.h"
#include "monetization/ads/tool_ads_manager.h"
#include "monetization/rating/rate_me_manager.h"
#include "monetization/rating/rate_me_ui.h"
#include "puzzle/layout/level_scaler.h"
#include "puzzle_rig.h"
#include "shell/windows/menu_controller.h"
#include "support/analytics.h"
#include "support/level_player.h"
#include "support/tips.h"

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
  game.Do("network on");
}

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
  EXPECT_THAT(game.Look().texts, IsSupersetOf({fmt::format("Level {} reached!", won + 2), std::string("+1"),
                                               fmt::format("{}/10", won % 10 + 1), std::string("1")}));
  EXPECT_FLOAT_EQ(engine::FindObject("Goal/Fill")->GetComponent<engine::Image>()->fillAmount,
                  (won % 10 + 1) / 10.0F);
  EXPECT_EQ(ButtonNames(game), GetParam().buttons);
}

INSTANTIATE_TEST_SUITE_P(Levels, WinWindow,
                         Values(WaysOn{2, {"WorldButton"}}, WaysOn{3, {"WorldButton", "NextButton"}},
                                WaysOn{10, {"WorldButton", "NextButton"}}),
                         [](const auto& info) { return std::to_string(info.param.wonIndex); });

/// The part of that name, or the button whose label reads so, under that object (anywhere for none), shown or
/// not.
engine::Ref<engine::SceneObject> PartOf(std::string_view holder, std::string_view name) {
  const auto parts = holder.empty()
                         ? engine::FindComponents<engine::RectTransform>(engine::Inactive::Include)
                         : engine::FindObject(holder)->GetComponentsInChildren<engine::RectTransform>(
                               engine::Inactive::Include);
  for (const auto part : parts) {
    const auto label = part->GetComponent<engine::Label>();
    const auto button = part->GetComponentInParent<engine::Button>();
    if (part->Name() == name) return part->GetObject();
    if (label && label->text == name && button) return button->GetObject();
  }
  throw std::invalid_argument(fmt::format("{} holds no {}", holder, name));
}

/// Where a tap reaches the middle of that part.
engine::Vec2 MiddleOf(std::string_view holder, std::string_view name) {
  return engine::Screen::ToDisplay(engine::ScreenCenterOf(*PartOf(holder, name)->GetTransform().AsRect()));
}

/// Runs frames until that window has finished opening.
void OpenWholly(test::Sandbox& game, std::string_view window) {
  bool whole = false;
  const auto windows = VantorFramework::MenuController::Instance();
  const auto listener = game.Spawn(R"({"name": "Listener"})");
  windows->OnFinishShowWindow.Add(listener, [&] { whole = windows->IsWindowShowing(window); });
  game.RunFramesUntil([&] { return whole; });
  engine::Destroy(listener);
}

/// Runs frames until the first state of the animator on that object has played through.
void AnimateWholly(test::Sandbox& game, std::string_view object) {
  game.RunFramesUntil([&] {
    const auto found = engine::FindObject(object);
    const auto animator = found ? found->GetComponent<engine::Animator>() : nullptr;
    return animator && animator->CurrentState().normalizedTime >= 1;
  });
}

PuzzleRig& Puzzle(test::Sandbox& game) { return static_cast<PuzzleRig&>(game); }

/// Something that opens by itself while a player is busy, and a button that it offers.
struct Opening {
  std::string name;
  /// Returns in the frame in which it is whole on screen.
  std::function<void(test::Sandbox&)> bring;
  std::string holder;
  std::string button;
  std::function<std::unique_ptr<test::Sandbox>()> launch = [] { return std::make_unique<PuzzleRig>(5); };
  /// Whether the press was taken; by default, a button was clicked.
  std::function<bool()> taken = nullptr;
  /// When its button comes only later, whatever taps do: the taken press waits for it.
  std::function<bool()> offers = nullptr;

  friend void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.name; }
};

/// Whole is when it has finished opening. Then a player needs a moment to see it: a tap up to this long
/// after is refused, and one this long after is taken.
constexpr double kStillRefused = 0.55;
constexpr double kTaken = 0.7;

/// The second tells whether the taps begin a frame after it is whole, so that between them the two runs
/// press at every frame.
class WhatOpensByItself : public TestWithParam<std::tuple<Opening, int>> {};

TEST_P(WhatOpensByItself, TakesNoTapUntilItCanHaveBeenSeen) {
  const auto& [opening, offset] = GetParam();
  const auto game = opening.launch();
  int clicks = 0;
  engine::Button::anyClicked.Add(game->Spawn(R"({"name": "Counter"})"), [&](engine::Button&) { ++clicks; });
  const auto taken = [&] { return opening.taken ? opening.taken() : clicks > 0; };
  opening.bring(*game);
  const double whole = engine::Time::UnscaledNow();
  game->RunFrames(offset);
  while (engine::Time::UnscaledNow() - whole < kStillRefused) {
    game->Tap(MiddleOf(opening.holder, opening.button));
    ASSERT_FALSE(taken()) << "taken " << engine::Time::UnscaledNow() - whole << " s after it was whole";
  }
  game->RunSeconds(whole + kTaken - engine::Time::UnscaledNow());
  if (opening.offers) game->RunFramesUntil(opening.offers);
  game->Tap(MiddleOf(opening.holder, opening.button));
  EXPECT_TRUE(taken()) << "refused " << engine::Time::UnscaledNow() - whole << " s after it was whole";
}

/// A line that takes seconds to write, so that a press that is taken shows by ending the writing.
constexpr auto kLongLine = R"({"$type": "Say", "storyText": "The kettle sings, the shop is warm, and )"
                           R"(the cats are all waiting for the first guest of a long and busy morning."})";

INSTANTIATE_TEST_SUITE_P(
    Openings, WhatOpensByItself,
    Combine(Values(Opening{"Loss",
                           [](test::Sandbox& game) {
                             Puzzle(game).LayRow("ABCDEFG");
                             Puzzle(game).TapRow({0, 1, 2, 3, 4, 5}, 0.2);
                             Puzzle(game).TapTile(PuzzleRig::TileAt(6));
                             OpenWholly(game, "Lose");
                           },
                           "Lose", "ContinueButton"},
                   Opening{"Win",
                           [](test::Sandbox& game) {
                             Puzzle(game).LayRow("AAA");
                             Puzzle(game).TapRow({0, 1, 2}, 0.2);
                             OpenWholly(game, "Win");
                           },
                           "Win", "NextButton", [] { return std::make_unique<PuzzleRig>(5); }, nullptr,
                           [] { return PartOf("Win", "NextButton")->ActiveInHierarchy(); }},
                   Opening{"Tip",
                           [](test::Sandbox& game) {
                             Puzzle(game).MakeTheUndoTipDue();
                             game.RunFramesUntil([] { return PopUpsTutorial::IsActive; });
                             AnimateWholly(game, "UndoTip/DismissTip");
                           },
                           "UndoTip", "DismissTip"},
                   Opening{"Interstitial",
                           [](test::Sandbox& game) {
                             Glim::Ads()->ShowInterstitial({}, "PlayAgain");
                             AnimateWholly(game, "InterstitialAd(Clone)");
                           },
                           "InterstitialAd(Clone)", "LeaveAd"},
                   Opening{"RatingPrompt",
                           [](test::Sandbox& game) {
                             Glim::RateMe()->AskForReviewNow();
                             game.RunFramesUntil([] {
                               const auto popup = engine::FindComponent<RateMeUI>();
                               return popup && popup->IsActiveAndEnabled() && !popup->animating;
                             });
                           },
                           "", "RemindMeLater"},
                   Opening{"SayDialog",
                           [](test::Sandbox& game) {
                             static_cast<test::StorySandbox&>(game).Tell(kLongLine);
                             game.RunFramesUntil([] {
                               const auto dialog = engine::FindComponent<Flowkit::SayDialog>();
                               return dialog && dialog->IsWhole();
                             });
                           },
                           "", "Continue", [] { return std::make_unique<test::StorySandbox>(); },
                           [] {
                             const auto writer = engine::FindComponent<Flowkit::SayDialog>()->GetWriter();
                             return !writer->IsWriting() || writer->IsWaitingForInput();
                           }},
                   Opening{"MenuOfChoices",
                           [](test::Sandbox& game) {
                             static_cast<test::StorySandbox&>(game).Tell(
                                 R"({"$type": "Menu", "text": "Tea"})");
                             game.RunFramesUntil([] {
                               return std::ranges::any_of(engine::FindComponents<engine::Label>(),
                                                          [](auto label) { return label->text == "Tea"; });
                             });
                           },
                           "", "Tea", [] { return std::make_unique<test::StorySandbox>(); }}),
            Values(0, 1)),
    [](const auto& info) { return std::get<0>(info.param).name + std::to_string(std::get<1>(info.param)); });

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

  game.LayRow("ABCDEFG");
  game.TapRow({0, 1, 2, 3, 4, 5, 6});
  game.RunSeconds(0.5);
  game.Key(engine::Key::Escape);
  ASSERT_TRUE(game.Shows("Lose"));
  game.WaitUntil([](const drive::View& view) { return view.buttons.size() == 2; });
  ExpectChoicesBackOffline(game, "ContinueButton");
  ExpectChoicesBackOffline(game, "PlayAgainButton");
  game.TapButton("PlayAgainButton");
  game.RunSeconds(2);

  game.WinAtOnce();
  game.RunSeconds(2);
  ExpectChoicesBackOffline(game, "NextButton");
  EXPECT_EQ(game.Saved("Currencies/Stars"), "1");
}

TEST(LevelWindows, TheLoseWindowPicturesTheTilesThatGoingOnPutsBack) {
  PuzzleRig game;
  game.LayRow("ABCDEAB");
  std::vector<std::string> last;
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
    EXPECT_GT(from - left, (to - from) / 3) << "hides too much of the one before";
    left = from;
  }

  std::vector<std::string> pictured;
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
  game.Spawn(R"({"template": "managers/ad_rules"})");
  game.WinAtOnce();
  EXPECT_FALSE(rules->CanShowInterstitialOnPlayNextLevel() || rules->CanShowADOnFinishLevel());
  game.TapButton("NextButton");
  game.RunSeconds(2);
  game.WinAtOnce();
  EXPECT_TRUE(rules == PuddlewhiskADController::Instance);
  EXPECT_TRUE(rules->CanShowInterstitialOnFailLevel() && rules->CanShowADOnFinishLevel());

  engine::Assets::Load<ADSettings>("ADSettings")->ShowADs = false;
  EXPECT_FALSE(rules->CanShowInterstitialOnFailLevel() || rules->CanShowADOnFinishLevel() ||
               rules->CanShowADOnReactivateLevel());
  game.TapButton("Next");
  game.RunSeconds(1);
  EXPECT_EQ(rules->LevelsCompleted(), 0);
}

}  // namespace
