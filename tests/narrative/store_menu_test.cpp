/*
 * Plays the market stall's menu and the plain dialogue menu as a player would, by reading the
 * labels on screen and tapping buttons. The stall tests go through VisitStall, which runs the
 * block Init and waits for the menu, and then check purse, items and the lines spoken. Menus need
 * time before they can be read or tapped, so each test lets the game run between opening a menu
 * and using it.
 */
#include "economy/market.h"
#include "engine/ui/events/tap_guard.h"
#include "narrative/dialogue/menu/glim_store_menu.h"
#include "narrative/dialogue/menu/menu_dialog_button.h"

namespace {

using namespace testing;
using engine::Ref;
using Flowkit::Flowchart;
using test::Market;

// A button is known by all its labels: here the caption, the price and its shadow.
constexpr char kCakeOption[] = "Cake - still warm 7 7";

// Returns the flowchart so that a test can run Init again on the same stall, which remembers what
// was visited.
Ref<Flowchart> VisitStall(Market& game) {
  const auto stall = game.Spawn(R"({"template": "market/stall"})")->GetComponent<Flowchart>();
  stall->ExecuteBlock("Init");
  game.Wait(3);
  return stall;
}

// Puts the object's name before its labels, which tells a PricedOption from a plain Option.
// TapButton takes the labels alone.
std::vector<std::string> Options(Market& game) {
  std::vector<std::string> options;
  for (const auto& button : game.Look().buttons) options.push_back(button.name + " " + button.text);
  return options;
}

TEST(StoreMenu, SellsAtTheShownPriceAndTheItemOutlastsARestart) {
  const test::TemporaryFolder data;
  // The first run has a process of its own, so the second game can learn of the purchase only from
  // the data folder, not from memory left behind.
  test::InOwnProcess([&] {
    Market game({.dataFolder = data.Path()});
    game.Spawn(R"({"Glim": {}})");
    VisitStall(game);
    EXPECT_THAT(game.Look().texts,
                IsSupersetOf({"Biscuit's stall", "Cake - still warm", "7", "A good brushing", "12"}));
    game.TapButton(kCakeOption);
    EXPECT_THAT(game.ReadLine(), Contains("Enjoy it!"));
    // The purse starts with 100 and the cake costs 7.
    EXPECT_EQ(Market::Pennies(), 93);
    game.GetEngine().Close();
  });
  Market game({.dataFolder = data.Path()});
  EXPECT_EQ(Market::Pennies(), 93);
  EXPECT_EQ(Market::Item("Cake").GetAmount(), 1);
  VisitStall(game);
  EXPECT_THAT(game.Look().texts, AllOf(Contains("Just looking"), Not(Contains(StartsWith("Cake")))));
}

TEST(StoreMenu, AShortPurseRunsTheElseBranch) {
  Market game;
  // One penny less than the cake's price, the closest case that must be refused. Both the purse
  // and the item must stay as they were.
  game.Set("Market/Pennies", "6");
  VisitStall(game);
  game.TapButton(kCakeOption);
  EXPECT_THAT(game.ReadLine(), Contains("A penny or two short."));
  EXPECT_EQ(Market::Pennies(), 6);
  EXPECT_EQ(Market::Item("Cake").GetAmount(), 0);
}

TEST(StoreMenu, ShowsWhatIsOwnedWithoutAPriceAndHidesWhatWasVisited) {
  Market game;
  Market::Item("Teapot").SetAmount(1);
  const auto stall = VisitStall(game);
  game.TapButton("A good brushing 12 12");
  game.Wait(1);
  EXPECT_EQ(Market::Pennies(), 88);
  stall->ExecuteBlock("Init");
  game.Wait(3);
  // The brushing is gone after its visit, and the owned teapot has lost its price. The summary
  // below counts the entries as configured, so it still has four where three are shown.
  EXPECT_THAT(Options(game), ElementsAre("PricedOption(Clone) Cake - still warm 7 7", "Option(Clone) Teapot",
                                         "Option(Clone) Just looking"));
  EXPECT_EQ(stall->FindBlock("Init")->Commands()[1]->GetSummary(),
            R"(Store: "Stall" (2 Items)(1 Services)(1 Generic options))");
  EXPECT_EQ(stall->FindBlock("Cake")->Commands()[0]->GetSummary(), R"(Store: "Stall" Product: "Cake")");
}

TEST(StoreMenu, AnEntryThatTheCatalogueLacksIsLeftOut) {
  Market game;
  // Product 1 is unknown and 7 is the cake: the bad entry costs one error, and the good one after
  // it is still offered.
  game.Tell(R"({"$type": "GlimStoreMenu", "Store": "Stores/Stall",
                "itemIds": {"arrayOptions": [{"itemIds": 1}, {"itemIds": 7, "text": "Cake", "dialogPrefab": 2}]}})");
  game.RunSeconds(engine::TapGuard::kSeeingSeconds + 0.05);
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(EndsWith("the catalogue has no product 1")));
  EXPECT_THAT(Options(game), ElementsAre("PricedOption(Clone) Cake 7 7"));
}

TEST(GlimMenu, TranslatesItsTextsAndShowsOnlyRealPrices) {
  Market game({.settings = R"({"device": {"language": "es"}})"});
  // The price of 0 produces no label, while the price of 3 appears twice, as the label and its
  // shadow. Texts in {%...} are looked up in the chosen language, here Spanish.
  const auto story = game.Story(R"("Init": [
      {"$type": "GlimMenu", "text": "Tea<price>0</price>", "menuButton": 1, "menuTitle": "{%MENU_LANGUAGE_THIS}"},
      {"$type": "GlimMenu", "text": "{%Store_Sold}<price>3</price>", "menuButton": 1, "targetBlock": "Next"}], "Next": [])");
  story->ExecuteBlock("Init");
  // Waits for both spans of the tap guard, since this test goes on to tap a button and not just
  // read it.
  game.RunSeconds(engine::TapGuard::kSeeingSeconds + engine::TapGuard::kComingInSeconds);
  EXPECT_THAT(game.Look().texts, ElementsAre("Español", StartsWith("Tea"), "Vendido", "3", "3"));
  game.TapButton("Vendido 3 3");
  game.RunFrames(2);
  EXPECT_EQ(story->FindBlock("Next")->ExecutionCount(), 1);
}

TEST(GlimMenu, AConfiguredButtonReportsTheChoiceAndThenActs) {
  test::StorySandbox game;
  const auto story = game.Story(R"("Ask": [], "Tea": [])");
  const auto button = game.Spawn<MenuDialogButton>(R"({"template": "parts/canvas", "children": [
      {"template": "dialogue/option", "MenuDialogButton": {"$replaces": "Button", "title": "#Caption"},
       "overrides": {"Caption": {"Label": {"text": "Tea"}}}}]})");
  std::vector<std::string> heard;
  // Writes the event's name and then its parameters in the order they come, so the check below
  // fixes that order too. The button's own action adds "acted" to the same list, which proves that
  // the report comes first.
  MenuDialogButton::onButtonPress.Add(
      button, [&](const std::string& name, Flowchart&, Flowkit::Block&, const auto& parameters) {
        heard.push_back(name);
        for (const auto& [key, value] : parameters) heard.push_back(key + "=" + value);
      });
  button->ConfigMenuButton({"",
                            {button, [&] { heard.push_back("acted"); }},
                            story->FindBlock("Ask"),
                            story->FindBlock("Tea"),
                            "Drink?"});
  // The clock moves between configuring the button and the tap, and those 65 seconds are reported
  // as TimeTaken.
  game.Do("clock +65");
  game.TapButton("Tea");
  EXPECT_THAT(heard, ElementsAre("Menu_Ask", "Type=Normal", "Cost=0", "TimeTaken=65", "QuestionText=Drink?",
                                 "ResponseText=Tea", "TargetBlock=Tea", "acted"));
}

}  // namespace
