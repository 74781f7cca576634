/*
 * Drives the game's ad manager against local versions of the mediation, consent and offerwall
 * services, and checks that a request is answered once, with the right result. A test starts the
 * customer's world, asks for an ad, presses buttons on its screen and lets time run, since closes,
 * rewards and retries arrive later. Failures are arranged on the local services, and what the game
 * passed to them is read back from there. Cases that need untouched static state run in a process
 * of their own.
 */
#include "engine/assets/asset_library.h"
#include "engine/audio/audio_system.h"
#include "foundation/save/save_manager.h"
#include "monetization/ads/tool_ads_manager.h"
#include "monetization/customer.h"
#include "monetization/mediation/ads_manager.h"
#include "monetization/mediation/level_play_ads.h"
#include "monetization/mediation/level_play_rewarded_video_manager.h"
#include "services/ads/local/local_ad_mediation.h"
#include "services/consent/local/local_consent.h"
#include "services/local/service_screen.h"
#include "services/offerwall/local/local_offerwall.h"

namespace {

using engine::Preferences;
using services::AdError;
using services::LocalAdMediation;
using services::LocalOfferwall;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The test writes to this service to make loads or shows fail, and reads from its told member what
// the game has passed on.
LocalAdMediation& Mediation() { return services::Get<LocalAdMediation>(); }
float Volume() { return engine::GetSystem<engine::AudioSystem>().MasterVolume(); }

// A customer who notes the answers to ad requests. Answers are appended in the order they come, so
// a test can tell none from one and one from two; the reward is that of the latest video.
struct Viewer : test::Customer {
  using Customer::Customer;

  void AskForVideo(const std::string& placement = "CoinsInStore") {
    const auto ended = [this](const PlacementReward& given, bool completed) {
      reward = given;
      results.push_back(completed);
    };
    Glim::Ads()->ShowVideoAd({&owner, ended}, placement);
  }

  void AskForInterstitial() {
    Glim::Ads()->ShowInterstitial({&owner, [this](bool closed) { results.push_back(closed); }},
                                  "NextLevelInterstitial");
  }

  // Gives the parameters of the first video event found, or an empty map when there is none, in
  // which case reading a key gives an empty string.
  std::map<std::string, std::string> VideoReport() {
    for (auto& event : Events()) {
      if (event.name == "AdPlacement_Video") return event.params;
    }
    return {};
  }

  /// The seconds between the next `count` errors, counted from now.
  std::vector<int> WaitsBetweenErrors(int count) {
    std::vector<int> waits;
    // Gives up after 60 seconds without an error and returns what it has, so a retry that never
    // comes fails the comparison and doesn't hang the test.
    for (double waited = 0; std::ssize(waits) < count && waited < 60; waited += kFrame) {
      RunFrames();
      // Each error sets the count back to nought, so the next wait is measured from it. An error
      // in the very first frame gives 0, and one about two seconds later gives 2.
      if (!log.TakeErrors().empty()) waits.push_back(int(std::lround(std::exchange(waited, 0))));
    }
    return waits;
  }

  std::vector<bool> results;
  PlacementReward reward;
};

TEST(RewardedVideo, MutesTheGameAndRewardsAQuarterSecondAfterItsCloseAlsoWhileTimeStandsStill) {
  Viewer game(30, {.scene = "MainGame"});
  game.RunSeconds(1);
  game.Events();
  // With the game's time stopped, the countdown and the wait before the reward must run on
  // unscaled time.
  engine::Time::SetTimeScale(0);
  game.AskForVideo();
  game.RunSeconds(2.5);
  EXPECT_EQ(Volume(), 0);
  EXPECT_THAT(game.Look().texts, Contains("3"));
  EXPECT_FALSE(game.Sees("Collect"));

  game.TapButton("Collect");
  // The sound is back 0.22 s after the close but the reward is not given yet; 0.07 s more makes
  // 0.29 s, past the quarter second.
  game.RunSeconds(0.22);
  EXPECT_EQ(Volume(), 1);
  EXPECT_THAT(game.results, IsEmpty());
  game.RunSeconds(0.07);
  EXPECT_THAT(game.results, ElementsAre(true));
  EXPECT_THAT(game.EventNames(),
              testing::IsSupersetOf({"ad_impression", "AdPlacement_Video", "AdWatched", "AdRevenue"}));
  // A video that was watched raises the segment's level from 1 to 2; one that could not be offered
  // leaves it at 1.
  EXPECT_EQ(Mediation().told.segment.level, 2);

  // More time must not bring a second answer for the same video.
  game.RunSeconds(2);
  EXPECT_THAT(game.results, SizeIs(1));
  EXPECT_FALSE(Glim::Ads()->IsShowingAds());
  EXPECT_TRUE(Glim::Ads()->IsAdAvaible());
}

TEST(RewardedVideo, ClosedEarlyItGivesNothingAndTheBackKeyGoesNoFurther) {
  Viewer game;
  game.Start();
  for (const bool byKey : {false, true}) {
    game.results.clear();
    game.AskForVideo();
    game.RunSeconds(1);
    // Both ways of closing early must end alike. The empty list of buttons below shows that the
    // back key closed the ad and opened nothing behind it.
    byKey ? game.Key(engine::Key::Escape) : game.TapButton("CloseAd");
    game.RunSeconds(1.1);
    EXPECT_THAT(game.results, ElementsAre(false));
    EXPECT_EQ(game.VideoReport()["Status"], "Cancelled");
    EXPECT_EQ(Volume(), 1);
    EXPECT_FALSE(engine::FindObject("AdLoader"));
    EXPECT_THAT(game.Look().buttons, IsEmpty());
  }
}

TEST(RewardedVideo, ARewardThatFollowsTheCloseStillCounts) {
  Viewer game;
  game.Start();
  // The reward comes 0.9 s after the close, long after the quarter second of the usual case, so a
  // close without a reward can't be taken for a refusal right away.
  Mediation().rewardAfterClose = 0.9;
  game.AskForVideo("Unlisted");
  game.TapButton("Collect");
  game.RunSeconds(3);
  EXPECT_THAT(game.results, ElementsAre(true));
  EXPECT_EQ(game.reward.PlacementName, "Unlisted");
}

// Only the newer request may be answered, and with a single answer.
TEST(RewardedVideo, ASecondRequestTakesTheFirstOnesPlaceAndLeavesTheVolumeSound) {
  // Before the reward, and after it while the close is awaited.
  for (const double asked : {3, 6}) {
    SCOPED_TRACE(asked);
    test::InOwnProcess([asked] {
      Viewer game;
      game.Start();
      // The first request fails the test if it is ever answered.
      Glim::Ads()->ShowVideoAd([](const PlacementReward&, bool) { ADD_FAILURE(); }, "CoinsInStore");
      game.RunSeconds(asked);
      game.AskForVideo();
      EXPECT_THAT(game.results, IsEmpty());
      // One tap finishes the video already on the screen, and its reward goes to the second
      // request.
      game.TapButton("Collect");
      game.RunSeconds(2);
      EXPECT_THAT(game.results, ElementsAre(true));
      EXPECT_EQ(Volume(), 1);
    });
  }
}

TEST(RewardedVideo, ARewardWhoseCloseTheNetworkLeavesOutAnswersTheNextRequestAndBlocksNoLaterVideo) {
  for (const bool anotherReady : {false, true}) {
    SCOPED_TRACE(anotherReady);
    test::InOwnProcess([anotherReady] {
      Viewer game;
      game.Start();
      const auto videos = Glim::Ads()->GetAdsManager()->LevelPlayAd()->GetLevelPlayRewardedVideoManager();
      game.AskForVideo();
      // Long enough for the reward to be earned, but Collect is not tapped, so no close has been
      // sent.
      game.RunSeconds(5.5);
      // Watched to the end and rewarded, the video goes without a close.
      engine::Destroy(engine::FindComponent<services::ServiceScreen>()->GetObject());
      if (anotherReady) videos->LoadRewardedVideo();
      game.RunSeconds(1);
      // Makes sure that the case is the one meant: the next request is made either with another
      // video ready or with none.
      ASSERT_EQ(videos->adReady(), anotherReady);
      game.AskForVideo();
      game.RunSeconds(0.5);
      // The answer comes from the reward already earned. No new screen opens for it, even when
      // another video is ready.
      EXPECT_THAT(game.results, ElementsAre(true));
      EXPECT_EQ(Volume(), 1);
      EXPECT_FALSE(engine::FindComponent<services::ServiceScreen>());

      // The third request needs a loaded video. It must play as usual, which shows that the lost
      // close left nothing blocked, and it brings the second answer and the second report.
      if (!anotherReady) videos->LoadRewardedVideo();
      game.RunSeconds(1);
      game.AskForVideo();
      game.TapButton("Collect");
      game.RunSeconds(1);
      EXPECT_THAT(game.results, ElementsAre(true, true));
      EXPECT_THAT(game.EventNames(), Contains("AdPlacement_Video").Times(2));
      EXPECT_EQ(Volume(), 1);
    });
  }
}

TEST(RewardedVideo, OneThatCouldNotBeOfferedIsAnsweredButNotCounted) {
  Viewer game;
  // The network is off before the start, so no video can have been loaded when the requests are
  // made.
  game.Do("network off");
  game.Start();
  game.log.TakeErrors();
  // This manager is spawned but Init is not called on it, and it must still answer its request.
  const auto alone = game.Spawn<ToolAdsManager>(R"({"ToolAdsManager": {}})");
  for (const auto ads : {Glim::Ads(), alone}) {
    game.results.clear();
    ads->ShowVideoAd({&game.owner, [&](auto, bool completed) { game.results.push_back(completed); }}, "Any");
    EXPECT_THAT(game.results, ElementsAre(false));
    EXPECT_FALSE(ads->IsShowingAds());
    game.RunFrames(2);
    EXPECT_THAT(game.EventNames(), Not(Contains("AdPlacement_Video")));
    EXPECT_EQ(Mediation().told.segment.level, 1);
  }
}

TEST(RewardedVideo, EveryRequestIsAnswered) {
  Viewer game;
  game.Start();
  game.Do("network off");
  game.AskForVideo();
  // The refusal comes within the call itself, with no frame run in between.
  EXPECT_THAT(game.results, ElementsAre(false));
  // This also holds when no video event was sent at all, as a missing key reads as an empty
  // string.
  EXPECT_EQ(game.VideoReport()["PlacementName"], "");

  game.Do("network on");
  // The video is offered but fails as it is about to show, so this attempt is reported, with the
  // error's text and the status -1.
  Mediation().showError = AdError{7, "Broken"};
  game.AskForVideo();
  game.RunFrames(2);
  EXPECT_THAT(game.VideoReport(), testing::IsSupersetOf({std::pair{"Error", "Broken"}, {"StatusID", "-1"}}));
  EXPECT_EQ(Volume(), 1);

  const auto alone = game.Spawn<ToolAdsManager>(R"({"ToolAdsManager": {}})");
  alone->ShowVideoAd({&game.owner, [&](auto, bool completed) { game.results.push_back(completed); }}, "Any");
  // Three requests, three answers, whatever the reason for each refusal.
  EXPECT_THAT(game.results, ElementsAre(false, false, false));
  EXPECT_FALSE(engine::FindObject("AdLoader"));
}

TEST(AdMediation, FailedStartsAreRetriedAfterDoublingWaits) {
  Viewer game;
  game.Do("network off");
  game.Start();
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("LevelPlayOnInitFailed")));
  game.AskForVideo();
  EXPECT_THAT(game.results, ElementsAre(false));
  // The waits double from 2 to 4 seconds, so the next attempt is due 8 seconds after the last
  // error. At 7.9 s nothing is ready yet, and 0.3 s later the attempt has succeeded.
  EXPECT_THAT(game.WaitsBetweenErrors(2), ElementsAre(2, 4));

  game.Do("network on");
  game.RunSeconds(7.9);
  EXPECT_FALSE(Glim::Ads()->IsInterstitialAvaible());
  game.RunSeconds(0.3);
  EXPECT_TRUE(Glim::Ads()->IsInterstitialAvaible());
  EXPECT_TRUE(Glim::Ads()->IsAdAvaible());
}

TEST(AdMediation, ManagersThatComeWithAReloadedSceneShowAdsToo) {
  Viewer game(30, {.scene = "MainGame"});
  game.RunFrames(5);
  // The old manager goes at once while the mediation stays started. The new one can't wait for
  // another start to be announced, and has to take up the running mediation in Init.
  engine::DestroyImmediate(Glim::Ads()->GetObject());
  const auto ads = game.Spawn<ToolAdsManager>(R"({"template": "managers/ads"})");
  ads->Init();
  ads->ShowVideoAd({&game.owner, [&](auto, bool completed) { game.results.push_back(completed); }}, "Any");
  game.TapButton("Collect");
  game.RunSeconds(1);
  EXPECT_THAT(game.results, ElementsAre(true));
  EXPECT_TRUE(ads->IsInterstitialAvaible());
}

// Each world's mediation starts anew, and its videos are offered once it is up.
TEST(AdMediation, EachWorldStartsItsOwn) {
  {
    Viewer last;
    last.Start();
    ASSERT_TRUE(LevelPlayAds::Initialized());
  }
  Viewer game;
  // The flag is static, so it would still be set here if the world before had not cleared it on
  // its way out.
  EXPECT_FALSE(LevelPlayAds::Initialized());
  game.Start();
  EXPECT_TRUE(LevelPlayAds::Initialized());
  game.AskForVideo();
  game.TapButton("Collect");
  game.RunSeconds(1);
  EXPECT_THAT(game.results, ElementsAre(true));
}

TEST(AdMediation, AMinorIsFlaggedAndLeavesNoRecord) {
  // The age of 12 makes the customer a minor: the networks are told so, consent is refused and no
  // user id is handed over. Videos still play and pay.
  Viewer game(12);
  game.Start();
  auto& told = Mediation().told;
  EXPECT_EQ(told.metaData["is_child_directed"], "true");
  EXPECT_EQ(told.metaData["Pangle_COPPA"], "1");
  EXPECT_EQ(told.consent, false);
  EXPECT_EQ(told.segment.name, "minorUsers");
  EXPECT_EQ(told.userId, "");
  game.AskForVideo();
  game.TapButton("Collect");
  game.RunSeconds(1);
  EXPECT_THAT(game.results, ElementsAre(true));
  EXPECT_FALSE(services::Get<LocalOfferwall>().IsConnected());
  // The local services would keep their records in this folder, so its absence shows that nothing
  // was written.
  EXPECT_FALSE(std::filesystem::exists(game.GetHost().DataFolder() / "services"));
}

/// How the consent form stands when the ads start.
enum class Form { Unasked, NotRequired, Required, Allowed, Refused };

// Takes the consent form just as far as the case needs: not asked at all, asked about, or shown
// and answered. Each step gets two frames to finish, as the next one builds on its result.
void Arrange(test::Sandbox& game, Form form) {
  auto& consent = services::Get<services::LocalConsent>();
  if (form == Form::Unasked) return;
  consent.Update({}, {});
  game.RunFrames(2);
  if (form == Form::NotRequired || form == Form::Required) return;
  consent.ShowFormIfRequired({});
  game.RunFrames(2);
  // The screen may be inactive when it is looked for, so inactive objects are included.
  engine::FindComponent<services::ServiceScreen>(engine::Inactive::Include)->Choose(form == Form::Allowed);
  game.RunFrames(2);
}

TEST(AdMediation, AnAdultsConsentComesFromTheConsentText) {
  // The saved text comes first: the one starting with 2 that lists 2878 gives consent, the one
  // starting with 1 without it refuses, and the one starting with 3 leaves the question open, so
  // nothing is passed on. With an empty text the form decides, and a form that is not asked for or
  // still required counts as a refusal.
  const std::tuple<const char*, Form, std::optional<bool>> cases[] = {{"2~70.2878.89", Form::Unasked, true},
                                                                      {"1~70.89", Form::Unasked, false},
                                                                      {"3~2878", Form::Unasked, std::nullopt},
                                                                      {"", Form::Unasked, false},
                                                                      {"", Form::NotRequired, true},
                                                                      {"", Form::Required, false},
                                                                      {"", Form::Allowed, true},
                                                                      {"", Form::Refused, false}};
  for (const auto& [text, form, consent] : cases) {
    test::InOwnProcess([&] {
      // Only the case where no form is required runs without the country setting.
      const bool inSpain = form != Form::NotRequired;
      Viewer game(30, {.settings = inSpain ? R"({"device.country": "ES"})" : "{}"});
      Preferences::SetString("IABTCF_AddtlConsent", text);
      Arrange(game, form);
      game.Start();
      const auto& told = Mediation().told;
      EXPECT_EQ(told.consent, consent) << text << ", form " << int(form);
      EXPECT_FALSE(told.metaData.contains("is_deviceid_optout"));
      EXPECT_THAT(told.userId, testing::MatchesRegex("[0-9]{4}-[0-9]{4}-[0-9]{12}-[0-9]{8}"));
    });
  }
}

TEST(AdMediation, TheTestSuiteOpensOnlyOnATestersDevice) {
  for (const bool tester : {false, true}) {
    test::InOwnProcess([tester] {
      Viewer game;
      // This replaces a static function, and the separate process keeps the replacement away from
      // other tests.
      if (tester) LevelPlayAds::checkSubscribeMe = [](LevelPlayAds::CheatCounts&) { return true; };
      game.Start();
      LevelPlayAds::OpenTestSuite();
      game.RunSeconds(0.5);
      EXPECT_THAT(game.Look().texts, Contains(HasSubstr(tester ? "is_test_suite" : "isn't in debug mode")));
    });
  }
}

TEST(Interstitial, ItsCloseIsReportedOnceAndFailedLoadsAreRetried) {
  // A cap of 1 for this placement lets a single showing use it up, so the check can turn from not
  // capped to capped within the test.
  Viewer game(
      30, {.files = {{"config/Ads/Placements.json",
                      R"({"$type": "AdPlacements", "placements": {"NextLevelInterstitial": {"cap": 1}}})"}}});
  game.Start();
  EXPECT_TRUE(engine::GetSystem<engine::AssetLibrary>().IsLoaded("services/interstitial_ad"))
      << "an ad's screen is loaded with the ad, so that its art is made before it shows";
  EXPECT_FALSE(Glim::Ads()->IsInterstitialPlacementCapped("NextLevelInterstitial"));
  game.AskForInterstitial();
  // Set before the ad is left, so that the load that follows the close fails at once. That gives
  // the waits 0, 2 and 4.
  Mediation().loadError = AdError{1, "No fill"};
  game.TapButton("LeaveAd");
  EXPECT_THAT(game.WaitsBetweenErrors(3), ElementsAre(0, 2, 4));
  EXPECT_THAT(game.results, ElementsAre(true));
  EXPECT_TRUE(Glim::Ads()->IsInterstitialPlacementCapped("NextLevelInterstitial"));

  Mediation().loadError.reset();
  // The next retry is due after 8 seconds, and with the error cleared it succeeds, so an ad is
  // ready again.
  game.RunSeconds(8.1);
  // Now the showing fails, and so does the load after it. The waits start over at 0 and 2, as the
  // successful load in between has set them back.
  Mediation().showError = AdError{2, "Broken"};
  Mediation().loadError = AdError{1, "No fill"};
  game.AskForInterstitial();
  EXPECT_THAT(game.WaitsBetweenErrors(2), ElementsAre(0, 2));
  EXPECT_THAT(game.results, ElementsAre(true, false));
}

TEST(BannerAd, IsShownRefreshedAndReplacedAsAsked) {
  Viewer game;
  game.Start();
  int loads = 0;
  int clicks = 0;
  // The second banner is asked for while the first is up and must replace it: one button is left,
  // near the bottom of the screen.
  for (const auto position : {services::BannerPosition::TopCenter, services::BannerPosition::BottomCenter}) {
    Glim::Ads()->LoadBanner({&game.owner, [&] { ++loads; }}, {&game.owner, [&] { ++clicks; }}, position, {},
                            "Menu", true, true);
    game.RunFrames(3);
  }
  // A banner takes no tap until it can have been seen.
  EXPECT_THAT(game.Look().buttons, IsEmpty());
  game.RunSeconds(0.6);
  ASSERT_THAT(game.Look().buttons, SizeIs(1));
  EXPECT_GT(game.Look().buttons[0].y, 900);
  game.TapButton("Banner");
  // One refresh falls into these 31 seconds and none into the next 31, once refreshing is off.
  // With the two banners asked for, that makes 3 loads.
  game.RunSeconds(31);
  Glim::Ads()->ToggleAutoRefresh(false);
  game.RunSeconds(31);
  EXPECT_EQ(loads, 3);
  EXPECT_EQ(clicks, 1);

  Glim::Ads()->HideBanner();
  EXPECT_FALSE(game.Sees("Banner"));
  Glim::Ads()->ShowBanner();
  game.RunSeconds(0.7);
  EXPECT_TRUE(game.Sees("Banner"));
  Glim::Ads()->DestroyBanner();
  // Showing brings back a hidden banner, but not one that was destroyed.
  Glim::Ads()->ShowBanner();
  game.RunSeconds(0.7);
  EXPECT_FALSE(game.Sees("Banner"));
}

TEST(OfferwallRequest, CallsBackOnceHoweverItIsRefused) {
  Viewer game;
  game.Start();
  auto& service = services::Get<LocalOfferwall>();
  // Each step removes the obstacle before it and puts up its own, so the order matters and one
  // refusal is tested at a time. The player's age is changed last, as nothing sets it back.
  const std::function<void()> obstacles[] = {
      [] {},  // It has not connected yet.
      [&] { game.RunSeconds(3), service.createsPlacements = false; },
      [&] { service.createsPlacements = true, service.hasContent = false; },
      [&] { service.hasContent = true, service.error = "Down"; },
      [&] { service.error.reset(), Preferences::SetInt("PlayerAge", 12); }};
  for (const auto& arrange : obstacles) {
    arrange();
    int calls = 0;
    Glim::Ads()->ShowOfferwall({&game.owner, [&] { ++calls; }});
    game.RunSeconds(0.5);
    // The callback must come once in each case, neither left out nor repeated, so that a caller
    // waiting for the offerwall to end can go on.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(game.Sees("TakeOffer"));
  }
}

TEST(OfferwallRequest, EarningsArePaidOnlyThroughAListener) {
  Viewer game;
  game.Start();
  game.RunSeconds(3);
  VariableBase* coins = SaveManager::GetPersistentVariableBase("Currencies", "Coins");
  const int before = coins->GetValue<int>();
  // The first round has no listener and pays nothing. The listener is added at the end of that
  // round, so the second pays 5, and the total shows that the first round's earnings are not paid
  // later.
  for (const int paid : {0, 5}) {
    Glim::Ads()->ShowOfferwall({});
    game.TapButton("TakeOffer");
    game.RunFrames(2);
    EXPECT_EQ(coins->GetValue<int>(), before + paid);
    // The listener gets a function that does the paying and chooses the variable that it pays
    // into.
    Glim::Ads()->onOfferwallCreditAvaible.Add(&game.owner, [&](auto pay, int amount) { pay(coins, amount); });
  }
  EXPECT_THAT(game.EventNames(), ElementsAre("Ad_Offerwall"));
}

}  // namespace
