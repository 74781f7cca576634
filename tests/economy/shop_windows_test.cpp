/*
 * Tests two shop windows against a simulated game: a rotating shop whose offers are drawn, saved
 * and sold, and an item log that leafs through its pages. The shop tests spawn the window, drive
 * it by its buttons or its timer hook, then compare the offers with the preferences that hold
 * them. State passes between launches through one data folder. The log tests lay out two page
 * objects that take turns showing three pages of items.
 */
#include "economy/item_log/item_log_grid_window.h"
#include "economy/market.h"
#include "economy/rotating_shop/n_store_controller.h"
#include "engine/preferences/preferences.h"
#include "engine/text/label.h"
#include "shell/controls/ui_dragger.h"
#include "support/analytics.h"

namespace {

using namespace Glimmerbark::Inventory::UI;
using namespace testing;
using engine::Preferences;
using engine::Ref;
using test::Market;

Ref<NStoreController> OpenBarrow(Market& game) {
  const auto shop = game.Spawn<NStoreController>(R"({"template": "market/barrow"})");
  game.RunFrames(2);
  return shop;
}

// An empty slot becomes -1, so the result keeps the slot order and shows gaps.
std::vector<int> Offers(Ref<NStoreController> shop) {
  std::vector<int> offers;
  for (const auto& slot : shop->ItemsOnStore()) offers.push_back(slot ? slot->Index() : -1);
  return offers;
}

TEST(RotatingShop, KeepsItsOffersUntilTheRestockTimeAndThenRedraws) {
  const test::TemporaryFolder data;
  // Runs in a process of its own, so nothing in memory survives between launches and whatever
  // carries over must come from the shared folder. The differing seeds would let an unwanted
  // redraw show up.
  const auto launch = [&](std::uint64_t seed, engine::DateTime time, std::function<void(Market&)> play) {
    test::InOwnProcess([&] {
      Market game({.dataFolder = data.Path(), .seed = seed, .localTime = time});
      game.Spawn(R"({"Glim": {}})");
      play(game);
      game.GetEngine().Close();
    });
  };
  launch(1, {2026, 12, 20, 10}, [](Market& game) {
    const auto shop = OpenBarrow(game);
    EXPECT_THAT(game.Pref("StoreReload_9").value(), StartsWith("2026-12-20 11:00:00."));
    // The button is found by its price: 15 buys the cake if it was drawn, otherwise 50 buys the
    // teapot.
    game.TapButton(std::ranges::count(Offers(shop), Market::kCake) ? "15" : "50");
    EXPECT_THAT(game.Look().texts, Contains("Sold").Times(1));
    Preferences::SetString("seen", engine::Join(game.Look().texts, " "));
  });
  // Two seconds before the restock, the texts must match those stored by the first launch, "Sold"
  // included.
  launch(2, {2026, 12, 20, 10, 59, 58}, [](Market& game) {
    OpenBarrow(game);
    EXPECT_EQ(engine::Join(game.Look().texts, " "), Preferences::GetString("seen"));
    const double pennies = Market::Pennies();
    game.TapButton("Sold");
    // Staying below the starting 100 shows that the first launch's payment was saved; staying
    // equal shows that a sold slot charges nothing.
    EXPECT_THAT(Market::Pennies(), AllOf(Eq(pennies), Lt(100)));
  });
  launch(3, {2026, 12, 20, 11, 0, 1}, [](Market& game) {
    const auto shop = OpenBarrow(game);
    // The item bought in the first launch is now owned, so the redraw must leave it out and take
    // the other one.
    const int notBought = Market::Item("Cake").IsUnlocked() ? Market::kTeapot : Market::kCake;
    EXPECT_THAT(Offers(shop), UnorderedElementsAre(notBought, Market::kHoney, Market::kCheese));
    EXPECT_THAT(game.Look().texts, Not(Contains("Sold")));
  });
}

TEST(RotatingShop, LeadsWithACheapOfferAndLeavesOutWhatIsOwned) {
  Market game;
  const auto shop = OpenBarrow(game);
  std::set<int> leaders;
  // Forty draws make it very likely that each possible leader turns up. The set sorts them by
  // index, and the teapot must not be among them.
  for (int draw = 0; draw < 40; ++draw) {
    shop->OnTimeUp();
    leaders.insert(Offers(shop).front());
  }
  EXPECT_THAT(leaders, ElementsAre(Market::kCake, Market::kHoney, Market::kCheese));

  // One cake or one cheese is enough to drop it from the offers, but honey stays on offer. Two
  // candidates remain for three slots, so the last is empty, with no saved record and no child in
  // the holder.
  for (const char* owned : {"Cake", "Honey", "Cheese"}) Market::Item(owned).SetAmount(1);
  shop->OnTimeUp();
  EXPECT_THAT(Offers(shop), AnyOf(ElementsAre(Market::kHoney, Market::kTeapot, -1),
                                  ElementsAre(Market::kTeapot, Market::kHoney, -1)));
  EXPECT_EQ(game.Pref("9_Item_2"), std::nullopt);
  EXPECT_EQ(shop->itemsHolder->ChildCount(), 2);
}

TEST(RotatingShop, ChargesThePriceThatItShowsAndMarksOnlyASale) {
  Market game;
  Preferences::SetInt("PlayerAge", 30);
  test::StartAnalytics(game);
  NStoreObject& barrow = Market::Store("Barrow");
  barrow.itemIds = {Market::kHoney};
  // Honey costs 10, and 10 * 0.75 = 7.5 is shown as 7, the fraction dropped.
  barrow.storeModifier.emplace_back().costPriceMultiplier = 0.75F;
  Market::Item("Honey").SetAmount(2);
  const auto shop = OpenBarrow(game);

  game.Set("Market/Pennies", "6");
  game.TapButton("7");
  EXPECT_FALSE(shop->IsStoreSoldOut());

  game.Set("Market/Pennies", "100");
  // The price changes behind a button that still reads 7. That tap must not charge the unseen
  // price; the button reads 10 afterwards, and the next tap pays it.
  barrow.storeModifier.clear();
  game.TapButton("7");
  EXPECT_EQ(Market::Pennies(), 100);
  game.TapButton("10");
  game.RunFrames(2);
  EXPECT_EQ(Market::Pennies(), 90);
  EXPECT_EQ(Market::Item("Honey").GetAmount(), 3);
  EXPECT_TRUE(shop->IsStoreSoldOut());
  EXPECT_EQ(game.Pref("9_Item_0"), R"({"itemId":12,"tierUnlocked":true,"prefId":0})");
  // The event carries the amount held before the purchase, 2, although 3 are owned by now.
  EXPECT_THAT(game.Events().back().params,
              IsSupersetOf({Pair("ItemID", "12"), Pair("AmountOnInventory", "2")}));

  // Three honeys are owned, so the fourth sale finds none and pays nothing: 90 + 3 * 5 = 105.
  for (int sale = 0; sale < 4; ++sale) shop->ItemsOnStore().front()->OnSell();
  EXPECT_EQ(Market::Pennies(), 105);
}

TEST(RotatingShop, LeavesOutSavedSlotsThatItCannotUse) {
  Market game;
  // A restock time still ahead makes the shop read the saved slots instead of drawing new ones.
  Preferences::SetString("StoreReload_9", "2027-01-01 00:00:00");
  Preferences::SetString("9_Item_0", R"({"itemId":99})");
  Preferences::SetString("9_Item_1", "{");
  Preferences::SetString("9_Item_2", R"({"itemId":7,"prefId":2})");
  // The unknown item and the broken JSON leave no gap behind: the list holds the cake alone, not
  // -1 entries.
  EXPECT_THAT(Offers(OpenBarrow(game)), ElementsAre(Market::kCake));
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("The item 99 doesn't exist int the store \"Barrow\"", _));
}

// Five items, two to a page.
class LogSlot : public ItemLogCore {
 public:
  void Configure(int i, int startIndex) override { shown = startIndex + i; }
  void DisableSlot() override { shown = -1; }
  int shown = -1;
};

class LogPage : public ItemLogPageCore<ItemLogWindowCore, LogSlot> {
 public:
  int PageLimit() override { return 2; }
  int TotalSlots() override { return 2; }
  // Five items at two a page make three pages, the last with one slot disabled.
  int TotalItems() override { return 5; }
};

class LogWindow : public ItemLogGridWindow<LogPage, LogSlot, ItemLogWindowCore> {
 public:
  int TotalOrderedItems() override { return 5; }

  // Reads the page whose x is nearest to 270, since either of the two page objects may be the one
  // in view.
  std::vector<int> InTheMiddle() {
    const auto page = std::ranges::min(
        pages, {}, [](auto each) { return std::abs(each->GetTransform().Position().x - 270); });
    return {page->Slots()[0]->shown, page->Slots()[1]->shown};
  }
};

TEST(ItemLog, PagesComeRoundByDraggingAndByTheArrows) {
  test::StorySandbox game;
  // The layout below names these types, so they are registered before it is spawned.
  engine::Register<LogSlot>();
  engine::Register<LogPage>();
  const auto log = game.Spawn<LogWindow>(R"({"template": "parts/canvas",
    "LogWindow": {"pages": ["#A", "#B"], "PageCircles": ["#First", "#Second"], "PageIndexToken": "#Token", "leftArrow": "#Left"},
    "children": [
      {"name": "Frame", "Graphic": {}, "UIDragger": {"DragTarget": "#Strip", "DragResistance": 2}, "children": [
        {"name": "Strip", "children": [
          {"name": "A", "rect": {"size": [900, 900]}, "LogPage": {"LinkedPage": "#B", "SlotsParent": "#", "horizontalOffset": 520},
           "children": [{"LogSlot": {}}, {"LogSlot": {}}]},
          {"name": "B", "rect": {"size": [900, 900], "position": [-1100, 0]},
           "LogPage": {"LinkedPage": "#A", "SlotsParent": "#", "horizontalOffset": 520}, "children": [{"LogSlot": {}}, {"LogSlot": {}}]}]}]},
      {"name": "First"}, {"name": "Second"}, {"name": "Token"},
      {"name": "Left", "template": "parts/icon_button", "rect": {"position": [0, -800]}}]})");
  game.Wait(0.2);
  EXPECT_EQ(log->mainPage, 0);
  EXPECT_EQ(log->PageIndexToken->Parent()->Name(), "First");

  const auto swipe = [&] {
    game.Drag({480, 400}, {100, 400});
    game.Wait(0.5);
  };
  swipe();
  EXPECT_THAT(log->InTheMiddle(), ElementsAre(2, 3));
  EXPECT_EQ(log->PageIndexToken->Parent()->Name(), "Second");
  swipe();
  EXPECT_THAT(log->InTheMiddle(), ElementsAre(4, -1));
  // There are circles for two pages only, so on the third the token is hidden.
  EXPECT_FALSE(log->PageIndexToken->GetObject().ActiveSelf());
  swipe();
  EXPECT_THAT(log->InTheMiddle(), ElementsAre(0, 1));
  // Going left from the first page wraps to the last, index 2.
  game.TapButton("Left");
  game.Wait(0.1);
  EXPECT_THAT(log->InTheMiddle(), ElementsAre(4, -1));
  EXPECT_EQ(log->mainPage, 2);
}

}  // namespace
