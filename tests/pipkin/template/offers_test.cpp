/*
 * Covers currencies and the offers that sell or give rewards, from the shortened amounts on panels
 * to what a later launch still shows. Offers are described as JSON pages that pair a holder, which
 * decides how the player pays, with a reward; tests tap their buttons and then check balance,
 * texts and objects. A new save begins with 100 coins, and the expected balances build on that.
 * Launches that share a data folder show which purchases are remembered.
 */
#include <gmock/gmock.h>

#include "pipkin/template/currencies/currency_ui_controller.h"
#include "pipkin/template/lives/lives_manager.h"
#include "pipkin/template/offers/paid_holders.h"
#include "pipkin/template/template_sandbox.h"

namespace Pipkin {
namespace {

using test::LaunchTemplate;
using test::TemplateSandbox;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr CurrencyType kCoins = CurrencyType::Coins;

int Coins() { return CurrencyController::Get(kCoins); }

TEST(TemplateCurrencies, AmountsAreShortened) {
  // Negative amounts and those below 1000 stay as they are. Others keep up to two decimals without
  // trailing zeros, as in 1.25K and 1.5K. 9999 rounds up to 10K, but 999999 is cut to 999K and
  // never reads 1000K.
  const std::pair<std::int64_t, const char*> cases[] = {{-5000, "-5000"},
                                                        {999, "999"},
                                                        {1000, "1K"},
                                                        {1250, "1.25K"},
                                                        {1500, "1.5K"},
                                                        {9999, "10K"},
                                                        {12500, "12.5K"},
                                                        {123456, "123K"},
                                                        {999999, "999K"},
                                                        {2000000, "2M"},
                                                        {3'000'000'000'000'000'000, "3"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(CurrencyHelper::Format(value), text);
}

TEST(TemplateCurrencies, OnlyANewSaveTakesTheDefaultAndDebtIsAllowed) {
  const test::TemporaryFolder data;
  // Spends exactly the default 100, so the save holds 0. The next launch must take that 0 as a
  // saved balance and not hand out the default again.
  LaunchTemplate(data, 0, [](auto&) { CurrencyPrice(kCoins, 100).SubstractFromBalance(); });
  LaunchTemplate(data, 0, [](auto&) {
    std::vector<int> differences;
    CurrencyController::SubscribeGlobalCallback(
        CurrencyCallback::Unowned([&](Currency&, int difference) { differences.push_back(difference); }));
    CurrencyController::Substract(kCoins, 30);
    EXPECT_EQ(Coins(), -30);
    CurrencyController::Set(kCoins, 7);
    // Going from 0 to -30 reports -30, while Set reports a difference of 0 although the balance
    // moves from -30 to 7.
    EXPECT_THAT(differences, ElementsAre(-30, 0));
  });
}

TEST(TemplateCurrencies, APanelGoesAWhileAfterItsCurrencyHasRunOut) {
  TemplateSandbox game;
  game.AwaitAds();
  const auto column = game.Spawn<CurrencyUIController>(R"({"template": "parts/canvas",
      "Pipkin.CurrencyUIController": {"panelObject": "template/currency_panel", "parentTrasnform": "#"}})");
  column->Init(CurrencyController::Currencies());
  const auto showsAfter = [&](int amount, double seconds) {
    CurrencyController::Set(kCoins, amount);
    game.Wait(seconds);
    return game.Look().texts;
  };
  // An empty currency keeps its panel for at least 4 seconds; further down it is gone after 6.
  EXPECT_THAT(showsAfter(0, 4), ElementsAre("0"));
  // By now 8 seconds have passed since the balance was 0, so the new coins must have called off
  // the pending removal.
  EXPECT_THAT(showsAfter(1500, 4), ElementsAre("1.5K"));
  EXPECT_EQ(column->GetCurrencyUI(kCoins)->GetRectTransform()->Size().x, 268);
  EXPECT_THAT(showsAfter(0, 6), IsEmpty());
  // A new amount brings a removed panel back, unless the currency has been disabled as below.
  EXPECT_THAT(showsAfter(3, 1), ElementsAre("3"));
  column->DisableCurrency(kCoins);
  EXPECT_THAT(showsAfter(4, 1), IsEmpty());
}

TEST(TemplateOffers, AOneTimeOfferShowsItsPriceWaitsForTheCoinsAndStaysGone) {
  const std::string shop =
      R"({"name": "Purse", "template": "template/coins_panel", "rect": {"anchor": "top"}},
    {"template": "template/currency_button", "LivesReward": {},
     "CurrencyRewardsHolder": {"rewardID": "hour", "disableAfterPurchase": true, "currencyButton": "#", "price": {"price": 150}}})";
  const test::TemporaryFolder data;
  LaunchTemplate(data, 0, [&](auto& game) {
    game.Spawn(R"({"LivesManager": {"data": "Template/Lives"}})");
    game.SpawnPages(shop);
    // Taps the offer in the middle of the screen with 100 coins against a price of 150. Nothing is
    // bought and both numbers stay.
    game.Tap({270, 480});
    EXPECT_THAT(game.Look().texts, ElementsAre("100", "150"));
    CurrencyController::Add(kCoins, 60);
    // 100 + 60 = 160 covers the price and leaves the 10 that the next launch shows.
    game.TapButton("150");
    LivesManager::RemoveLife();
    // A life was just removed, yet the count is full: the reward has made lives infinite.
    EXPECT_TRUE(LivesManager::IsMaxLives());
  });
  LaunchTemplate(data, 0, [&](auto& game) {
    game.SpawnPages(shop);
    // The purchase is remembered across launches, so only the purse is left on the page.
    EXPECT_THAT(game.Look().texts, ElementsAre("10"));
  });
}

TEST(TemplateOffers, AVideoPaysOnceWhenTheCloudLandsAndOnlyIfWatched) {
  TemplateSandbox game;
  game.SpawnPages(R"({"name": "Purse", "template": "template/coins_panel", "rect": {"anchor": "top"}},
    {"template": "parts/button", "AdsRewardsHolder": {"rewardID": "video", "adsButton": "#"},
     "CurrencyReward": {"currencies": [{"amount": 2500, "amountText": "#Caption", "textFormating": "+{0}", "formatTheNumber": true}],
                        "spawnCurrencyCloud": true, "currencyCloudSpawnPoint": "#", "currencyCloudTargetPoint": "#Purse"}})");
  game.TapButton("+2.5K");
  // No video has loaded yet, so the tap gives a message instead of an ad. AwaitAds then makes the
  // same button work.
  EXPECT_THAT(game.Look().texts, Contains("Network error. Please try again later"));
  game.AwaitAds();
  for (const bool watched : {false, true}) {
    game.TapButton("+2.5K");
    game.EndVideo(watched);
    game.Wait(0.5);
    // Holds in both passes for different reasons: the first video was not watched, and after the
    // second the coins are still on their way.
    EXPECT_EQ(Coins(), 100);
    game.Wait(1.5);
  }
  // 100 + 2500: one payment for the two videos, made when the cloud reached the purse.
  EXPECT_EQ(Coins(), 2600);
}

TEST(TemplateOffers, OnlyConsumablesAreOfferedAgain) {
  const auto openShop = [](TemplateSandbox& game) {
    const auto offer = [](const char* key, const char* anchor) {
      return fmt::format(
          R"({{"name": "{0}", "template": "template/iap_button", "rect": {{"anchor": "{1}", "pivot": [{2}, 0.5]}},
          "IAPRewardsHolder": {{"productKey": "{0}", "purchaseButton": "#"}}, "CurrencyReward": {{"currencies": [{{"amount": 10}}]}}}})",
          key, anchor, int(anchor[0] == 'r'));
    };
    game.SpawnPages(offer("GoldSmall", "left") + "," + offer("StarterPack", "right"));
    game.Wait(0.1);
  };
  const test::TemporaryFolder data;
  LaunchTemplate(data, 0, [&](auto& game) {
    openShop(game);
    // The price is tapped again after the first purchase, which works only if the consumable is
    // still on offer. That second purchase is cancelled.
    for (const auto* button :
         {"0.99 USD", "ConfirmPurchase", "0.99 USD", "CancelPurchase", "StarterPack", "ConfirmPurchase"})
      game.TapButton(button);
    game.Wait(0.1);
    // 100 + 10 for GoldSmall + 10 for StarterPack. The cancelled purchase pays nothing.
    EXPECT_EQ(Coins(), 120);
  });
  LaunchTemplate(data, 0, [&](auto& game) {
    openShop(game);
    EXPECT_TRUE(engine::FindObject("GoldSmall"));
    EXPECT_FALSE(engine::FindObject("StarterPack"));
  });
}

TEST(TemplateOffers, NoAdsHidesItsOffersAndGivesBackTheBannersRoom) {
  TemplateSandbox game;
  const std::string offer =
      R"({"name": "Offer", "template": "parts/button", "AdsRewardsHolder": {"adsButton": "#"},
                                "NoAdsReward": {"disableOfferIfNoAdsPurchased": true}})";
  // Two equal offers are on the page, so the check below shows that buying through one removes the
  // other too.
  const auto ui = game.SpawnPages(R"({"name": "Safe"}, )" + offer + "," + offer,
                                  R"({"notchSaveArea": {"safePanels": ["#Safe"]}})");
  const auto safe = ui->notchSaveArea.safePanels.at(0);
  // The anchor is a share of the screen height of 960; the banner takes 90 of it at the bottom.
  EXPECT_FLOAT_EQ(safe->AnchorMin().y * 960, 90);
  game.AwaitAds();
  game.Tap({270, 480});
  game.EndVideo(true);
  game.Wait(0.1);
  // An offer created after the purchase has to disappear as well.
  game.Spawn(offer);
  EXPECT_FALSE(engine::FindObject("Offer"));
  EXPECT_EQ(safe->AnchorMin().y, 0);
}

TEST(TemplateOffers, ATopBannerKeepsItsRoomAtTheTop) {
  TemplateSandbox game(
      {.files = {{"config/Template/Ads.json", R"({"$type": "AdsSettings", "isUMPEnabled": false,
                                                              "dummyContainer": {"bannerPosition": "Top"}})"}}});
  const auto ui = game.SpawnPages(R"({"name": "Safe"})", R"({"notchSaveArea": {"safePanels": ["#Safe"]}})");
  const auto safe = ui->notchSaveArea.safePanels.at(0);
  EXPECT_EQ(safe->AnchorMin().y, 0);
  // The room is measured down from the upper edge, hence 1 minus the anchor; the bottom stays at
  // 0.
  EXPECT_FLOAT_EQ((1 - safe->AnchorMax().y) * 960, 90);
}

}  // namespace
}  // namespace Pipkin
