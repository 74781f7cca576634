/*
 * Follows events from the adapter's static calls to the local analytics service, which stores them
 * for the tests to take out. Until Firebase has started, events and user properties are held back;
 * afterwards each call passes the age and opt-out checks before anything is delivered. Other tests
 * cover what feeds those events: purchase reports, running totals, attribution and conversion
 * values. Totals live in preferences, so they grow even when the event itself is dropped.
 */
#include "support/analytics.h"

#include <gmock/gmock.h>

#include "engine/preferences/preferences.h"
#include "foundation/kvx/analytics_helper.h"
#include "online/analytics/firebase_analytics_manager.h"
#include "online/analytics/gk_analytics_adapter.h"
#include "online/analytics/purchase_report.h"
#include "online/attribution/attribution_manager.h"
#include "online/attribution/skan_value_updater.h"
#include "online/firebase/firebase_manager.h"
#include "services/store/product.h"

namespace {

using namespace testing;
using engine::Preferences;
using services::AnalyticsParameters;
using Adapter = GkAnalyticsAdapter;

services::LocalAnalytics& Delivered() { return services::Get<services::LocalAnalytics>(); }

/// The only new event's parameters, without the three that every event has.
std::string OwnParameters() {
  // Taking the events also removes them, so each call sees just what was sent since the last one.
  // With any count but one, the text names the count and the caller's comparison fails with a
  // readable message.
  const auto events = Delivered().TakeEvents();
  if (events.size() != 1) return fmt::format("{} events", events.size());
  // The three skipped parameters are timeStamp, Level and userID, which come first in that order.
  return services::ParametersToJson({events[0].parameters.begin() + 3, events[0].parameters.end()});
}

// One product carries both stores' prices: 1.994 is reported as 1.99 in the tests without a
// platform setting, and tier 51 as 54.99 on iOS, so a result shows which price was used.
test::SandboxOptions WithCatalog(std::string settings = "{}") {
  return {.files = {{"config/Store/ProductCatalog.json", R"({"$type": "ProductCatalog", "products": [
                       {"id": "coins", "googlePrice": 1.994, "applePriceTier": 51}]})"}},
          .settings = std::move(settings)};
}

// The order id sits three levels deep: the receipt's Payload is JSON in a string, and its json
// field is again JSON in a string. The price 2.125 is exact in binary, and the expected cost of
// 2.12 pins down that such a tie is not rounded up.
services::Product Coins() {
  return {.id = "coins",
          .storeSpecificId = "sku.coins",
          .localizedPrice = 2.125,
          .isoCurrencyCode = "EUR",
          .transactionId = "T1",
          .receipt = R"({"Payload": "{\"json\": \"{\\\"orderId\\\": \\\"O-7\\\"}\"}"})"};
}

TEST(Analytics, HeldBackEventsFollowOnOpenAppWithTheirOwnTime) {
  test::Sandbox game({.utcOffset = engine::TimeSpan(-3, -30, 0)});
  // The parameter with the empty name is left out of the delivered event, while the number and the
  // bool arrive as the texts "5" and "True".
  Adapter::SendEvent("CompleteLevel", {{"level_id", 5}, {"", "nameless"}, {"won", true}});
  // The unsupported provider is warned about at once, even while events are held back; the
  // Firebase copy is still delivered later.
  Adapter::SendEventTo("Second", {AnalyticProviders::Motor, AnalyticProviders::Firebase});
  Adapter::SetUserProperty("cohort", "b");
  EXPECT_THAT(game.log.TakeWarnings(), ElementsAre("Motor Analytics is not supported at the moment"));
  game.Do("clock +60");
  EXPECT_THAT(game.Events(), IsEmpty());

  game.Spawn(R"({"template": "managers/firebase"})");
  game.RunFrames(2);
  // OnOpenApp comes first although its time, 10:01:00, is a minute later than that of the
  // held-back events, which keep 10:00:00 from the moment they were sent.
  EXPECT_THAT(
      game.Do("events"),
      ContainsRegex(R"(\[\{"name":"OnOpenApp","params":\{"timeStamp":"2026-12-20 10:01:00.*)"
                    R"("CompleteLevel","params":\{"timeStamp":"2026-12-20 10:00:00.0000000","Level":"0",)"
                    R"("userID":"","level_id":"5","won":"True"\}\},\{"name":"Second",[^]]*\]\}$)"));
  EXPECT_THAT(Delivered().UserProperties(),
              ElementsAre(Pair("Language", "en-US"), Pair("cohort", "b"), Pair("sign_up_method", "Google"),
                          Pair("userTimeZone", "-03:30:00")));
}

// Each world's analytics start anew: what the last world held back, and its start, stay with it.
TEST(Analytics, EachWorldHoldsBackUntilItsOwnStart) {
  {
    test::Sandbox last;
    Adapter::SendEvent("LastWorlds");
    test::StartAnalytics(last);
  }
  test::Sandbox game;
  // If the last world's start carried over, this event would be delivered at once and the next
  // check would fail.
  Adapter::SendEvent("HeldBack");
  EXPECT_THAT(game.Events(), IsEmpty());
  game.Spawn(R"({"template": "managers/firebase"})");
  game.RunFrames(2);
  EXPECT_THAT(test::EventNames(game), ElementsAre("OnOpenApp", "HeldBack"));
}

TEST(Analytics, TheGateIsAskedAtEveryCall) {
  test::Sandbox game;
  test::StartAnalytics(game);
  struct Case {
    int age, gdprOut, ccpaOut;
    std::size_t sent;
  };
  // Analytics is already running, so each case shows that the values are read anew at each call.
  // Age 15 sends nothing and 16 passes, giving three events for the three calls; either opt-out
  // alone blocks an adult.
  for (const Case c : {Case{15, 0, 0, 0}, {16, 0, 0, 3}, {40, 1, 0, 0}, {40, 0, 1, 0}}) {
    Preferences::SetInt("PlayerAge", c.age);
    CCPA::GDPROptOut(c.gdprOut);
    CCPA::CCPAOptOut(c.ccpaOut);
    Adapter::SendEvent("Plain");
    Adapter::SendEventTo("Chosen", {{"a", 1}}, {AnalyticProviders::IronSource, AnalyticProviders::Firebase});
    FirebaseManager::EventLogin();
    EXPECT_EQ(game.Events().size(), c.sent) << c.age << c.gdprOut << c.ccpaOut;
  }
}

TEST(Analytics, AMinorsEventsAreDroppedAndLeaveNoFile) {
  test::Sandbox game;
  // The age is set before the start, so that even the opening event is dropped.
  Preferences::SetInt("PlayerAge", 12);
  test::StartAnalytics(game);
  const auto attribution = game.Spawn<AttributionManager>(R"({"AttributionManager": {}})");
  attribution->StartRoutine(attribution->FirstConnect(true, nullptr));
  Adapter::SendEvent("Dropped");
  Adapter::TrackAdImpressionEvent("net", "Undo", "rewarded", 0.01, "unit");
  game.RunSeconds(6);
  EXPECT_TRUE(*AttributionManager::started);
  // The count of watched ads is kept on the device although the event about the ad was dropped.
  EXPECT_EQ(Preferences::GetInt("Analytics.User.Total_Ads_Watched"), 1);
  EXPECT_FALSE(std::filesystem::exists(services::ServicePath("")));

  Preferences::SetInt("PlayerAge", 30);
  // Starting again as an adult delivers just the opening event, which shows that the earlier ones
  // were discarded and not held back.
  FirebaseManager::Instance()->InitFirebase();
  game.RunFrames();
  EXPECT_THAT(test::EventNames(game), ElementsAre("OnOpenApp"));
}

TEST(Analytics, TheFirstAdapterDecidesWhetherFirebaseIsUsed) {
  test::Sandbox game;
  test::StartAnalytics(game);
  // This adapter is spawned before the template and turns Firebase off; the template that follows
  // does not turn it on again.
  game.Spawn(R"({"GkAnalyticsAdapter": {"usesFirebaseAnalytics": false}})");
  game.Spawn(R"({"template": "managers/analytics"})");
  Adapter::SendEvent("Unsent");
  Adapter::TrackCurrencySpentEvent("Coins", 5, "Undo");
  EXPECT_THAT(game.Events(), IsEmpty());
  // A provider value outside the known ones throws instead of being skipped, even with Firebase
  // switched off.
  EXPECT_THROW(Adapter::SendEventTo("Odd", {AnalyticProviders(7)}), std::out_of_range);
}

TEST(Analytics, RevenueEventsKeepTheirTypesAndAddUp) {
  test::Sandbox game(WithCatalog());
  test::StartAnalytics(game);
  Adapter::SessionStart();
  Adapter::TrackAdImpressionEvent("net", "Undo", "rewarded", 0.01, "unit");
  // Amounts stay JSON numbers without quotes, so 0.01 is not turned into text as in a plain event.
  EXPECT_EQ(OwnParameters(), R"({"ad_platform":"IronSource","ad_source":"net","placement_name":"Undo",)"
                             R"("ad_format":"rewarded","currency":"USD","value":0.01,"ad_name":"unit"})");
  Adapter::TrackCurrencyEarnedEvent("Coins", 5, "Win");
  EXPECT_EQ(OwnParameters(), R"({"virtual_currency_name":"Coins","value":5,"item_name":"Win"})");
  Adapter::TrackPurchasedProductEvent(Coins());
  EXPECT_EQ(OwnParameters(), R"({"usd_revenue":1.99,"sku":"sku.coins","transaction_id":"T1",)"
                             R"("currency_code":"EUR","cost":2.12,"order_id":"O-7"})");

  // A product missing from the catalog is reported with no revenue but still counts as a purchase.
  // Its receipt has no payload, so the order id is left out and an error is logged, and the
  // 100-character transaction id is cut to 99.
  Adapter::TrackPurchasedProductEvent(
      {.id = "unlisted", .transactionId = std::string(100, 't'), .receipt = "{}"});
  EXPECT_THAT(OwnParameters(), AllOf(StartsWith(R"({"usd_revenue":0.0,)"), Not(HasSubstr("order_id")),
                                     HasSubstr('"' + std::string(99, 't') + '"')));
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("order id")));

  Adapter::TrackPurchasedProductEvent(Coins());
  // Three days are 259200 seconds, so one second less still gives 2 whole install days. The spend
  // of 3.98 is 1.99 twice plus nothing for the unlisted product, while the purchase count is 3.
  game.Do("clock +259199");
  Adapter::SessionStart({{"extra", "x"}});
  EXPECT_THAT(Delivered().UserProperties(),
              IsSupersetOf({Pair("user_total_sessions", "2"), Pair("user_install_days", "2"),
                            Pair("user_install_date", "20261220"), Pair("user_total_ads_watched", "1"),
                            Pair("user_total_purchases", "3"), Pair("user_total_spend", "3.98"),
                            Pair("extra", "x")}));
}

TEST(Analytics, AnApplePurchaseIsPricedByItsTier) {
  test::Sandbox game(WithCatalog(R"({"device.platform": "IOS"})"));
  const auto report = PurchaseReport::Of(Coins());
  EXPECT_EQ(report.usdRevenue, 54.99);
  // Cost is the last parameter here, so no order id follows it, although the receipt is the same
  // one that gives O-7 in the test above.
  EXPECT_EQ(report.parameters.back().name, "cost");
  // Tiers 1 and 72 still have prices, while their outer neighbours 0 and 73 give 0 instead of
  // failing.
  for (const auto& [tier, price] : {std::pair{0, 0.0}, {1, 0.99}, {50, 49.99}, {72, 199.99}, {73, 0.0}}) {
    EXPECT_EQ(GetPriceByApplePriceTier(tier), price) << tier;
  }
}

TEST(Analytics, AnOptOutSwitchesTheEnginesOwnOff) {
  test::Sandbox game;
  KVX_Framework::AnalyticsHelper::CustomEvent("Before");
  EXPECT_THAT(game.log.TakeInfos(), Contains("Before - Ok"));
  CCPA::GDPROptOut(1);
  KVX_Framework::AnalyticsHelper::CustomEvent("Silenced");
  // Opting back in takes effect at once: the next event is written, and the one sent in between
  // stays lost.
  CCPA::GDPROptOut(0);
  FirebaseAnalyticsManager::SendMotorAnalitics("Where", 1, 2, 3);
  EXPECT_THAT(test::ServiceFileLines("engine-analytics.jsonl"),
              ElementsAre(HasSubstr("Before"), HasSubstr("Where")));
}

TEST(Analytics, ConversionPositionsFollowAdsAndRevenue) {
  using Skan = SKANValueUpdater;
  test::Sandbox game;
  // A negative value gives -1, and position 2 begins above 9 and no later than 10.
  for (const auto& [value, position] : {std::pair{-1.F, -1}, {0.F, 0}, {9.F, 1}, {10.F, 2}, {300.F, 7}}) {
    EXPECT_EQ(Skan::GetPosition(value, Skan::adsSKANValue), position) << value;
  }
  Skan::SetMinPrice(0.99F);
  Skan::SetMinPrice(1.99F);
  Skan::IAPPurchased(4.99F);
  Skan::AdWatched();
  EXPECT_THAT(Skan::SendSKAN(), FieldsAre(1, 2));
}

}  // namespace
