/*
 * Buys products through Glim::IAP() from a local store and checks who is granted what after
 * cancellations, lost receivers, restarts and new worlds. A Buyer asks for a product, presses the
 * store's confirm or cancel button, and collects grants and failure reasons in two lists for the
 * tests to compare. Later tests cover subscriptions, whose events come from starting the store
 * again, and the gem store window with its weekly deal.
 */
#include "engine/text/label.h"
#include "engine/types/field_json.h"
#include "foundation/dates/date_events.h"
#include "monetization/customer.h"
#include "monetization/purchases/glim_store_manager.h"
#include "monetization/purchases/tool_iap_manager.h"
#include "monetization/store_window/store_ui.h"
#include "services/store/local/local_store.h"
#include "services/store/product_catalog.h"
#include "shell/localization/localization.h"

namespace {

using engine::DateTime;
using engine::Preferences;
using enum IAP_Product;
using services::LocalStore;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

LocalStore& Store() { return services::Get<LocalStore>(); }
std::string IdOf(IAP_Product product) { return "org.puddlewhisk.game." + engine::EnumName(product); }

struct Buyer : test::Customer {
  using Customer::Customer;

  // The grant callback belongs to the receiver, the failure callback to the buyer's own owner. A
  // test that destroys its receiver therefore gets a purchase that nobody receives. The two frames
  // let the answer or the store's window arrive.
  void Ask(IAP_Product product, engine::Object* receiver = nullptr) {
    // A request can fail without a description, which is recorded as an empty string.
    const auto failed = [this](auto, const services::PurchaseFailureDescription* description) {
      failures.push_back(description ? engine::EnumName(description->reason) : "");
    };
    Glim::IAP()->PurchaseProduct(
        product, {receiver ? receiver : &owner, [=, this] { granted.push_back(product); }}, {&owner, failed});
    RunFrames(2);
  }

  void Press(std::string_view button) {
    TapButton(button);
    RunFrames(2);
  }

  std::vector<IAP_Product> granted;
  std::vector<std::string> failures;
};

/// Sells "coinbundle1" for keeps, "coinbundle2" by subscription, and "coinbundle3" not at all.
test::SandboxOptions OtherKinds(const std::filesystem::path& dataFolder = {}) {
  // The three arrays are matched by position, so the false in extraData is what takes coinbundle3
  // off sale.
  return {.files = {{"templates/managers/purchases.json", R"({"name": "Purchases", "GlimStoreManager": {},
            "ToolIAPManager": {"_iapProducts": {"keys": ["coinbundle1", "coinbundle2", "coinbundle3"],
              "values": ["NonConsumable", "Subscription", "Consumable"], "extraData": [true, true, false]}}})"}},
          .settings = R"({"device.platform": "IOS"})",
          .dataFolder = dataFolder};
}

TEST(Purchase, EveryProductIsOnSaleWithAPriceAndATitle) {
  Buyer game;
  game.Start();
  EXPECT_EQ(Glim::IAP()->GetProductPrice(coinbundle1), "0.99 USD");
  for (const auto& member : engine::EnumMembers<IAP_Product>()) {
    if (member.value == None) continue;
    const auto* item = services::ProductCatalog::FindInDefault(IdOf(member.value));
    ASSERT_TRUE(item) << member.name;
    EXPECT_THAT(Lexiwell::Localization::GetKeys(), Contains(item->titleKey));
    EXPECT_EQ(Glim::IAP()->GetProductPrice(member.value), fmt::format("{} USD", item->googlePrice));
  }
}

TEST(Purchase, GrantsExactlyOnceDespiteADoubleTapAndOtherRequests) {
  Buyer game(30, {.scene = "MainGame"});
  game.RunSeconds(1);
  // A paused game must still sell: the window has to appear and the purchase to finish at time
  // scale 0.
  engine::Time::SetTimeScale(0);
  game.Ask(coinbundle3);
  game.Ask(coinbundle3);
  game.Ask(megapack1);
  EXPECT_THAT(game.Look().texts, Contains("4.99 USD"));
  game.Press("ConfirmPurchase");
  EXPECT_THAT(game.granted, ElementsAre(coinbundle3));
  // Three requests, one failure: just one of the two that came while the window was open is
  // reported.
  EXPECT_THAT(game.failures, ElementsAre("ExistingPurchasePending"));
  EXPECT_EQ(game.Pref("PremiumUser"), "1");
  EXPECT_THAT(game.Events(), Contains(testing::Field(&test::AnalyticsEvent::params,
                                                     Contains(testing::Pair("usd_revenue", "4.99")))));

  // Charges with no request waiting. Neither the product already granted nor megapack1, asked for
  // while another purchase was open, may add a grant.
  Store().Charge(IdOf(coinbundle3));
  Store().Charge(IdOf(megapack1));
  game.RunFrames(2);
  EXPECT_THAT(game.granted, ElementsAre(coinbundle3));
}

TEST(Purchase, CancelledOrOfflineItGrantsNothing) {
  Buyer game;
  game.Start();
  game.Ask(coinbundle1);
  game.Press("CancelPurchase");
  game.Ask(coinbundle1);
  game.Key(engine::Key::Escape);
  game.Do("network off");
  game.Ask(coinbundle1);
  game.RunSeconds(0.5);
  EXPECT_THAT(game.failures, ElementsAre("UserCancelled", "UserCancelled", "PurchasingUnavailable"));
  EXPECT_THAT(game.granted, IsEmpty());
  EXPECT_THAT(game.Look().buttons, IsEmpty());
  EXPECT_EQ(game.Pref("PremiumUser"), std::nullopt);
}

TEST(Purchase, WhatNobodyReceivedGoesToTheNextRequestForItAlsoAfterARestart) {
  const test::TemporaryFolder data;
  // In a process of its own, a world shares just the data folder with the next, so the purchase
  // can be carried over solely by what was saved.
  test::InOwnProcess([&] {
    Buyer game(30, {.dataFolder = data.Path()});
    game.Start();
    auto window = std::make_unique<engine::Object>();
    game.Ask(superpack1, window.get());
    // Destroyed between request and confirmation, so the purchase succeeds with nobody to receive
    // it.
    window.reset();
    game.Press("ConfirmPurchase");
  });
  // The first restart finds the purchase owed and grants it without a window; the second finds it
  // settled and has to offer it for sale again.
  for (const bool owed : {true, false}) {
    test::InOwnProcess([&] {
      Buyer game(30, {.dataFolder = data.Path()});
      game.Start();
      // A cancelled request for another product must not use up what is owed.
      game.Ask(coinbundle1);
      game.Press("CancelPurchase");
      game.Ask(superpack1);
      game.RunSeconds(1.2);
      EXPECT_EQ(game.granted, std::vector(owed, superpack1));
      EXPECT_EQ(game.Sees("ConfirmPurchase"), !owed);
    });
  }
}

TEST(Purchase, WhatNobodyReceivedIsGrantedOnceAndTheRequestAfterBuysAnew) {
  Buyer game;
  game.Start();
  auto window = std::make_unique<engine::Object>();
  game.Ask(superpack1, window.get());
  window.reset();
  game.Press("ConfirmPurchase");
  game.Ask(superpack1);
  EXPECT_THAT(game.granted, ElementsAre(superpack1));
  // The request before this one settled the debt without a button press, so this one opens the
  // window.
  game.Ask(superpack1);
  game.RunSeconds(1.2);
  EXPECT_THAT(game.granted, ElementsAre(superpack1));
  EXPECT_TRUE(game.Sees("ConfirmPurchase"));
}

TEST(Purchase, ANewWorldStartsItsStoreThoughTheLastOneWasStillStarting) {
  {
    // No frame runs after Initialize, so this world ends with its store's start unfinished. A flag
    // that outlived it could keep the next store from starting.
    Buyer last;
    last.Spawn<GlimStoreManager>(R"({"GlimStoreManager": {}})")
        ->Initialize({{.bundle = IdOf(coinbundle1), .initializable = true}});
  }
  Buyer next;
  next.Start();
  EXPECT_EQ(Glim::IAP()->GetProductPrice(coinbundle1), "0.99 USD");
}

// Unlike in the restart test, both worlds run in one process and name no data folder, so a debt
// left in static state would show up here.
TEST(Purchase, ANewWorldOwesNothingThatTheLastOneReceived) {
  {
    Buyer last;
    last.Start();
    auto window = std::make_unique<engine::Object>();
    last.Ask(superpack1, window.get());
    window.reset();
    last.Press("ConfirmPurchase");
    ASSERT_THAT(last.granted, IsEmpty());
  }
  Buyer next;
  next.Start();
  next.Ask(superpack1);
  next.RunSeconds(1.2);
  EXPECT_THAT(next.granted, IsEmpty());
  EXPECT_TRUE(next.Sees("ConfirmPurchase"));
}

TEST(Purchase, AStoreThatDidNotStartIsStartedAgainByTheNextAttempt) {
  Buyer game;
  Store().initFailure = services::InitializationFailureReason::PurchasingUnavailable;
  game.Start();
  const auto price = game.Spawn<engine::Label>(
      R"({"Label": {}, "IAP_EditorHelper": {"costIAP": "#", "product": "coinbundle2"}})");
  EXPECT_EQ(price->text, "--");
  Store().initFailure.reset();
  // The request itself fails, but it starts the store: afterwards the label of a different product
  // has its price.
  game.Ask(coinbundle1);
  EXPECT_THAT(game.failures, ElementsAre(""));
  EXPECT_EQ(price->text, "1.99 USD");
}

TEST(Purchase, OtherKindsAreKeptAndARestoreDoesNotGrantAgain) {
  Buyer game(30, OtherKinds());
  game.Start();
  // Asking for a product that is not on sale ends in the log and adds nothing to failures.
  game.Ask(coinbundle3);
  EXPECT_EQ(Glim::IAP()->GetProductPrice(coinbundle3), "--");
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(testing::EndsWith("coinbundle3 doesn't exist")));
  game.Ask(coinbundle1);
  game.Press("ConfirmPurchase");
  EXPECT_TRUE(Glim::IAP()->NonConsumableHasBeenPurchased(coinbundle1));

  int deliveries = 0;
  // Added after the purchase, so it counts what the restore and the repeated request deliver. One
  // delivery means that the restore came through, while granted shows that it did not run the
  // earlier callback again.
  Glim::IAP()->GetComponent<GlimStoreManager>()->successCall.Add(&game.owner, [&] { ++deliveries; });
  Glim::IAP()->RestorePurchasesOniOS();
  game.RunFrames(2);
  game.Ask(coinbundle1);
  EXPECT_EQ(deliveries, 1);
  EXPECT_THAT(game.granted, ElementsAre(coinbundle1));
  EXPECT_THAT(game.failures, ElementsAre("DuplicateTransaction"));
}

TEST(Subscription, EachNewPeriodIsReportedOnce) {
  Buyer game(30, OtherKinds());
  game.Start();
  game.Ask(coinbundle2);
  game.Press("ConfirmPurchase");
  game.Events();
  const auto check = [&] {
    Glim::IAP()->GetComponent<GlimStoreManager>()->OnInitialized(Store(), Store());
    return game.EventNames();
  };
  EXPECT_THAT(check(), ElementsAre("Subscription"));
  EXPECT_THAT(check(), IsEmpty());
  EXPECT_TRUE(Glim::IAP()->IsSubcribed());
  // 2,700,000 seconds are 31.25 days, enough for the bought period to run out.
  game.Do("clock +2700000");
  EXPECT_THAT(check(), IsEmpty());
  EXPECT_FALSE(Glim::IAP()->IsSubcribed());

  Store().subscription = {IdOf(coinbundle2), true, false, true, DateTime(2027, 1, 21)};
  EXPECT_THAT(check(), IsEmpty());
  // The expiry is all that changes here: 21 January brought no event, 23 January brings one.
  Store().subscription->expireDate = DateTime(2027, 1, 23);
  EXPECT_THAT(check(), ElementsAre("Free_Subscription"));
  EXPECT_TRUE(Glim::IAP()->IsSubcribed());
}

TEST(Subscription, OnlySomeReceiptsDescribeOne) {
  const test::LogCapture log;
  const auto holding = [](const char* member, const std::string& text, std::string store = "GooglePlay") {
    return engine::ToJson(std::map<std::string, std::string>{{"Store", store}, {member, text}});
  };
  const auto google = [&](const char* facts) {
    return holding("Payload", holding("json", holding("developerPayload", facts)));
  };
  // For GooglePlay both trial members must be present, though a value of 0 will do. For
  // AppleAppStore a payload that is not empty suffices. Another store or broken JSON gives false.
  const std::pair<std::string, bool> cases[] = {
      {google(R"({"is_free_trial": 0, "has_introductory_price_trial": 0})"), true},
      {google(R"({"is_free_trial": 0})"), false},
      {holding("Payload", "{}"), false},
      {holding("Payload", "bytes", "AppleAppStore"), true},
      {holding("Payload", "", "AppleAppStore"), false},
      {holding("Payload", "bytes", "Elsewhere"), false},
      {"[1", false}};
  for (const auto& [receipt, describes] : cases) {
    EXPECT_EQ(GlimStoreManager::checkIfProductIsAvailableForSubscriptionManager(receipt), describes)
        << receipt;
  }
}

constexpr char kGemStore[] = R"({"template": "parts/canvas",
  "StoreUI": {"StoreWindow": "#", "TimeLeftLabel": "#Time", "specialDeals": ["#0", "#1", "#2"]},
  "children": [{"name": "Time", "Label": {}}, {"name": "0"}, {"name": "1"}, {"name": "2"},
    {"name": "Gems", "template": "parts/button", "IAPCustomTag_EditorHelper": {"costIAP": "#Caption",
      "product": "coinbundle1", "localizationKey": "Offer", "OnSuccess": "StoreUI.PurchaseCompleted"}}]})";
// The price fills {0}, so the caption reads "Only 0.99 USD", the name by which the test taps the
// button.
const std::map<std::string, std::string> kOfferText{
    {"text/Texts/offer.json", R"({"$type": "TextSheet", "texts": {"Offer": {"en": "Only {0}"}}})"}};

TEST(GemStore, TheDealChangesEachSundayAtTen) {
  Buyer game(30, {.files = kOfferText, .localTime = {2026, 12, 20, 9, 0, 0}});
  game.Start();
  const auto store = game.Spawn<StoreUI>(kGemStore);
  EXPECT_EQ(StoreUI::NextDealTime(), DateTime(2026, 12, 27, 10));
  // A step of 612,000 seconds is a week and two hours. The first ends on 27 December at 11:00, the
  // sixth on 31 January at 21:00, still a Sunday, so each step passes one change.
  for (int week = 1, last = 0; week <= 6; ++week) {
    game.Do("clock +612000");
    game.RunFrames(3);
    const int deal = Preferences::GetInt("RubymuttSpecialDeal");
    EXPECT_TRUE(store->specialDeals.at(deal)->ActiveSelf());
    // The exchange yields the previous deal and stores the new one. Were they equal, this line
    // would contradict the one above, so repeating a deal fails too.
    EXPECT_FALSE(store->specialDeals.at(std::exchange(last, deal))->ActiveSelf());
    EXPECT_EQ(StoreUI::NextDealTime(), DateTime(2026, 12, 27, 10).AddDays(7 * week));
  }
}

TEST(GemStore, OnlyTheFirstPurchaseIsReported) {
  Buyer game(30, {.files = kOfferText});
  game.Start();
  game.Spawn(kGemStore);
  // EventNames returns events since its last call, so the second round does not count the first
  // one's report.
  for (const int reports : {1, 0}) {
    game.Press("Only 0.99 USD");
    game.Press("ConfirmPurchase");
    EXPECT_EQ(std::ranges::count(game.EventNames(), "FirstPurchase"), reports);
  }
}

}  // namespace
