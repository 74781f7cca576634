/*
 * Exercises the currency manager against a running sandbox. A credit is held back for a moment,
 * then booked in the data object, whose stored amount jumps at once while the visual amount counts
 * up to it. The fixture records both streams of updates in two lists that the tests compare.
 * Spending skips the delay, and the last test restarts the game to show that waiting credits
 * survive.
 */
#include <gmock/gmock.h>

#include "foundation/save/save_manager.h"
#include "shell/currency/currency_manager.h"
#include "support/sandbox.h"

namespace {

using namespace VantorFramework;
using enum CurrencyType;
using testing::ElementsAre;

// Being an engine object lets the fixture act as the owner of its own event handlers.
struct Currencies : testing::Test, engine::Object {
  void SetUp() override {
    game.RunFrames();
    data->OnCurrentCurrencyUpdated.Add(this, [this](int amount, CurrencyType) { stored.push_back(amount); });
    data->OnVisualCurrencyUpdated.Add(this, [this](int amount, CurrencyType) { shown.push_back(amount); });
  }

  // Members are built in this order: the sandbox has to exist before the manager is fetched from
  // it, and the manager before its data.
  test::Sandbox game;
  engine::Ref<CurrencyManager> manager = CurrencyManager::Instance();
  engine::Ref<CurrencyData> data = manager->GetCurrencyData();
  std::vector<int> stored;
  std::vector<int> shown;
};

TEST_F(Currencies, ACreditLandsAfterItsDelayAndIsCountedUp) {
  manager->AddCurrency(20, Coins);
  game.RunFrames(41);
  // The player starts with 100 coins, so being short of 101 proves that nothing of the credit has
  // landed after 41 frames.
  EXPECT_FALSE(manager->HasEnoughCurrency(101, Coins));
  game.RunFrames();
  EXPECT_THAT(stored, ElementsAre(120));
  game.RunSeconds(1);
  EXPECT_EQ(data->VisualCoins(), 120);
  ASSERT_GT(shown.size(), 10U);
  EXPECT_EQ(shown.front(), 101);
  // Looks for a neighbouring pair in which the earlier value is equal or larger. Finding none
  // means that the count rises strictly, with no repeated update.
  EXPECT_EQ(std::ranges::adjacent_find(shown, std::greater_equal()), shown.end());
}

TEST_F(Currencies, CreditsDueTogetherLandNewestFirstAndSaturate) {
  // The delay runs on scaled time. Freezing it keeps both credits waiting, so that they fall due
  // together once it moves again.
  engine::Time::SetTimeScale(0);
  manager->AddCurrency(std::numeric_limits<int>::max(), Gems);
  manager->AddCurrency(1, Gems);
  game.RunSeconds(1);
  EXPECT_TRUE(stored.empty());
  engine::Time::SetTimeScale(1);
  game.RunSeconds(6);
  // Gems start at 15. The later credit of 1 lands first and gives 16, then the huge one would
  // overflow and stops at the largest int.
  EXPECT_THAT(stored, ElementsAre(16, std::numeric_limits<int>::max()));
  EXPECT_EQ(data->VisualGems(), std::numeric_limits<int>::max());
}

TEST_F(Currencies, SpendAtOnceAndRefuseWhatMakesNoSense) {
  EXPECT_TRUE(manager->SpendCurrency(100, Coins));
  EXPECT_TRUE(manager->SpendCurrency(0, Stars));
  // A negative amount is stored as 0, which is the third zero in the list below.
  data->SetCurrentCurrency(-5, Gems);
  EXPECT_FALSE(manager->SpendCurrency(1, Coins));
  EXPECT_FALSE(manager->SpendCurrency(-1, Coins));
  EXPECT_FALSE(manager->AddCurrency(-2, Coins));
  EXPECT_FALSE(manager->HasEnoughCurrency(-1, Coins));
  // An unhandled type is still accepted with true, and the errors show up in the log instead.
  EXPECT_TRUE(manager->AddCurrency(5, Ad));
  game.RunSeconds(1);
  EXPECT_THAT(stored, ElementsAre(0, 0, 0));
  EXPECT_THAT(
      game.log.TakeErrors(),
      ElementsAre("Not enough currency to spend. CurrencyType: Coins",
                  "Can't spend negative currency. Currency: -1", "Can't add negative currency. Currency: -2",
                  "Prices can't be negative", "CurrencyType not handled", "CurrencyType not handled"));
}

TEST(WaitingCredits, AreSavedByAPauseAndByTheQuit) {
  const test::TemporaryFolder data;
  const auto launch = [&] {
    auto game = std::make_unique<test::Sandbox>(test::SandboxOptions{.dataFolder = data.Path()});
    game->Spawn(R"({"Glim": {}})");
    return game;
  };
  // The first run has a process to itself, so only the data folder can carry anything over to the
  // second.
  test::InOwnProcess([&] {
    const auto game = launch();
    CurrencyManager::Instance()->AddCurrency(55, Coins);
    game->GetEngine().SetPaused(true);
    // Pausing books the waiting 55 at once: 100 + 55 = 155 is already in the backup.
    EXPECT_THAT(SaveManager::MakeBackup(), testing::HasSubstr(R"("value":"155")"));
    game->GetEngine().SetPaused(false);
    CurrencyManager::Instance()->AddCurrency(1, Stars);
    game->GetEngine().Quit();
  });
  const auto game = launch();
  game->RunSeconds(1);
  // Still 155, so the credit booked by the pause was not added again by the quit or the restart.
  EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyData()->CurrentCoins(), 155);
  EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyData()->CurrentStars(), 1);
}

}  // namespace
