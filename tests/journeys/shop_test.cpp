/*
 * Plays the furniture shop from the tutorial to the opening of the later rooms, and checks what is
 * bought, said, reachable and in view. Tests of a player's path tap buttons through the driver,
 * while tests of exact timing, camera or scenery run the game in a sandbox and look into its
 * objects. The tutorial is a list of steps, so that a test can play it whole, stop after a step or
 * take it up again at another. Most steps rely on the state that the one before leaves.
 */
#include <gmock/gmock.h>

#include "engine/animation/machines/animator.h"
#include "engine/prelude.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas_space.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/input_module.h"
#include "flowkit/say/say_dialog.h"
#include "flowkit/writer/writer.h"
#include "meta/furniture/chapters_object_controller.h"
#include "meta/furniture/world_chunk_object.h"
#include "meta/missions/mision_manager.h"
#include "meta/object_store/buy_object_button.h"
#include "meta/object_store/object_store_controller.h"
#include "support/journey.h"
#include "support/level_player.h"
#include "support/regular.h"
#include "support/welcome.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

/// A player who has won that many levels, and has the Stars for them.
test::BootOptions After(int levels, bool knowsTheShop) {
  // One Star for each level won and none spent, so a test picks its budget through the number of
  // levels: After(4, true) can pay for pieces at 1 and 2 and has 1 left.
  test::BootOptions options = test::Regular(levels);
  options.saved["Tutorial/hasFinishedFurniTutorial"] = knowsTheShop ? "True" : "False";
  options.saved["Currencies/Stars"] = std::to_string(levels);
  return options;
}

void WinLevel(test::Player& game) {
  test::LevelPlayer player(game);
  player.WaitForBoard();
  player.Win();
}

void AwaitDialogue(test::Player& game) {
  game.WaitUntil([](const drive::View& view) { return view.dialogue; });
}

/// Taps through the next dialogue, and gives all that could be read meanwhile.
std::string Listen(test::Player& game) {
  AwaitDialogue(game);
  std::string read;
  // The condition does the work: each look adds its texts and taps once if the dialogue is still
  // up. The same line can be read on several looks, so callers search the result for a part and do
  // not compare it whole.
  game.WaitUntil([&](const drive::View& view) {
    for (const std::string& text : view.texts) read += text + "\n";
    if (view.dialogue) game.Tap({270, 300});
    return !view.dialogue;
  });
  return read;
}

// The second lets windows finish moving before the look. A button goes by its text where it has
// one, so a store offer reads "Pink rug 1", its name and its price, and by its object name
// otherwise.
std::vector<std::string> Reachable(test::Player& game) {
  game.Wait(1);
  std::vector<std::string> names;
  for (const auto& button : game.Look().buttons)
    names.push_back(button.text.empty() ? button.name : button.text);
  return names;
}

/// The steps of the tutorial, from its dialogue to its goodbye.
const std::vector<std::function<void(test::Player&)>> kTutorial = {
    AwaitDialogue,
    Listen,
    [](test::Player& game) {
      EXPECT_THAT(Reachable(game), ElementsAre(testing::StartsWith("A sunny corner 0/3")));
      game.TapButton("MissionButton");
    },
    [](test::Player& game) {
      // The lesson leaves the rug as the one button that can be reached, although the store has
      // more to offer once the lesson is over.
      EXPECT_THAT(Reachable(game), ElementsAre("Pink rug 1"));
      game.TapButton("Pink rug 1");
      AwaitDialogue(game);
    },
    Listen,
};

// Expects the store to be open and the player to have begun with 3 Stars: the rug costs 1, which
// leaves 2.
void ExpectTheFirstPurchaseIsMade(test::Player& game) {
  EXPECT_THAT(Reachable(game), IsSupersetOf({"Table for two 2", "Potted plant 2"}));
  EXPECT_THAT(game.Look().texts, Contains("1/3"));
  EXPECT_EQ(game.Saved("Currencies/Stars"), "2");
  EXPECT_EQ(game.Saved("Tutorial/hasFinishedFurniTutorial"), "True");
}

/// The middle of the store's button that reads so, shown or covered; none while there is no such button.
std::optional<engine::Vec2> MiddleOfBuyButton(std::string_view text) {
  for (const auto label : engine::FindComponents<engine::Label>()) {
    const auto button = label->GetComponentInParent<engine::Button>();
    // The name stands on a label of its own, without the price, so the text here is "Potted plant"
    // and not "Potted plant 2". A label with the same words outside a button is passed over.
    if (label->text != text || !button) continue;
    return engine::Screen::ToDisplay(engine::ScreenCenterOf(*button->GetRectTransform()));
  }
  return std::nullopt;
}

/// Whether a line is being typed or read.
bool Speaks() {
  return std::ranges::any_of(engine::FindComponents<Flowkit::SayDialog>(),
                             [](const auto dialog) { return dialog->GetWriter()->IsWriting(); });
}

/// Taps where `where` says every 0.15 s until a tap ends the dialogue, and gives when that tap was pressed.
double TapThroughDialogue(test::Sandbox& game, const std::function<engine::Vec2()>& where) {
  for (int tap = 0; tap < 200; ++tap) {
    // The place is asked for anew before each tap, because the button in question may appear or
    // move while the dialogue runs.
    game.Tap(where());
    const double pressed = engine::InputModule::LastPressTime();
    // The tap itself takes two frames, one for the press and one for the release. Taking them off
    // keeps the presses 0.15 s apart.
    game.Wait(0.15 - 2 * test::Sandbox::kFrame);
    if (!Speaks()) return pressed;
  }
  ADD_FAILURE() << "the dialogue goes on and on";
  return engine::Time::UnscaledNow();
}

/// Runs frames until a press that is posted then comes `seconds` after `moment`.
void PressAt(test::Sandbox& game, double moment, double seconds) {
  // A posted press is handled in the next frame, so the run stops one frame short. With the moment
  // at 10.0, 0.35 s to go and the time now 10.1, it runs 0.25 s less a frame. The caller has to
  // tap straight afterwards.
  game.RunSeconds(moment + seconds - engine::Time::UnscaledNow() - test::Sandbox::kFrame);
}

engine::Vec2 MiddleOfButton(std::string_view name) {
  for (const auto button : engine::FindComponents<engine::Button>()) {
    if (button->Name() == name)
      return engine::Screen::ToDisplay(engine::ScreenCenterOf(*button->GetRectTransform()));
  }
  throw std::invalid_argument(fmt::format("no {} shows", name));
}

// The player taps on through the dialogue after the first purchase, where the next piece's button lies
// beneath it, and twice more as quickly after the tap that ends it.
TEST(ShopJourney, TapsThatEndADialogueBuyNothingBeneathIt) {
  // Declared before the game so that it is destroyed after it, and the folder outlives whatever
  // still uses it.
  const test::TemporaryFolder data;
  test::Sandbox game({.scene = "", .dataFolder = data.Path()});
  test::Boot(game, After(3, false));
  // Stops after the step that buys the rug, with the dialogue about the purchase still open.
  for (std::size_t step = 0; step < 4; ++step) kTutorial[step](game);
  const std::string stars = game.Saved("Currencies/Stars").value();
  // Until the store has a button for the plant, the taps go to a plain spot in the dialogue
  // instead.
  const auto plant = [] { return MiddleOfBuyButton("Potted plant").value_or(engine::Vec2(270, 300)); };
  const double ended = TapThroughDialogue(game, plant);
  // Both presses come sooner after the last tap than the 0.35 s at which the next test expects a
  // press to count.
  for (const double after : {0.15, 0.28}) {
    PressAt(game, ended, after);
    game.Tap(plant());
  }
  game.Wait(1);
  EXPECT_EQ(game.Saved("Currencies/Stars"), stars);
  EXPECT_THAT(Reachable(game), IsSupersetOf({"Table for two 2", "Potted plant 2"}));
}

// What lay beneath a dialogue takes a press 0.35 s after the tap that ended it, as the mission button under
// the tutorial's hand does after the welcome.
TEST(ShopJourney, TheMissionButtonTakesAPressSoonAfterTheWelcomeEnds) {
  const test::TemporaryFolder data;
  test::Sandbox game({.scene = "", .dataFolder = data.Path()});
  test::Boot(game, After(3, false));
  AwaitDialogue(game);
  const double ended = TapThroughDialogue(game, [] { return engine::Vec2(270, 300); });
  PressAt(game, ended, 0.35);
  game.Tap(MiddleOfButton("MissionButton"));
  EXPECT_THAT(Reachable(game), ElementsAre("Pink rug 1"));
}

TEST(ShopJourney, TheBackKeyClosesTheObjectStoreBeforeItAsksToQuit) {
  test::Journey game;
  test::Boot(game, After(4, true));
  game.TapButton("MissionButton");
  // The first press only closes the store, which brings back the button for level 5, the next
  // after 4 wins. Only the second asks to quit.
  game.Key(engine::Key::Escape);
  EXPECT_THAT(Reachable(game), Contains("Level 5"));
  game.Key(engine::Key::Escape);
  EXPECT_THAT(game.Look().windows, ElementsAre("MainMenu", "QuitGame"));
}

TEST(ShopJourney, ANewPlayerWinsThreeLevelsAndIsLedToTheFirstPurchase) {
  test::Journey game;
  test::Boot(game);
  test::HearWelcome(game);
  for (const char* onwards : {"NextButton", "NextButton", "WorldButton"}) {
    WinLevel(game);
    // Throws away what was reported so far, so that after the last pass the list below begins with
    // the tap on WorldButton.
    game.Events();
    game.TapButton(onwards);
  }
  for (const auto& step : kTutorial) step(game);
  ExpectTheFirstPurchaseIsMade(game);

  std::vector<std::string> events;
  for (const auto& event : game.Events()) events.push_back(event.name);
  EXPECT_THAT(events, ElementsAre("ClickGoToWorld", "StartHomeTutorialDialogue", "FinishHomeTutorialDialogue",
                                  "ShowWorldObjectStoreTutorial", "ClickWorldObjectStore", "BuyWorldObject",
                                  "CompleteSubMission", "StartPurchasedWorldObjectDialogue",
                                  "FinishPurchasedWorldObjectDialogue"));
}

TEST(ShopJourney, TheTutorialGoesOnAfterAQuitAtAnyStep) {
  // Both numbers index kTutorial. A quit during the welcome starts it again (1 to 0), and a quit
  // in the store before buying goes back to the mission button (3 to 2). Once the rug is bought
  // nothing is left to replay (4 to 5), even if its dialogue was cut short.
  const struct {
    std::size_t quitAfter;
    std::size_t resumeAt;
  } cases[] = {{1, 0}, {2, 2}, {3, 2}, {4, 5}, {5, 5}};
  for (const auto [quitAfter, resumeAt] : cases) {
    SCOPED_TRACE(quitAfter);
    test::Journey game;
    test::Boot(game, After(3, false));
    for (std::size_t step = 0; step < quitAfter; ++step) kTutorial[step](game);
    game.Restart();
    test::Boot(game);
    for (std::size_t step = resumeAt; step < kTutorial.size(); ++step) kTutorial[step](game);
    // No step is left to open the store in this case, and the check below reads the store's
    // buttons.
    if (resumeAt == kTutorial.size()) game.TapButton("MissionButton");
    ExpectTheFirstPurchaseIsMade(game);
  }
}

TEST(ShopJourney, APlayerShortOfStarsIsSentToEarnThem) {
  test::Journey game;
  test::Boot(game, After(4, true));
  // Of 4 Stars the rug takes 1 and the table 2. The plant costs 2, so the last tap is refused and
  // the remaining Star stays.
  for (const char* button : {"MissionButton", "Pink rug 1", "Table for two 2", "Potted plant 2"})
    game.TapButton(button);
  EXPECT_THAT(game.Look().windows, Contains("NotEnoughGems"));
  EXPECT_EQ(game.Saved("Currencies/Stars"), "1");

  game.TapButton("CloseButton");
  game.TapButton("Potted plant 2");
  game.TapButton("EarnStarsButton");
  WinLevel(game);
  for (const char* button : {"WorldButton", "MissionButton", "Potted plant 2"}) game.TapButton(button);
  // The plant completes the mission, and its story keeps every button out of reach until it has
  // been heard.
  EXPECT_THAT(Reachable(game), ElementsAre());
  EXPECT_THAT(Listen(game), testing::HasSubstr("My old corner!"));
  EXPECT_THAT(Reachable(game), Contains("Counter 2"));
  EXPECT_EQ(game.Saved("Currencies/Stars"), "0");
}

std::string BakeryLook() {
  return engine::FindObject("Bakery/Look")->GetComponentInChildren<engine::SpriteRenderer>()->sprite->Path();
}

engine::Vec2 Seen() { return engine::Camera::Main()->GetTransform().Position(); }

TEST(ShopJourney, TheSecondMissionOpensTheBakeryForGood) {
  const test::TemporaryFolder data;
  // The first launch gets a process of its own, so the second one below starts with nothing in
  // memory and can know the bakery only from the shared folder.
  test::InOwnProcess([&] {
    test::Sandbox game({.scene = "", .dataFolder = data.Path()});
    // 11 Stars pay for exactly the two missions: 1 + 2 + 2 for the first and 1 + 1 + 2 + 2 for the
    // second.
    test::Boot(game, After(11, true));
    for (const char* button : {"MissionButton", "Pink rug 1", "Table for two 2", "Potted plant 2"})
      game.TapButton(button);
    Listen(game);
    for (const char* button : {"Lamp 1", "Menu board 1", "Counter 2"}) game.TapButton(button);
    EXPECT_EQ(BakeryLook(), "rooms/bakery_run_down");
    game.TapButton("Coffee bar 2");
    EXPECT_THAT(Listen(game), testing::HasSubstr("a whole bakery"));
    EXPECT_EQ(BakeryLook(), "rooms/bakery_restored");
    EXPECT_FLOAT_EQ(Seen().x, 10.8F);
    game.GetEngine().Close();
  });
  test::Sandbox game({.scene = "", .dataFolder = data.Path()});
  EXPECT_THAT(test::Boot(game).texts, IsSupersetOf({"Light the oven", "0/4"}));
  EXPECT_EQ(BakeryLook(), "rooms/bakery_restored");
}

/// A player who has opened the bakery and bought its first piece, with the café's later missions still to
/// come.
test::BootOptions InTheBakery() {
  test::BootOptions options = After(13, true);
  options.saved["ChaptersObject/ChaptersObjectInventory"] =
      R"({"ChaptersObjectSaveData": {"ChaptersID": ["cafe", "bakery"], "ObjectIDs": ["cafe_rug", "cafe_table",
          "cafe_plant", "cafe_lamp", "cafe_menu_board", "cafe_counter", "cafe_coffee_bar", "bakery_flour_sacks"]}})";
  // The current mission belongs to the bakery, so home has to show that room, at x 10.8, and not
  // the café.
  options.saved["Missions/MissionsData"] = R"({"currentMissionID": "warm_oven", "subMissionsProgress": []})";
  return options;
}

TEST(ShopJourney, HomeShowsTheRoomOfTheMissionInOneFramingHoweverThePlayerComes) {
  test::Sandbox game({.scene = ""});
  test::Boot(game, InTheBakery());
  // The routes run one after another in the same game, so each has to end on the home screen where
  // the next begins.
  const std::pair<const char*, std::function<void()>> routes[] = {
      {"a launch", [] {}},
      {"the store",
       [&] {
         game.TapButton("MissionButton");
         game.Wait(1);
         game.Key(engine::Key::Escape);
       }},
      {"a level",
       [&] {
         game.TapButton("PlayButton");
         WinLevel(game);
         game.TapButton("WorldButton");
         test::AwaitWindows(game, {"MainMenu"});
       }},
  };
  for (const auto& [route, go] : routes) {
    go();
    game.Wait(1);
    EXPECT_NEAR(Seen().x, 10.8, 0.01) << route;
    EXPECT_NEAR(Seen().y, 0, 0.01) << route;
  }
}

/// Where each character can be seen: the rooms, or "kitchen", of their copies in sight.
std::map<std::string, std::vector<std::string>> WhereTheCatsStand() {
  // A cat can have several copies under different object names: Cook counts as Miso and Helper as
  // Biscuit.
  static const std::map<std::string, std::string> kCopies = {{"Miso", "Miso"},
                                                             {"Cook", "Miso"},
                                                             {"Biscuit", "Biscuit"},
                                                             {"Helper", "Biscuit"},
                                                             {"Nana Plum", "Nana Plum"}};
  std::map<std::string, std::vector<std::string>> places;
  for (const auto animator : engine::FindComponents<engine::Animator>()) {
    const auto copy = kCopies.find(animator->Name());
    if (copy == kCopies.end()) continue;
    const auto room = animator->GetComponentInParent<WorldChunkObject>();
    // A copy that stands in no room counts as in the kitchen. Every copy adds an entry, so a cat
    // seen twice makes the lists differ from what is expected.
    places[copy->second].push_back(room ? room->Name() : "kitchen");
  }
  return places;
}

/// Buys the store's first offer until the Stars run out, and hears each story that a mission tells.
void SpendTheStars(test::Sandbox& game) {
  game.TapButton("MissionButton");
  // Ends only when the balance is exactly 0, so callers must give the exact price of what is to be
  // bought. A wrong sum runs into the limit of 20 purchases, or into at(0) when there are no
  // offers.
  for (int bought = 0; game.Saved("Currencies/Stars") != "0"; ++bought) {
    ASSERT_LT(bought, 20);
    engine::FindComponent<ObjectStoreController>()->BuyButtons().at(0)->BuyObject();
    game.Wait(1);
    // Taps on every half second for as long as the story's flowchart exists. A purchase that tells
    // no story skips the loop.
    for (int taps = 0; MisionManager::Instance->SpawnedFlowchart(); ++taps, game.Wait(0.5)) {
      ASSERT_LT(taps, 40);
      game.Tap({270, 300});
    }
  }
}

TEST(ShopJourney, EachCatStandsInTheLastOfTheirRoomsToOpenWhateverTheLevel) {
  using Places = std::map<std::string, std::vector<std::string>>;
  const Places inTheCafe = {{"Biscuit", {"Cafe"}}, {"Miso", {"Cafe"}}};
  // The price is what opening a room costs once the room before it is open. At one Star a level
  // the sums are 11, 11 + 31 = 42 and 42 + 28 = 70, which are the levels of the second run below.
  const struct {
    const char* room;
    int price;
    Places places;
  } openings[] = {
      {"bakery", 11, {{"Biscuit", {"Cafe"}}, {"Miso", {"Bakery"}}}},
      {"lounge", 31, {{"Biscuit", {"Cafe"}}, {"Miso", {"Bakery"}}, {"Nana Plum", {"Lounge"}}}},
      {"garden", 28, {{"Biscuit", {"Garden"}}, {"Miso", {"Bakery"}}, {"Nana Plum", {"Lounge"}}}},
  };
  // The level at which each room opens: far ahead of the missions, and in step with them.
  for (const std::array<int, 3> levels : {std::array{55, 75, 90}, std::array{11, 42, 70}}) {
    SCOPED_TRACE(levels[0]);
    const test::TemporaryFolder data;
    // Each launch first checks that the cats stand where the one before left them, then buys the
    // next room. The extra launch at the end only checks, with no Stars, that the last opening was
    // kept.
    for (std::size_t launch = 0; launch <= std::size(openings); ++launch) {
      const bool last = launch == std::size(openings);
      test::InOwnProcess([&] {
        test::Sandbox game({.scene = "", .dataFolder = data.Path()});
        // There are three levels for four launches, so the last launch uses the third level again.
        test::BootOptions options = test::Regular(levels[std::min<std::size_t>(launch, 2)]);
        options.saved["Currencies/Stars"] = std::to_string(last ? 0 : openings[launch].price);
        test::Boot(game, options);
        EXPECT_EQ(WhereTheCatsStand(), launch ? openings[launch - 1].places : inTheCafe)
            << "launch " << launch;
        if (last) return game.GetEngine().Close();
        SpendTheStars(game);
        EXPECT_TRUE(ChaptersObjectController::Instance->IsWorldChunkUnlocked(openings[launch].room));
        EXPECT_EQ(WhereTheCatsStand(), openings[launch].places) << openings[launch].room;
        game.GetEngine().Close();
      });
    }
  }
}

TEST(ShopJourney, TheWorldDragsUpToItsBoundsAndZoomsWithTheWheel) {
  test::Sandbox game({.scene = ""});
  test::Boot(game, After(3, true));
  // Each drag starts from the same point, so several add up to a long way without leaving the
  // screen. The result is rounded to whole tenths of a unit for an exact comparison.
  const auto drag = [&](engine::Vec2 by, int times) {
    for (int time = 0; time < times; ++time) game.Drag({270, 400}, engine::Vec2(270, 400) + by, 0.1);
    game.RunFrames(2);
    return glm::round(Seen() * 10.0F);
  };
  // 50 pixels to a unit; in tenths of a unit.
  EXPECT_EQ(drag({-200, 50}, 1), engine::Vec2(40, 10));
  // The view moves against the finger. Nine drags of 5 units would lead from 4 to 49, but the
  // bound holds x at 36, and y at 4.8 instead of 19.
  EXPECT_EQ(drag({-250, 100}, 9), engine::Vec2(360, 48));
  // A drag back moves the view at once, from 36 to 35: the distance dragged beyond the bound is
  // not remembered.
  EXPECT_EQ(drag({50, 0}, 1), engine::Vec2(350, 48));
  EXPECT_EQ(drag({250, -100}, 10), engine::Vec2(-36, -48));

  const auto sizeAfterWheel = [&](float steps) {
    game.Wheel(steps);
    game.RunFrames(2);
    return engine::Camera::Main()->orthographicSize;
  };
  // The steps add up over the three calls. The first divides the starting size of 9.6 by 1.1,
  // which gives about 8.73; the next two run into the limits at 5.5 and 14.
  EXPECT_NEAR(sizeAfterWheel(1), 9.6 / 1.1, 0.01);
  EXPECT_FLOAT_EQ(sizeAfterWheel(20), 5.5F);
  EXPECT_FLOAT_EQ(sizeAfterWheel(-40), 14);
}

}  // namespace
