/*
 * Runs ads, consent and purchases against local services and checks that requests are answered, at
 * the right time and the right number of times. Results arrive through callbacks on later frames,
 * so tests run frames or wait before they read them. Ad settings come from a config file that
 * WithAds and WithNetwork build for the sandbox, and the local network can be told to fail or to
 * pay late. Tests that need a fresh process, or a second launch over the same data, use
 * InOwnProcess.
 */
#include <thread>

#include <gmock/gmock.h>

#include "pipkin/startup/game_loading.h"
#include "pipkin/template/purchases/iap_manager.h"
#include "pipkin/template/template_sandbox.h"
#include "services/ads/local/local_ad_mediation.h"
#include "services/consent/local/local_consent.h"

namespace Pipkin {
namespace {

using test::TemplateSandbox;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Keeps the answers in order, so a test can see a missing or doubled answer as well as a wrong
// one.
struct Results : engine::Object {
  SimpleBoolCallback Callback() {
    return {this, [this](bool result) { all.push_back(result); }};
  }
  std::vector<bool> all;
};

// The text is put inside the JSON object after a comma, so it must hold at least one member and no
// outer braces or trailing comma.
test::SandboxOptions WithAds(const std::string& fields) {
  return {.files = {{"config/Template/Ads.json", R"({"$type": "AdsSettings", )" + fields + "}"}}};
}

// One provider serves all three ad formats. Consent is switched off so that no form stands between
// the start and the first ad.
test::SandboxOptions WithNetwork(const std::string& provider) {
  return WithAds(fmt::format(
      R"("isUMPEnabled": false, "bannerType": "{0}", "interstitialType": "{0}", "rewardedVideoType": "{0}",
                                "adMobContainer": {{"useAppOpenAd": true}})",
      provider));
}

services::LocalAdMediation& Network() { return services::Get<services::LocalAdMediation>(); }

TEST(TemplateAds, InterstitialsKeepTheirDistanceAndStopWithNoAds) {
  TemplateSandbox game;
  const auto showsAfter = [&](double seconds, bool ignoreConditions = false) {
    Results results;
    game.Wait(seconds);
    AdsManager::ShowInterstitial(results.Callback(), ignoreConditions);
    // The answer must not come from within the call itself, even for a refusal.
    EXPECT_THAT(results.all, IsEmpty());
    // A shown ad answers only after it is closed, while a refused one leaves nothing to tap.
    if (engine::FindObject("Interstitial")) game.TapButton("CLOSE");
    game.RunFrames();
    // An element of a vector<bool> is a proxy into the vector. Without the conversion the lambda
    // would return that proxy after results is destroyed.
    return bool(results.all.at(0));
  };
  EXPECT_FALSE(showsAfter(0, true));
  // The first interstitial is refused at 39 seconds and allowed at 40. After it has been shown, 29
  // more are too few.
  EXPECT_FALSE(showsAfter(39));
  EXPECT_TRUE(showsAfter(1));
  EXPECT_FALSE(showsAfter(29));
  *AdsManager::InterstitialConditions = {[] { return true; }, [] { return false; }};
  // One of the two conditions says no, and that is enough for a refusal. The next call ignores
  // conditions and gets its ad.
  EXPECT_FALSE(showsAfter(2));
  EXPECT_TRUE(showsAfter(0, true));
  AdsManager::DisableForcedAd();
  // Once forced ads are disabled, ignoreConditions no longer helps. Rewarded videos stay
  // available.
  EXPECT_FALSE(showsAfter(0, true));
  EXPECT_TRUE(AdsManager::IsRewardBasedVideoLoaded());
}

TEST(TemplateAds, ASecondRequestTakesOverTheLoadingPanel) {
  TemplateSandbox game(WithAds(R"("isUMPEnabled": false, "loadingAdDuration": 1)"));
  game.AwaitAds();
  AdsManager::ShowInterstitial({}, true);
  game.Wait(0.5);
  AdsManager::ShowRewardBasedVideo({});
  game.Wait(0.8);
  // 1.3 s after the first request its loading time of 1 s is over, yet no interstitial appears.
  // The second request restarted the wait, and its video comes 1.6 s after the first.
  EXPECT_THAT(game.Look().texts, ElementsAre("Ad is loading.."));
  game.Wait(0.3);
  EXPECT_THAT(game.Look().texts, ElementsAre("TEST REWARDED VIDEO", "CLOSE", "GET REWARD"));
}

TEST(TemplateAds, AModuleThatWasNeverStartedStillRefuses) {
  test::PipkinSandbox game;
  Results results;
  AdsManager::ShowRewardBasedVideo(results.Callback());
  AdsManager::ShowInterstitial(results.Callback());
  EXPECT_THAT(results.all, IsEmpty());
  // The refusals are queued even without a started module, and running frames delivers them.
  game.RunFrames(2);
  EXPECT_THAT(results.all, ElementsAre(false, false));
}

TEST(TemplateAds, TheQueueTakesCallsFromOtherThreadsWhileItIsDrained) {
  TemplateSandbox game;
  test::CallCounter counter;
  // The callback is made on the main thread and copied into the new one, which only queues it. The
  // calls run as frames drain the queue.
  std::thread network([callback = counter.Callback()] {
    for (int i = 0; i < 5000; ++i) AdsManager::CallEventInMainThread(callback);
  });
  game.RunFrames(50);
  network.join();
  // Calls queued after the last of the 50 frames are still waiting when the thread ends, so one
  // more run is needed before counting.
  game.RunFrames();
  EXPECT_EQ(counter.calls, 5000);
}

TEST(TemplateAds, ProvidersWaitForConsentAndNeverStartIfThatFails) {
  for (const bool fails : {false, true}) {
    test::InOwnProcess([fails] {
      auto options = WithAds(R"("isIDFAEnabled": true)");
      // Spain is in the region where the consent form is required, so the form comes up.
      options.settings = R"({"device": {"country": "ES"}})";
      TemplateSandbox game(options);
      // Has to be set before loading starts, since loading asks for consent.
      if (fails) services::Get<services::LocalConsent>().formError = "no form";
      test::CallCounter loaded;
      GameLoading::SimpleLoad(loaded.Callback());
      game.Wait(2);
      EXPECT_FALSE(AdsManager::IsModuleInititalized(AdProvider::Dummy));
      if (!fails) game.TapButton(game.Look().buttons.at(0).name);
      game.Wait(2);
      // Loading completes once in both cases: a failed form keeps the ads away but not the game.
      EXPECT_EQ(loaded.calls, 1);
      EXPECT_EQ(AdsManager::IsRewardBasedVideoLoaded(), !fails);
      EXPECT_EQ(game.log.TakeErrors().size(), fails ? 1U : 0U);
    });
  }
}

/// A form that the player leaves without an answer.
struct UnansweredConsent : services::LocalConsent {
  void ShowFormIfRequired(Done done) override { done(std::nullopt); }
};

TEST(TemplateAds, AFormLeftWithoutConsentStartsNoProvider) {
  auto options = WithAds(R"("isUMPEnabled": true)");
  options.settings = R"({"device": {"country": "ES"}})";
  TemplateSandbox game(options);
  // Takes the place of the usual consent service, so it must be provided before SimpleLoad asks
  // for it.
  services::Provide<services::Consent>(game.GetEngine().AddSystem<UnansweredConsent>());
  test::CallCounter loaded;
  GameLoading::SimpleLoad(loaded.Callback());
  game.Wait(3);
  EXPECT_EQ(loaded.calls, 1);
  EXPECT_FALSE(AdsManager::IsModuleInititalized(AdProvider::Dummy));
  // Leaving the form is not a failure, so unlike a form error it logs nothing.
  EXPECT_THAT(game.log.TakeErrors(), IsEmpty());
}

class TemplateAdNetworks : public testing::TestWithParam<const char*> {
 protected:
  // The members are built before this body runs, so the wait gives the chosen network time to
  // start in a running sandbox.
  TemplateAdNetworks() { game.Wait(1.5); }

  void ShowVideo() {
    AdsManager::RequestRewardBasedVideo();
    // The requested video needs a moment to load before it can be shown.
    game.Wait(0.2);
    AdsManager::ShowRewardBasedVideo(results.Callback());
  }

  TemplateSandbox game{WithNetwork(GetParam())};
  Results results;
};

TEST_P(TemplateAdNetworks, EveryRequestIsAnsweredOnce) {
  // The reward arrives half a second after the ad closes. The answer has to wait for it, or a
  // collected video would be reported as false; the 1.2 s below cover that delay.
  Network().rewardAfterClose = 0.5;
  for (const auto* button : {"Collect", "CloseAd"}) {
    ShowVideo();
    game.TapButton(button);
    game.Wait(1.2);
  }
  AdsManager::ShowInterstitial(results.Callback(), true);
  game.TapButton("LeaveAd");
  game.Wait(0.2);
  // Collected, closed early, interstitial closed. The exchange also empties the list, so the
  // second half counts from zero.
  EXPECT_THAT(std::exchange(results.all, {}), ElementsAre(true, false, true));

  Network().showError = {1, "broken"};
  AdsManager::RequestInterstitial();
  ShowVideo();
  AdsManager::ShowInterstitial(results.Callback(), true);
  game.Wait(2);
  // Ads that load but fail to show must still answer, each with false.
  EXPECT_THAT(results.all, ElementsAre(false, false));
}

TEST_P(TemplateAdNetworks, FailedLoadsAreRetriedForAMinute) {
  Network().loadError = {2, "no fill"};
  AdsManager::RequestInterstitial();
  game.Wait(59);
  // Failed attempts stay out of the log while retries go on; only giving up is reported, between
  // 59 and 61 seconds.
  EXPECT_THAT(game.log.TakeErrors(), IsEmpty());
  game.Wait(2);
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("[AdsManager]: Interstitial failed after 5 retries."));
}

INSTANTIATE_TEST_SUITE_P(Both, TemplateAdNetworks, testing::Values("LevelPlay", "AdMob"));

TEST(TemplateAds, ABannerThatWasPaidOffNeverComesBack) {
  for (const auto* provider : {"LevelPlay", "AdMob"}) {
    const test::TemporaryFolder data;
    for (const bool isFirstLaunch : {true, false}) {
      test::InOwnProcess([&] {
        auto options = WithNetwork(provider);
        // Both launches of a provider share this folder, and the next provider gets a new one, so
        // its first launch has a banner again.
        options.dataFolder = data.Path();
        TemplateSandbox game(options);
        game.Wait(2.2);
        // The banner is the only button on screen. On the second launch the saved choice must keep
        // it away from the start.
        EXPECT_EQ(game.Look().buttons.size(), isFirstLaunch ? 1U : 0U) << provider;
        AdsManager::DisableForcedAd();
        game.Wait(0.1);
        EXPECT_THAT(game.Look().buttons, IsEmpty());
        game.Do("pause");
      });
    }
  }
}

TEST(TemplateAds, TheAppOpenAdShowsOnlyWhenFreshAndNotAfterAnotherAd) {
  TemplateSandbox game(WithNetwork("AdMob"));
  const auto showsOnReturn = [&] {
    game.Wait(1.5);
    game.Do("pause");
    game.Do("resume");
    game.Wait(1);
    // A banner may be on screen as well, so the first button counts as an app open ad only if it
    // has another name.
    const bool shows = !game.Look().buttons.empty() && game.Look().buttons.at(0).name != "Banner";
    if (shows) game.TapButton("LeaveAd");
    return shows;
  };
  EXPECT_TRUE(showsOnReturn());
  AdsManager::ShowInterstitial({}, true);
  game.Wait(0.2);
  game.TapButton("LeaveAd");
  // The return right after an interstitial is skipped, and the one after that shows an ad again.
  EXPECT_FALSE(showsOnReturn());
  EXPECT_TRUE(showsOnReturn());
  game.Wait(1);
  // An app open ad expires after four hours. 14401 seconds is one more than that, so the ad
  // already loaded is too old.
  game.Do("clock +14401");
  EXPECT_FALSE(showsOnReturn());
}

TEST(TemplatePurchases, PricesComeWithTheStoreAndNoOutcomeLeavesTheScreenBlocked) {
  test::PipkinSandbox game({}, "Template/InitSettings");
  // Until the store has answered, the price is a placeholder; two frames later the real one is
  // there.
  EXPECT_EQ(IAPManager::GetProductLocalPriceString(ProductKeyType::NoAds), "0.00 USD");
  game.RunFrames(2);
  EXPECT_EQ(IAPManager::GetProductLocalPriceString(ProductKeyType::NoAds), "2.99 USD");
  EXPECT_FALSE(IAPManager::GetProductData(ProductKeyType::PUPack));
  IAPManager::BuyProduct(ProductKeyType::PUPack);
  // A product the store does not know must not leave a payment message on screen.
  EXPECT_THAT(game.Look().texts, IsEmpty());

  game.SpawnPages(R"({"template": "template/examples"})");
  game.RunFrames();
  game.Do("network off");
  IAPManager::BuyProduct(ProductKeyType::NoAds);
  EXPECT_THAT(game.Look().texts, Contains("Payment in progress.."));
  game.Wait(0.1);
  game.Do("network on");
  for (const auto* button : {"NoAds", "ConfirmPurchase", "Restore Purchases"}) game.TapButton(button);
  game.Wait(0.1);
  EXPECT_THAT(game.Look().texts, Not(Contains("Restoring purchased products..")));
  // The newest line comes first: the restore, the purchase before it, and at the bottom the
  // attempt made with the network off.
  EXPECT_THAT(game.Look().texts,
              Contains(testing::StartsWith(
                  "Bought NoAds\nBought NoAds\nCould not buy NoAds: PurchasingUnavailable")));
}

TEST(TemplatePurchases, TheDummyStorePaysAfterASecond) {
  TemplateSandbox game;
  // The sandbox has already started the module, and a second Init is refused, as the end of this
  // test shows. Unloading first makes room for the dummy store.
  IAPManager::UnloadStatic();
  IAPManager::Init(Monetization::Settings(), std::make_unique<DummyIAPWrapper>());
  test::CallCounter bought;
  IAPManager::OnPurchaseComplete.Add(&bought, [&bought] { ++bought.calls; });
  IAPManager::BuyProduct(ProductKeyType::GoldSmall);
  game.Wait(0.9);
  EXPECT_EQ(bought.calls, 0);
  game.Wait(0.2);
  EXPECT_EQ(bought.calls, 1);
  IAPManager::Init(Monetization::Settings());
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("[IAP Manager]: Module is already initialized!"));
}

}  // namespace
}  // namespace Pipkin
