/*
 * Tests the inventory, its time and variable modifiers, and the stores that trade in it. Most
 * tests build a Market, change items or store entries directly, then check amounts, pennies, saved
 * records and logged errors together, because a refused purchase must leave all of them
 * consistent. Modifiers are checked first by themselves and then through the prices and
 * availability they give a store. The last, parameterised test builds two worlds in a row to show
 * that lookups made in one do not leak into the next.
 */
#include <functional>

#include "economy/goods/multiple_objects.h"
#include "economy/inventory/required_inventory_item.h"
#include "economy/market.h"
#include "engine/preferences/preferences.h"
#include "foundation/clock/n_time_manager.h"
#include "foundation/modules/code_module.h"
#include "foundation/save/variable_rev.h"
#include "support/analytics.h"

namespace {

using namespace Glimmerbark::VeziRivezurev;
using namespace testing;
using engine::DateTime;
using engine::Guid;
using Glimmerbark::TimeManager::NTimeManager;
using test::Market;

// The save path of the honey's record; 103 is the honey's item id.
constexpr char kHoneyRecord[] = "InventoryStoredData/InventoryItemStoredData_103";

NEconomyModifier Times(float multiplier, bool available = true) {
  NEconomyModifier modifier;
  modifier.costPriceMultiplier = multiplier;
  modifier.available = available;
  return modifier;
}

TEST(Inventory, ClampsAmountsAndSavesThemWithTheFirstDate) {
  Market game;
  InventoryItemData& honey = Market::Item("Honey");
  std::vector<int> heard;
  // The listener hears amounts after clamping: -3 arrives as 0 and 9 as 5. Lowering the top to 2
  // cuts the saved amount too, yet reaches no listener.
  honey.AmountChanged.Add(&honey, [&](int amount) { heard.push_back(amount); });
  // OldGetAmount is no substitute for GetAmount: it gives 4 before the changes and 0 after them,
  // when the saved amount is 2.
  EXPECT_EQ(honey.OldGetAmount(), 4);
  honey.SetAmount(-3);
  // The clock moves on a day before the next change, yet the record must keep 12/20, the first
  // date.
  game.Do("clock +86400");
  honey.SetAmount(9);
  honey.SetTopAmount(2, false);
  honey.SetIsRecentlyUnlock(true);
  EXPECT_THAT(heard, ElementsAre(0, 5));
  EXPECT_EQ(honey.OldGetAmount(), 0);
  EXPECT_EQ(game.Saved(kHoneyRecord),
            R"({"amount":2,"firstUnlockDate":"12/20/2026 10:00:00","isRecentlyUnlock":true})");

  InventoryItemData& ticket = Market::Item("Ticket");
  ticket.SetAmount(INT_MAX - 1);
  // The sum would pass the largest int, so it stops at INT_MAX instead of wrapping to a negative
  // amount.
  ticket.AddAmount(5);
  EXPECT_EQ(ticket.GetAmount(), INT_MAX);
}

TEST(Inventory, FollowsAWipeAndARestore) {
  Market game;
  InventoryItemData& honey = Market::Item("Honey");
  honey.SetAmount(3);
  // Serializing before the backup is made puts the 3 into it.
  SaveManager::Serialize();
  const std::string backup = SaveManager::MakeBackup();

  engine::Preferences::DeleteAll();
  // The honey reference taken before the wipe stays in use, so the same item object must show
  // first the emptied data and then the restored amount.
  SaveManager::Deserialize();
  EXPECT_EQ(honey.GetAmount(), 0);
  EXPECT_EQ(honey.GetFirstUnlockDate(), "");

  SaveManager::RestoreBackup(backup);
  // A restore logs this line as an error even when it succeeds, so it has to be taken from the log
  // here.
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("Restore"));
  EXPECT_EQ(honey.GetAmount(), 3);
}

TEST(Inventory, ADamagedRecordIsLeftAloneAndCostsNothing) {
  Market game;
  // The record stops in the middle of its JSON. Loading reports it, and buying throws before any
  // pennies are taken; the damaged text must stay as it is rather than be overwritten by a fresh
  // record.
  game.Set(kHoneyRecord, "{\"amount\":");
  Inventory::InventoryItemStoredDataInitializator::Initialize();
  EXPECT_THAT(game.log.TakeErrors(), SizeIs(1));
  EXPECT_THROW(Market::Store("Stall").buyProduct(Market::kHoney, 1), engine::JsonError);
  EXPECT_EQ(Market::Pennies(), 100);
  EXPECT_EQ(game.Saved(kHoneyRecord), "{\"amount\":");
}

TEST(Inventory, FindsItemsAndDeclaresTheirVariables) {
  Market game;
  const auto fishes = InventoryDatabase::GetItemsByName("Fish");
  // Two items share this name, in different inventories, so a lookup by name returns a list. The
  // second belongs to the purse.
  ASSERT_THAT(fishes, ElementsAre(InventoryDatabase::GetItemByID(105), InventoryDatabase::GetItemByID(202)));
  EXPECT_EQ(fishes[1]->parentInventory, InventoryDatabase::GetInventoryByName("Purse"));
  EXPECT_FALSE(InventoryDatabase::GetItemByUniqueID("nonsense"));

  using Mode = Inventory::RequiredInventoryItem::Mode;
  Inventory::RequiredInventoryItem required(fishes[1]);  // It has two by default.
  required.quantity = 2;
  for (const Mode mode : {Mode::Default, Mode::Equals, Mode::GreaterThan, Mode::SmallerThan}) {
    required.mode = mode;
    // Relies on the order of the enum: Default and Equals come before the two strict comparisons.
    // With two owned and two required, the first pair is met and GreaterThan and SmallerThan are
    // not.
    EXPECT_EQ(required.IsMet(), mode <= Mode::Equals);
  }

  std::optional<VariableRev> old;
  // Returns the description the variable should have and fills the argument with a second one,
  // whose name is checked below.
  const VariableRev wanted = Market::Item("Honey").GetStoredDataSMVariableForReview(old);
  EXPECT_EQ(wanted, SaveManager::GetPersistentVariableBase(wanted.idVariable)->GetVariableRev());
  EXPECT_EQ(old.value().variableName, "Pantry_Honey");
}

TEST(Inventory, RefusesARepeatedId) {
  Market game;
  // Gives the last item an id that is already taken. The lookup throws rather than picking one of
  // the two.
  InventoryDatabase::GetAllItems().back()->id = 101;
  EXPECT_THROW(InventoryDatabase::GetItemByID(101), std::invalid_argument);
}

TEST(Modifiers, WindowsWrapAndShareOneCalendar) {
  struct Case {
    NewGenericTimeInfo window;
    DateTime date;
    // The units left until the window's last one, or nothing when the date lies outside it.
    std::optional<int> left;
  };
  using enum Modifier;
  // A window whose start is above its end wraps: hours 22 to 2 hold at 23 with 3 left, and days 5
  // to 1 hold on a Sunday, day 0, with 1 left. Dates are numbered as in a leap year, so March 1 is
  // 61 even in 2027 and 60 belongs to February 29 alone. December 31 is thus 366, which leaves 2
  // in the window from 360 to 2.
  const Case cases[] = {
      {{hour, 22, 2}, {2026, 1, 1, 23}, 3},   {{hour, 22, 2}, {2026, 1, 1, 1}, 1},
      {{hour, 22, 2}, {2026, 1, 1, 12}, {}},  {{day, 5, 1}, {2026, 12, 20}, 1},
      {{day, 5, 1}, {2026, 12, 23}, {}},      {{date, 60, 60}, {2028, 2, 29}, 0},
      {{date, 60, 60}, {2027, 3, 1}, {}},     {{date, 61, 61}, {2027, 3, 1}, 0},
      {{date, 61, 61}, {2028, 3, 1}, 0},      {{date, 366, 366}, {2027, 1, 1}, {}},
      {{date, 360, 2}, {2026, 12, 31}, 2},    {{year, 2026, 2028}, {2026, 6, 1}, 2},
      {{year, 2026, 2028}, {2025, 6, 1}, {}}, {{none, 0, 99}, {2026, 1, 1}, {}},
  };
  for (const Case& each : cases) {
    int difference = 0;
    const bool inside = each.window.Evaluate(each.date, difference);
    // Folds the result and the difference into one optional, because the difference means nothing
    // outside the window. The pointer distance gives the number of the failing case.
    EXPECT_EQ(inside ? std::optional(difference) : std::nullopt, each.left) << "case " << &each - cases;
  }
}

TEST(Modifiers, AKeptResultEndsWithItsFirstWindow) {
  test::Sandbox game;
  // Moves the global clock together with the argument, so that both tell the modifier the same
  // time. The calls below share one modifier on purpose: it keeps results between them, so their
  // order matters.
  const auto holds = [](const NTimeModifier& modifier, DateTime now) {
    NTimeManager::OverwriteCurrentTime(now);
    return modifier.Evaluate(now);
  };
  NTimeModifier sundayNight;
  sundayNight.AddHours(22, 2);
  sundayNight.AddDays(0, 0);
  EXPECT_FALSE(holds(sundayNight, {2026, 12, 20, 21, 20}));
  // The refusal from 21:20 still stands at 22:00 sharp and gives way a second later.
  EXPECT_FALSE(holds(sundayNight, {2026, 12, 20, 22}));
  EXPECT_TRUE(holds(sundayNight, {2026, 12, 20, 22, 0, 1}));
  // The hours run on until 2, but the Sunday window closes at 23:59:59, and the earlier end
  // counts. That leaves one second here and refuses half past midnight.
  EXPECT_EQ(sundayNight.TicksToConclude({2026, 12, 20, 23, 59, 58}),
            engine::TimeSpan::FromSeconds(1).Ticks());
  EXPECT_FALSE(holds(sundayNight, {2026, 12, 21, 0, 30}));

  NTimeModifier february;
  // Days 32 to 60 are February 1 to 29. On February 27, 2027, day 58, two days seem to be left,
  // but counting them off would reach March 1 in a year without a 29th. The kept result must not
  // last that long.
  february.AddDates(32, 60);
  EXPECT_TRUE(holds(february, {2027, 2, 27}));
  EXPECT_FALSE(holds(february, {2027, 3, 1, 9}));
}

TEST(Modifiers, CompareSaveVariables) {
  Market game;
  using enum NewGenericVarInfo::Comparison;
  const Guid pennies = Guid::Parse(Market::kPennies), opened = Guid::Parse(Market::kOpened);
  const Guid coins = SaveManager::GetPersistentVariableBase("Currencies:Coins")->IdVariable();
  // Ordering compares numbers or dates, while equality goes by the text: 100 is neither below nor
  // above "100.0", yet it counts as different from it. Text that is no number, such as "lots",
  // fails an ordering. The right side may also name another variable, as with the coins.
  const std::pair<NewGenericVarInfo, bool> cases[] = {
      {{pennies, greater, "99.5"}, true},       {{pennies, greater, ""}, false},
      {{pennies, less, "100"}, false},          {{pennies, lessEqual, "100"}, true},
      {{pennies, lessEqual, "lots"}, false},    {{pennies, equal, "100.0"}, false},
      {{pennies, different, "100.0"}, true},    {{pennies, greaterEqual, coins}, true},
      {{pennies, different, Guid()}, false},    {{Guid(), different, "1"}, false},
      {{opened, greater, "0"}, true},           {{opened, less, "2026-12-25"}, true},
      {{opened, greater, "2026-12-25"}, false},
  };
  for (const auto& each : cases) EXPECT_EQ(each.first.Evaluate(), each.second) << "case " << &each - cases;
}

// The levels are asked in the order entry, store-wide, own, and the first with a modifier whose
// conditions hold settles the matter. Within it, the last such modifier sets the price and the
// first sets availability. So 2 followed by an unavailable 3 gives 15 * 3 = 45 and available,
// while the reverse gives the plain 15 and unavailable.
TEST(Stores, TheFirstLevelWithAModifierDecides) {
  struct Case {
    std::vector<NEconomyModifier> forEntry, storeWide, own;
    double price;
    bool available;
  };
  NEconomyModifier rebate, never = Times(9), dear = Times(1e30F);
  rebate.costAdditive = true;
  // The rebate is added to the base price: 15 - 2.5 = 12.5, which becomes 12. The doubling listed
  // before it has no effect.
  rebate.costAdditiveAmount = -2.5F;
  // Pennies are not below 0 here, so this modifier does not apply, and a level holding nothing
  // else is passed over.
  never.variable.AddVariable(Guid::Parse(Market::kPennies), NVarModifier::Comparison::less, "0");
  const Case cases[] = {
      {{}, {}, {}, 15, true},
      {{Times(2)}, {Times(3, false)}, {Times(4)}, 30, true},
      {{Times(2, false)}, {Times(3)}, {}, 15, false},
      {{never}, {Times(2), rebate}, {Times(4, false)}, 12, true},
      {{}, {never}, {Times(2), Times(3, false)}, 45, true},
      {{}, {}, {Times(2, false), Times(3)}, 15, false},
      {{}, {dear}, {}, INT_MAX, true},
  };
  Market game;
  NStoreObject& stall = Market::Store("Stall");
  const DateTime now = NTimeManager::CurrentTime();
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    // The second list belongs to the cake's entry; the first is left empty for the entry before
    // it.
    stall.modifiers.arrayModifiers = {{}, {each.forEntry}};
    stall.storeModifier = each.storeWide;
    stall.GetProduct(Market::kCake)->modifiers = each.own;
    EXPECT_THAT(stall.getPrice(Market::kCake, now, true), ElementsAre(each.price));
    EXPECT_EQ(stall.IsAvailable(Market::kCake, now, true), each.available);
  }
}

TEST(Stores, ListOnlyWhatIsOnSaleAndFindEntriesByIndex) {
  Market game;
  NStoreObject& stall = Market::Store("Stall");
  const DateTime now = NTimeManager::CurrentTime();
  stall.GetProduct(Market::kTeapot)->available = stall.GetService(Market::kBrushing)->available = false;
  // One honey owned takes it off this list, although buyProduct goes on selling honey up to its
  // top.
  Market::Item("Honey").SetAmount(1);
  EXPECT_THAT(stall.GetAvailableProducts(now),
              ElementsAre(stall.GetProduct(Market::kCake), stall.GetProduct(Market::kFish)));
  EXPECT_THAT(stall.GetAvailableServices(now), IsEmpty());

  int index = 0;
  // The lookup searches beyond this stall: it finds the cheese, which the stall does not sell, and
  // writes its index to the last argument. Buying it here is refused with a logged error.
  EXPECT_EQ(stall.GetProductByInventoryID(1, 104, index), stall.GetProductByName("Cheese"));
  EXPECT_EQ(index, Market::kCheese);
  EXPECT_EQ(stall.GetProductBySMGUID(Market::Item("Cake").GetStoredDataSMVariableGUID())->index(),
            Market::kCake);
  // An unknown index gives null without a log entry, unlike the malformed Guid below.
  EXPECT_FALSE(stall.GetProduct(1));
  EXPECT_FALSE(stall.GetProductByGUID("nonsense", index));
  EXPECT_FALSE(stall.buyProduct(Market::kCheese, 1));
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("The ItemId is not a valid Guid",
                                                 "The product 20 dont exist in this store (Stall)"));
}

TEST(Stores, APurchaseNeedsEveryCurrencyAndIsReportedBeforeItIsPaid) {
  Market game;
  engine::Preferences::SetInt("PlayerAge", 30);
  test::StartAnalytics(game);
  NStoreObject& stall = Market::Store("Stall");
  Market::Item("Cake").SetAmount(1);
  Market::Item("Ticket").SetAmount(2);
  InventoryItemData& fish = *stall.GetInventoryItem(Market::kFish);
  // With room for three fish, the refusal below must come from the tickets: three are needed and
  // two are owned. The pennies would have sufficed, and they stay untouched.
  fish.SetTopAmount(3, false);
  EXPECT_FALSE(stall.buyProduct(Market::kFish, 3));
  EXPECT_EQ(Market::Pennies(), 100);

  EXPECT_TRUE(stall.GetProduct(Market::kFish)->TryBuy(stall, 2));
  // Two fish at 10 pennies and 1 ticket apiece leave 100 - 20 = 80 and 2 - 2 = 0.
  EXPECT_THAT(stall.GetProduct(Market::kFish)->CurrencyValues(), ElementsAre(80, 0));
  EXPECT_EQ(fish.GetAmount(), 2);
  game.RunFrames(2);
  const auto events = game.Events();
  ASSERT_THAT(events, AllOf(SizeIs(2), Each(Field(&test::AnalyticsEvent::name, "ItemBrought"))));
  EXPECT_THAT(events[0].params, IsSupersetOf({Pair("ItemBrought", "Fish")}));
  // Money still reads 100, so the event was filled in before the payment. It is compared as a
  // number because the text format is not the point.
  EXPECT_EQ(std::stod(events[0].params.at("Money")), 100);
  EXPECT_THAT(events[1].params,
              IsSupersetOf({Pair("Price", "10"), Pair("TotalItems", "1"), Pair("StoreName", "Stall")}));
}

TEST(Stores, APurchaseThatTheItemsTopWouldCutShortIsRefused) {
  struct Case {
    int index, owned, quantity;
    bool bought;
  };
  // The cake can be held once, the honey five times.
  const Case cases[] = {
      {Market::kCake, 0, 3, false},  {Market::kCake, 1, 1, false}, {Market::kCake, 0, 1, true},
      {Market::kHoney, 4, 2, false}, {Market::kHoney, 3, 2, true}, {Market::kHoney, 1, INT_MAX, false},
  };
  Market game;
  NStoreObject& stall = Market::Store("Stall");
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    // Refilled for each case, and more than even INT_MAX honeys at 10 would cost, so the item's
    // top is the sole reason to refuse.
    SaveManager::SetPersistentVariable(Market::kPennies, 1e12);
    InventoryItemData& item = *stall.GetInventoryItem(each.index);
    item.SetAmount(each.owned);
    const double price = stall.getPrice(each.index, NTimeManager::CurrentTime(), true).at(0);
    EXPECT_EQ(stall.buyProduct(each.index, each.quantity), each.bought);
    // A refusal is complete: the purchase is not trimmed to the number that would still fit.
    EXPECT_EQ(item.GetAmount(), each.owned + (each.bought ? each.quantity : 0));
    EXPECT_EQ(Market::Pennies(), 1e12 - (each.bought ? price * each.quantity : 0));
  }
}

TEST(Stores, AServiceRunsItsHandlerOncePaid) {
  Market game;
  // Static, so the handler can write to it without a capture.
  static std::vector<double> heard;
  NStoreObject& stall = Market::Store("Stall");
  // Without a handler the service is still sold and paid for: 100 - 12 = 88.
  EXPECT_TRUE(stall.buyService(Market::kBrushing, 1));
  AppDomain::CurrentDomain().Load("Game").AddOperation<ServiceObject::Handler>(
      "Groomer", "OnBuyService",
      [](ServiceObject&, NStoreObject&, const Prices& costs, const std::vector<NCurrency>& paidIn) {
        heard = {costs.at(0), paidIn.at(0).GetValue()};
      });
  EXPECT_TRUE(stall.buyService(Market::kBrushing, 2));
  // The handler gets the price of one, 12, not the total, and sees the balance after payment: 88 -
  // 2 * 12 = 64.
  EXPECT_THAT(heard, ElementsAre(12, 64));
}

TEST(Stores, ASalePaysOnlyForWhatIsOwned) {
  Market game;
  const auto honey = NStoreObject::GetProduct(Market::kHoney);
  Market::Item("Honey").SetAmount(2);
  // Asking for more than is owned sells nothing at all, so both honeys are left for the next call,
  // at 5 pennies apiece.
  EXPECT_FALSE(honey->SellItem(3));
  EXPECT_TRUE(honey->SellItem(2));
  EXPECT_EQ(Market::Item("Honey").GetAmount(), 0);
  EXPECT_EQ(Market::Pennies(), 110);
}

TEST(Stores, AMissingCatalogueIsTriedAgainWithoutRepeatingTheStores) {
  // The file exists but holds another type, which counts as a missing catalogue. A failure is not
  // remembered, so each call tries again and logs again, while the stall must still be listed
  // once.
  test::Sandbox game({.files = {{"config/Stores/Trading.json", R"({"$type": "GameEvent"})"}}});
  EXPECT_FALSE(TradingManager::tradingObject());
  EXPECT_FALSE(TradingManager::tradingObject());
  EXPECT_THAT(game.log.TakeErrors(), AllOf(SizeIs(2), Each("The trading file don't exist!")));
  EXPECT_THAT(TradingManager::storeNames(), Contains("Stall").Times(1));
  EXPECT_FALSE(TradingManager::GetStore(-1));
}

TEST(Stores, SeveralProductsAreEditedAtOnce) {
  Market game;
  const auto cake = NStoreObject::GetProduct(Market::kCake), honey = NStoreObject::GetProduct(Market::kHoney);
  MultipleProductObjects both({honey, cake});
  // A multiple_ flag is set where the products differ, and the shared field then reads false, as
  // isRenewable does. Applying a change writes it to both products and clears the flag.
  EXPECT_TRUE(both.available && both.multiple_isRenewable && both.multiple_nameKey);
  EXPECT_FALSE(both.isRenewable || both.multiple_available || both.multiple_inventory || both.hasError);
  both.ApplyIsRenewableChanges(true);
  both.ApplyNameKeyChanges("Treat");
  EXPECT_TRUE(cake->isRenewable && !both.multiple_isRenewable);
  EXPECT_EQ(honey->nameKey, "Treat");
}

struct LookedUp {
  const char* name;
  std::function<void()> lookUp;
  // GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
  // bytes.
  friend void PrintTo(const LookedUp& row, std::ostream* out) { *out << row.name; }
};

class TheNextWorld : public TestWithParam<LookedUp> {};

// A world that looked up its inventories or stores leaves nothing of them for the next, which finds its own.
TEST_P(TheNextWorld, FindsItsOwnItemsAndStores) {
  {
    // The inner scope destroys this world before the next is built, so a lookup kept from it would
    // point at items that are gone.
    Market last;
    GetParam().lookUp();
  }
  Market next;
  EXPECT_EQ(Market::Item("Honey").id, 103);
  EXPECT_EQ(InventoryDatabase::GetItemByUniqueID("a0000000-0000-4000-8000-000000000103"),
            InventoryDatabase::GetItemByID(103));
  EXPECT_EQ(InventoryDatabase::GetInventoryByName("Purse"),
            InventoryDatabase::GetItemByID(202)->parentInventory);
  EXPECT_EQ(Market::Store("Stall").storeName, "Stall");
  EXPECT_THAT(TradingManager::storeNames(), Contains("Stall").Times(1));
}

// The rows differ in what the first world looks up, since items, inventories and stores may each
// be kept separately. An ASSERT in a lookup leaves just the lambda, so the test body still goes on
// after a failure.
INSTANTIATE_TEST_SUITE_P(Economy, TheNextWorld,
                         Values(LookedUp{"Items",
                                         [] {
                                           ASSERT_FALSE(InventoryDatabase::GetAllItems().empty());
                                           ASSERT_TRUE(InventoryDatabase::GetItemByID(
                                               InventoryDatabase::GetAllItems().front()->id));
                                         }},
                                LookedUp{"Inventories",
                                         [] {
                                           ASSERT_TRUE(InventoryDatabase::GetInventoryByID(
                                               InventoryDatabase::Inventories().front()->ID()));
                                         }},
                                LookedUp{"Stores", [] { ASSERT_FALSE(TradingManager::Stores().empty()); }}),
                         [](const TestParamInfo<LookedUp>& info) { return std::string(info.param.name); });

}  // namespace
