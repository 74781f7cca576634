/*
 * Plays the template's whole scene through its buttons, from the main menu into levels and back,
 * and checks coins, lives, ads, power-ups, skins and level progress. The tests tap as a player
 * would, and call the controllers directly where a state would take long to reach. Coins, held
 * power-ups and the level are read from the running game, so their helpers work only while a game
 * exists. Where something has to last, a second launch on the same data folder looks for it.
 */
#include "pipkin/template/template_game.h"

#include <gmock/gmock.h>

#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "pipkin/template/game/game_controller.h"
#include "pipkin/template/game/level_controller.h"
#include "pipkin/template/lives/lives_manager.h"
#include "pipkin/template/lives/lives_system.h"
#include "pipkin/template/map/map_behavior.h"
#include "pipkin/template/pages/ui_game.h"
#include "pipkin/template/power_ups/pu_reward.h"
#include "pipkin/template/skins/skin_controller.h"
#include "pipkin/template/skins/sprite_skins.h"
#include "pipkin/template/store/ui_store.h"
#include "pipkin/ui/pages/ui_controller.h"
#include "puzzle/data/preloaded_level_data.h"
#include "puzzle/dock/dock_base.h"
#include "puzzle/power_ups/pu_behavior.h"

namespace {

using namespace Pipkin;
using engine::Assets;
using test::LaunchTemplateGame;
using test::TemplateGame;

int Coins() { return CurrencyController::Get(CurrencyType::Coins); }
int Held(PUType type) { return PUController::GetPowerUpBehavior(type)->Settings().save->Amount; }
LevelController& Level() { return *LevelController::Instance(); }

// Takes an index that counts from zero, so 2 opens what the screen calls LEVEL 3. It loads the
// level without going through the menu's buttons, then waits for the board to settle.
void Enter(TemplateGame& game, int levelIndex) {
  GameController::LoadLevel(levelIndex);
  game.Wait(2);
}

test::SandboxOptions WithLives(const std::string& object) {
  return {.files = {{"templates/template/lives.json", object}}};
}

TEST(TemplateGame, ALevelPaysItsCoinsAVideoMultipliesThemAndClosingItMovesOn) {
  const test::TemporaryFolder data;
  LaunchTemplateGame(data, [](TemplateGame& game) {
    game.Play("LEVEL 1");
    game.Win();
    EXPECT_TRUE(game.Reads("+30"));
    // A new player has 100 coins, so the level's 30 make 130. They are already paid here, before
    // the video is offered.
    EXPECT_EQ(Coins(), 130);
    EXPECT_EQ(LivesManager::Lives(), 4);

    game.TapButton("MultiplyButton");
    game.TapButton("Get Reward Button");
    game.Play("NextButton");
    // The video makes the 30 coins worth four times as much: 100 + 120 = 220, or 90 on top of what
    // was paid.
    EXPECT_EQ(Coins(), 220);
    EXPECT_TRUE(game.Reads("LEVEL 2"));
    EXPECT_TRUE(game.Reads("220"));

    game.Win();
    game.TapButton("MultiplyButton");
    // Closing the video early leaves the plain 20 coins, 220 + 20 = 240, and starts the next level
    // by itself, which is why this tap waits for a board.
    game.Play("Close Button");
    EXPECT_TRUE(game.Reads("LEVEL 3"));
    EXPECT_EQ(Coins(), 240);
  });
  LaunchTemplateGame(data, [](TemplateGame& game) {
    EXPECT_TRUE(game.Reads("LEVEL 3"));
    EXPECT_FALSE(game.Reads("LEVEL 1"));
    Enter(game, 0);
    game.Win();
    // A level that was won before pays a quarter. The division is between integers, so 30 / 4
    // gives 7 and the total is 247.
    EXPECT_EQ(Coins(), 240 + 30 / 4);
  });
}

TEST(TemplateGame, AfterTheLastLevelItGoesHomeAndGivesTheLifeBack) {
  TemplateGame game;
  // Cutting the list to one level before playing makes the first level the last, so there is no
  // next one to start.
  Level().Database()->levels.resize(1);
  game.Play();
  game.Win();
  game.TapButton("NextButton");
  game.Wait(1.5);
  EXPECT_TRUE(game.Offers("PlayButton"));
  EXPECT_EQ(Level().MaxReachedLevelIndex(), 0);
  // While a level is being played or has just been won the count is 4. Going home instead of on to
  // another level brings it back to 5.
  EXPECT_EQ(LivesManager::Lives(), 5);
}

TEST(TemplateGame, AFullDockLosesAndAVideoOrALifeLeadsOn) {
  TemplateGame game;
  Enter(game, 2);
  game.FillDock();
  game.TapButton("ReviveButton");
  game.TapButton("Get Reward Button");
  game.Wait(2);
  EXPECT_TRUE(GameController::IsGameActive()) << "a level without a timer cannot run out of time";
  // Seven tiles filled the dock, and reviving takes three of them out again, which leaves room to
  // go on.
  EXPECT_EQ(game.Look().dock.size(), 4);

  // Reports a full dock directly, so the level is lost a second time without tapping more tiles.
  Level().OnSlotsFilled();
  game.Play("ReplayButton");
  EXPECT_THAT(game.Look().dock, testing::IsEmpty());
  EXPECT_TRUE(game.Reads("LEVEL 3"));
  // Revived by the video and then replayed, the level has cost one life of five in all.
  EXPECT_EQ(LivesManager::Lives(), 4);
}

TEST(TemplateGame, TheTimerWaitsForPopupsEndsItsLevelAndNoOther) {
  TemplateGame game;
  Enter(game, 1);
  game.TapButton("ExitButton");
  // The popup that asks about leaving is open all this time. The same 31 seconds end this level
  // further down, so here the timer must be standing still.
  game.Wait(31);
  EXPECT_TRUE(GameController::IsGameActive());
  game.TapButton("QuitButton");
  game.Wait(1);
  EXPECT_EQ(LivesManager::Lives(), 4);
  EXPECT_TRUE(UILevelNumberText::IsDisplayed());

  Enter(game, 0);
  // This level has no timer. Waiting just as long shows that the one from the level left before
  // does not run on and end it.
  game.Wait(31);
  EXPECT_TRUE(GameController::IsGameActive());

  Enter(game, 1);
  game.TapButton("Close Button");  // By now an interstitial is due.
  game.Wait(31);
  game.TapButton("MenuButton");
  // Losing or leaving levels makes no progress, so the menu still offers the first one.
  EXPECT_TRUE(game.Reads("LEVEL 1"));
}

TEST(TemplateGame, NoAdsTakesItsButtonAndTheBannerAwayForGood) {
  const test::TemporaryFolder data;
  const auto expectNoAds = [](TemplateGame& game) {
    // The store button proves that the menu is on screen, so the missing button and banner below
    // are not missing just because nothing is shown.
    EXPECT_TRUE(game.Offers("StoreButton"));
    EXPECT_FALSE(game.Offers("NoAdsButton"));
    EXPECT_FALSE(game.Reads("TEST BANNER"));
  };
  LaunchTemplateGame(data, [&](TemplateGame& game) {
    EXPECT_TRUE(game.Reads("TEST BANNER"));
    for (const char* button : {"NoAdsButton", "RemoveAdsButton", "ConfirmPurchase"}) game.TapButton(button);
    game.Wait(3);
    expectNoAds(game);
  });
  LaunchTemplateGame(data, expectNoAds);
}

TEST(TemplateGame, TheMapRecyclesItsChunksAndStartsLevels) {
  TemplateGame game;
  // Set before the map is used, so that scrolling is not stopped by the end of the level list.
  GameController::Data()->infiniteLevels = true;
  game.Play("MapButton");
  EXPECT_TRUE(GameController::IsGameActive());
  GameController::ReturnToMenu();
  UIController::HidePage<UIGame>();
  const auto map = engine::FindComponent<MapBehavior>();
  // Each drag pulls the map down by 600, 3000 in all, which has to bring in later chunks and drop
  // the first ones.
  for (int drag = 0; drag < 5; ++drag) game.Drag({20, 150}, {20, 750});
  game.Wait(2);
  EXPECT_GE(map->LowestLoadedChunk()->ChunkId(), 2);
  EXPECT_LE(map->GetTransform().ChildCount(), 3);
}

TEST(TemplateGame, ASkinFromTheStoreStaysSelected) {
  const test::TemporaryFolder data;
  LaunchTemplateGame(data, [](TemplateGame& game) {
    for (const char* button : {"StoreButton", "BuySkin", "CloseStore"}) game.TapButton(button);
    game.Play();
  });
  LaunchTemplateGame(data, [](TemplateGame&) {
    EXPECT_EQ(SkinController::Instance()->GetSelectedSkin<SpriteSkinDatabase>()->ID(), "ginger");
    // The skin cost 80 of the first 100 coins, and the second launch must find both the skin and
    // the lower balance.
    EXPECT_EQ(Coins(), 20);
  });
}

TEST(TemplateGame, WithoutLivesAVideoBuysTheLevel) {
  TemplateGame game;
  LivesManager::SetLifes(0);
  // A plain tap, because without lives no board appears that could be waited for.
  game.TapButton("PlayButton");
  EXPECT_FALSE(GameController::IsGameActive());
  game.TapButton("Watch");
  game.Play("Get Reward Button");
  game.Wait(1);
  EXPECT_TRUE(GameController::IsGameActive());
  // The video pays for this one level: the count is still 0 once the level runs.
  EXPECT_EQ(LivesManager::Lives(), 0);
}

TEST(TemplateGame, PowerUpsAreUsedBoughtAndSaved) {
  const test::TemporaryFolder data;
  LaunchTemplateGame(data, [](TemplateGame& game) {
    Enter(game, 2);
    const drive::View view = game.Look();
    EXPECT_FALSE(std::ranges::any_of(view.buttons, [](const auto& b) { return b.name == "UndoButton"; }))
        << "offered with nothing to undo";
    // The button is not offered, so it is tapped through its object. The tap has to be ignored,
    // and the amount stays at 1.
    game.TapOn(*engine::FindObject("UndoButton"));
    EXPECT_EQ(Held(PUType::Undo), 1) << "there was nothing to undo";
    game.TapButton("ExtraSlotButton");
    // Only the first of the two taps may use up a power-up, since the dock has just one extra slot
    // to give: 7 + 1 = 8.
    game.TapOn(*engine::FindObject("ExtraSlotButton"));
    EXPECT_EQ(Held(PUType::ExtraSlot), 1);
    EXPECT_EQ(Level().Dock()->VisibleSlotCount(), 8);

    // With no shuffle left, the tap opens the purchase instead. Three of them cost 60 coins, so 40
    // of the 100 remain.
    game.TapButton("ShuffleButton");
    game.TapButton("BuyButton");
    EXPECT_FALSE(UIController::IsPopupOpened());
    EXPECT_EQ(Coins(), 40);

    game.TapButton("HintButton");
    // The first tap uses the only hint and this one opens the purchase. The 40 coins are too few,
    // so buying leads to the store and takes nothing.
    game.TapButton("HintButton");
    game.TapButton("BuyButton");
    EXPECT_TRUE(UIController::IsDisplayed<UIStore>());
    EXPECT_EQ(Coins(), 40);
  });
  LaunchTemplateGame(data, [](TemplateGame&) {
    EXPECT_EQ(Held(PUType::Shuffle), 3);
    EXPECT_EQ(Held(PUType::Hint), 0);
  });
}

TEST(TemplateGame, ARewardShowsGrantsAndFloatsItsPowerUps) {
  TemplateGame game;
  const auto reward = game.Spawn<PUReward>(R"({"rect": {}, "Image": {}, "PUReward": {"powerUpsData": [
      {"powerUpType": "Hint", "amount": 2, "iconImage": "#", "amountText": "#Amount", "purchaseFloatingText": "#Float"}]},
    "children": [{"name": "Amount", "Label": {}}, {"name": "Float", "active": false, "Label": {}}]})");
  const PUReward::PUData& entry = reward->powerUpsData.front();
  reward->Init();
  reward->ApplyReward();
  game.Wait(0.5);
  // One hint was held from the start and the reward adds two.
  EXPECT_EQ(Held(PUType::Hint), 3);
  EXPECT_EQ(entry.amountText->text, "x2");
  EXPECT_EQ(entry.iconImage->sprite, PUController::GetPowerUpBehavior(PUType::Hint)->Settings().icon);
  // The floating text starts inactive. After half a second it has risen above its place, and a
  // second later it must be hidden again.
  EXPECT_GT(entry.purchaseFloatingText->GetRectTransform()->AnchoredPosition().y, 0);
  game.Wait(1);
  EXPECT_FALSE(entry.purchaseFloatingText->GetObject().ActiveSelf());
}

TEST(TemplateGame, DevelopersJumpBetweenLevelsAndWinWithHints) {
  TemplateGame game;
  Enter(game, 0);
  UIGame& page = *UIController::GetPage<UIGame>();
  // The typed number counts from one, so "3" gives index 2. Text that is no number leaves the
  // level as it was, and "-4" ends at the lowest index, 0.
  for (const auto& [text, index] : {std::pair{"3", 2}, {"three", 2}, {"-4", 0}}) {
    page.OnLevelInputUpdatedDev(text);
    EXPECT_EQ(Level().DisplayedLevelIndex(), index) << text;
  }
  // Goes from index 0 to index 1, and winning that level makes index 2 the highest one reached.
  page.NextLevelDev();
  page.CompleteDev();
  game.Wait(10);
  EXPECT_EQ(Level().MaxReachedLevelIndex(), 2);
}

TEST(TemplateGame, ACustomLevelIsNotWonThroughTheDock) {
  TemplateGame game;
  Enter(game, 0);
  GameController::LoadCustomLevel(Assets::Load<LevelData>("tutorial/first"),
                                  Assets::Load<PreloadedLevelData>("tutorial/first_tiles"), {}, true);
  game.Wait(2);
  EXPECT_TRUE(game.Offers("SkipButton"));
  EXPECT_FALSE(game.Offers("ExitButton") || game.Offers("HintButton"));
  UIController::GetPage<UIGame>()->CompleteDev();
  game.Wait(10);
  // The board has been cleared, which would win a normal level. Here the game stays active and the
  // displayed level remains the one entered before.
  EXPECT_THAT(game.Look().tiles, testing::IsEmpty());
  EXPECT_TRUE(GameController::IsGameActive());
  EXPECT_EQ(Level().DisplayedLevelIndex(), 0);
}

TEST(TemplateGame, TheLivesSystemCatchesUpHereToo) {
  const test::TemporaryFolder data;
  const auto start = [] { LivesSystem::Init(*Assets::Load<LivesData>("Template/Lives")); };
  const auto spend = [&](TemplateGame&) {
    start();
    LivesSystem::TakeLife(3);
  };
  const auto comeBack = [&](TemplateGame&) {
    start();
    EXPECT_EQ(LivesSystem::Lives(), 4);
    EXPECT_NEAR((LivesSystem::Status().NewLifeDate() - engine::DateTime::Now()).TotalSeconds(), 600, 1);
  };
  test::SandboxOptions options = WithLives("{}");
  LaunchTemplateGame(data, spend, options);
  // Three of five lives were spent, which leaves 2. A life returns every 1200 seconds, so 3000
  // seconds bring back two, making 4, and the 600 left over mean that the next is due in another
  // 600.
  options.localTime = options.localTime.AddSeconds(1200 + 1800);
  LaunchTemplateGame(data, comeBack, options);
}

TEST(TemplateGame, TheOtherManagerKeepsItsLivesHereToo) {
  const test::TemporaryFolder data;
  const auto options = WithLives(R"({"VantorCustom_LivesManager": {"data": "Template/Lives"}})");
  LaunchTemplateGame(
      data, [](TemplateGame&) { VantorCustom_LivesManager::RemoveLife(); }, options);
  // The clock is the same as in the first launch, so no life can have grown back and 4 must come
  // from the saved data.
  LaunchTemplateGame(
      data, [](TemplateGame&) { EXPECT_EQ(VantorCustom_LivesManager::Lives(), 4); }, options);
}

}  // namespace
