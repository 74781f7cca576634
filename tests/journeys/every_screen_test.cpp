/*
 * Drives the running game by button names and taps, and hands each view it reaches to an album
 * under a name. Each test gives its steps to ForEachScreen, which runs them per screen with a new
 * album; the steps then start their own Journey, so no walk depends on what another saved. Between
 * pictures the steps wait for a window, a button or a dialogue, which makes a walk also a check
 * that those come in that order. Regular sets up the save that a walk starts from, and Pan,
 * TakeRooms and Offer serve the walk through the shop.
 */
#include "support/album.h"
#include "support/boot.h"
#include "support/cheats_console.h"
#include "support/level_player.h"
#include "support/regular.h"
#include "support/tips.h"
#include "support/welcome.h"

// Walks every screen, popup, room and dialogue of the game. With PUDDLEWHISK_PICTURES=DIR each walk is made
// at every size and in both languages, and keeps a picture of each screen in DIR.
namespace {

using namespace testing;
using test::AwaitWindows;
using test::Offers;

/// Runs the steps of the walk once for each size and language, with an album of its own.
void ForEachScreen(const std::string& walk,
                   const std::function<void(const test::Screen&, test::Album&)>& steps) {
  for (const test::Screen& screen : test::ScreensToWalk()) {
    // A failure inside the steps then names the screen it happened on.
    SCOPED_TRACE(screen.Name());
    test::Album album(walk, screen);
    steps(screen, album);
  }
}

/// Taps through the dialogue that shows, once its first line has been read and kept.
void KeepFirstLine(test::Player& game, const test::Screen& screen, test::Album& album,
                   std::string_view name) {
  game.WaitUntil([](const drive::View& view) { return view.dialogue; });
  album.Take(game, name, 5);
  // The condition itself does the tapping: each look that still finds the dialogue taps once more,
  // and the first look without it ends the wait. So the number of lines in a dialogue need not be
  // known.
  game.WaitUntil([&](const drive::View& view) {
    if (view.dialogue) game.Tap(screen.Scaled({270, 300}));
    return !view.dialogue;
  });
}

TEST(EveryScreen, TheStartAndTheWelcome) {
  ForEachScreen("boot", [](const test::Screen& screen, test::Album& album) {
    test::JourneyOptions options = screen.Options(R"({"device.country": "ES"})");
    // Appended, so that whatever arguments the screen's options already hold stay in front.
    options.arguments.insert(options.arguments.end(), {"--utc-offset", "+01:00"});
    test::Journey game(options);
    album.Take(game, "studio", 0.5);
    album.Take(game, "title", 1);
    game.WaitUntil([](const drive::View& view) { return Value(view, Offers("Accept")); });
    album.Take(game, "privacy");
    game.TapButton("Accept");
    game.WaitUntil([](const drive::View& view) { return Value(view, Offers("0")); });
    album.Take(game, "age");
    // No digit of the age keypad is tapped here: the rest of the start is left to Boot, which must
    // therefore come after the picture of the keypad.
    test::Boot(game);
    KeepFirstLine(game, screen, album, "welcome");
    game.Wait(1.5);
    album.Take(game, "first_level");
  });
}

/// The save of a regular player at that level, with that many Stars.
test::BootOptions Regular(int levelIndex, int stars = 0) {
  // Saved values are text, so the number is converted. Stars is set even when it is 0, and so
  // replaces whatever test::Regular put there.
  test::BootOptions options = test::Regular(levelIndex);
  options.saved["Currencies/Stars"] = std::to_string(stars);
  return options;
}

/// A board, or an ad before it.
bool Beyond(const drive::View& view) { return !view.tiles.empty() || Value(view, Offers("LeaveAd")); }

TEST(EveryScreen, ALevelItsWindowsAndThePiggyBank) {
  ForEachScreen("level", [](const test::Screen& screen, test::Album& album) {
    test::Journey game(screen.Options());
    test::Boot(game, Regular(9));
    album.Take(game, "main_menu");
    game.TapButton("PlayButton");
    test::LevelPlayer player(game);
    player.WaitForBoard();
    for (int tap = 0; tap < 3; ++tap) player.TakeWorstTile();
    album.Take(game, "mid_play");
    game.TapButton("CoinsButton");
    AwaitWindows(game, {"InGame", "PowerUpStore"});
    album.Take(game, "power_up_store");
    game.TapButton("CloseButton");
    game.TapButton("PauseButton");
    AwaitWindows(game, {"Pause"});
    album.Take(game, "pause");
    game.TapButton("ResumeButton");
    AwaitWindows(game, {"InGame"});
    player.Win();
    // The win at level index 9 leads to the piggy bank first, and only its NextButton leads on to
    // the ad.
    AwaitWindows(game, {"PiggyBank"});
    album.Take(game, "piggy_bank", 5);
    game.TapButton("NextButton");
    game.WaitUntil([](const drive::View& view) { return Value(view, Offers("LeaveAd")); });
    album.Take(game, "interstitial_ad");
    game.TapButton("LeaveAd");
    player.WaitForBoard();
    // Unlike the first win this one may take several tries, up to ten, since the board is a later
    // level's.
    player.WinWithin(10);
    album.Take(game, "win", 3.5);
    game.TapButton("NextButton");
    // An ad may or may not come before this board. Beyond ends the wait on either, and the view
    // that ended it tells which, so LeaveAd is tapped only when it is there.
    if (Value(game.WaitUntil(Beyond), Offers("LeaveAd"))) game.TapButton("LeaveAd");
    player.WaitForBoard();
    player.Lose();
    album.Take(game, "lose", 1.5);
    game.TapButton("ContinueButton");
    game.WaitUntil([](const drive::View& view) { return Value(view, Offers("CloseAd")); });
    album.Take(game, "video_ad");
    game.TapButton("CloseAd");
  });
}

// One Journey serves all five tips of a screen. Each turn boots with a save of its own and ends in
// a restart, so that the next Boot meets a freshly launched game.
TEST(EveryScreen, ThePopUpTutorials) {
  ForEachScreen("tip", [](const test::Screen& screen, test::Album& album) {
    test::Journey game(screen.Options());
    for (const std::string tip : {"AlmostFull", "Undo", "Hint", "Shuffle", "ExtraSlot"}) {
      test::BootOptions options = Regular(6);
      options.withTips = true;
      // Every tip but the wanted one is marked as seen, so that no other can come up in its place.
      // For "Undo", hasSeenUndoPopUp is "False" and the other four are "True".
      for (const std::string other : {"AlmostFull", "Undo", "Hint", "Shuffle", "ExtraSlot"})
        options.saved["Tutorial/hasSeen" + other + "PopUp"] = other == tip ? "False" : "True";
      test::Boot(game, options);
      game.TapButton("PlayButton");
      test::LevelPlayer player(game);
      player.WaitForBoard();
      // How full the dock must be before the tip comes: five tiles for AlmostFull, one for Undo,
      // as there must be a move to take back, and none for the other three.
      const std::size_t taps = tip == "AlmostFull" ? 5 : tip == "Undo" ? 1 : 0;
      player.FillDockTo(taps);
      game.WaitUntil(test::ShowsTip, 3);
      album.Take(game, tip, 1);
      game.TapButton("DismissTip");
      game.Restart();
    }
  });
}

TEST(EveryScreen, TheMenusAndTheirWindows) {
  ForEachScreen("menus", [](const test::Screen& screen, test::Album& album) {
    test::JourneyOptions options = screen.Options();
    // The clock's value must stay the last argument, because the later launch replaces it through
    // arguments.back().
    options.arguments.insert(options.arguments.end(), {"--clock", "2026-12-20 10:00:00"});
    test::Journey game(options);
    test::Boot(game, Regular(7));
    // Presses Escape and waits for the windows named, which are all that should be open
    // afterwards. The list may also be longer than before: from the main menu the key opens a
    // window, so that step expects {"MainMenu", "QuitGame"}.
    const auto back = [&](const std::vector<std::string>& windowsLeft) {
      game.Wait(0.4);
      game.Key(engine::Key::Escape);
      AwaitWindows(game, windowsLeft);
    };
    game.TapButton("SettingsTab");
    album.Take(game, "settings");
    for (const std::string window : {"Language", "Credits"}) {
      game.TapButton(window + "Button");
      AwaitWindows(game, {"Settings", window});
      album.Take(game, window);
      if (window == "Credits") {
        // The finger moves up by 400 before scaling, which brings later credits into view for a
        // second picture.
        game.Drag(screen.Scaled({270, 600}), screen.Scaled({270, 200}), 1);
        album.Take(game, "Credits_further", 1);
      }
      back({"Settings"});
    }
    game.TapButton("DoNotSell");
    game.WaitUntil([](const drive::View& view) { return Value(view, Offers("Return to Settings")); });
    album.Take(game, "do_not_sell");
    game.TapButton("Return to Settings");
    back({"MainMenu"});
    game.TapButton("DailyRewardButton");
    album.Take(game, "daily_reward");
    back({"MainMenu"});
    // With only the main menu open, Escape asks whether to quit; the next Escape closes that
    // question again.
    back({"MainMenu", "QuitGame"});
    album.Take(game, "quit_game");
    back({"MainMenu"});

    game.TapButton("StoreTab");
    AwaitWindows(game, {"PowerUpStore"});
    album.Take(game, "power_up_store");
    game.TapButton("BuyMega");
    game.WaitUntil([](const drive::View& view) { return Value(view, Offers("CancelPurchase")); });
    album.Take(game, "purchase");
    game.TapButton("CancelPurchase");
    game.Wait(0.5);
    // Cancelling is logged as an error. It is expected here, so it is taken out of the log and
    // checked.
    EXPECT_THAT(game.log.TakeErrors(), Contains(StartsWith("Purchase failed: ")));
    // Must come before the tap on the free coins, as it is the lack of a network that opens
    // NoInternet over the store.
    game.Do("network off");
    game.TapButton("FreeCoinsButton");
    AwaitWindows(game, {"PowerUpStore", "NoInternet"});
    album.Take(game, "no_internet");
    game.TapButton("OkButton");

    // Replaces the clock's value for the next launch, four hours later on the same day. The Boot
    // that follows is given no save, so the player goes on from the first launch, and this time
    // the rating prompt comes.
    game.options.arguments.back() = "2026-12-20 14:00:00";
    game.Restart();
    test::Boot(game);
    game.WaitUntil([](const drive::View& view) { return Value(view, Offers("RemindMeLater")); });
    album.Take(game, "rate_us");
    game.TapButton("RemindMeLater");
  });
}

/// A European adult's privacy options and a code that the offline game cannot check; a child's question
/// before support opens the mail; and the testers' cheats popup, which a push message opens.
TEST(EveryScreen, ThePrivacyOptionsCodesHelpAndCheats) {
  // The adult and the child are two separate games, as they need different countries and ages.
  // Only the adult's is set in Spain.
  ForEachScreen("extras", [](const test::Screen& screen, test::Album& album) {
    test::JourneyOptions options = screen.Options(R"({"device.country": "ES"})");
    options.arguments.insert(options.arguments.end(), {"--utc-offset", "+01:00"});
    test::Journey adult(options);
    test::Boot(adult, Regular(7));
    adult.TapButton("SettingsTab");
    adult.TapButton("PrivacyOptions");
    adult.WaitUntil([](const drive::View& view) { return Value(view, Offers("Refuse")); });
    album.Take(adult, "privacy_options");
    adult.TapButton("Allow");
    adult.TapButton("Code");
    adult.Type("WHISK");
    adult.TapButton("Redeem");
    album.Take(adult, "wrong_code", 3);

    test::PushOpenCheats(adult);
    adult.WaitUntil([](const drive::View& view) { return Value(view, Offers("PageChooser")); });
    album.Take(adult, "cheats_variables", 1);
    // The popup opens on the page already pictured as cheats_variables, so only the other four are
    // chosen here.
    for (const char* page : {"Methods", "Snapshots", "Clock", "Macros"}) {
      test::OpenCheatsPage(adult, page);
      album.Take(adult, std::string("cheats_") + page, 1);
    }

    test::Journey child(screen.Options());
    test::BootOptions young = Regular(7);
    // This age is what puts the question before support. The walk stops at the question and never
    // taps GoOn.
    young.age = 9;
    test::Boot(child, young);
    child.TapButton("SettingsTab");
    child.TapButton("SupportButton");
    child.WaitUntil([](const drive::View& view) { return Value(view, Offers("GoOn")); });
    album.Take(child, "ask_a_grown_up");
  });
}

/// Drags the shop's camera that many units to the right, in slow drags that do not fling it.
void Pan(test::Player& game, const test::Screen& screen, float units) {
  // The camera shows at least 10.8 units across and 19.2 from top to bottom.
  constexpr int kDrags = 4;
  // Whichever side is the tighter fit sets the scale. At 540x960 both give 50 pixels a unit; at
  // 540x1200 the width gives 50 and the height 62.5, so 50 holds.
  const float perUnit =
      std::min(static_cast<float>(screen.width) / 10.8F, static_cast<float>(screen.height) / 19.2F);
  // The way is split evenly over the drags. One room of 10.8 units at 50 pixels a unit is 540
  // pixels, or 135 a drag.
  const float pixels = units * perUnit / kDrags;
  const engine::Vec2 middle = screen.Scaled({270, 400});
  // The finger goes against the camera: for positive units it starts right of the middle and ends
  // left of it. Negative units swap the two ends and move the camera left.
  for (int drag = 0; drag < kDrags; ++drag)
    game.Drag(middle + engine::Vec2(pixels / 2, 0), middle - engine::Vec2(pixels / 2, 0), 0.6);
}

/// Takes each room, from the café, which lies 3.6 units right of the left bound, to the garden.
void TakeRooms(test::Player& game, const test::Screen& screen, test::Album& album, std::string_view state) {
  constexpr float kRoomWidth = 10.8F;
  // Goes too far on purpose, so that the camera stops at its left bound wherever it started. The
  // garden lies 3.6 + 3 * 10.8 = 36 units from that bound, and this pan asks for 43.2.
  Pan(game, screen, -4 * kRoomWidth);
  Pan(game, screen, 3.6F);
  for (const std::string room : {"cafe", "bakery", "lounge", "garden"}) {
    album.Take(game, room + "_" + std::string(state), 1);
    Pan(game, screen, kRoomWidth);
  }
}

/// The first reachable card of the object store.
std::optional<engine::Vec2> Offer(const drive::View& view) {
  // Takes the buttons in the order of the view. An empty result means that the store is closed or
  // has nothing left, which the story walk uses both to choose its next step and to end its last
  // loop.
  for (const drive::ButtonView& button : view.buttons) {
    if (button.name.starts_with("Offer")) return engine::Vec2(button.x, button.y);
  }
  return std::nullopt;
}

TEST(EveryScreen, TheRoomsTheObjectStoreAndEveryStory) {
  ForEachScreen("shop", [](const test::Screen& screen, test::Album& album) {
    test::Journey game(screen.Options());
    test::Boot(game, Regular(12, 1));
    TakeRooms(game, screen, album, "run_down");
    game.TapButton("MissionButton");
    album.Take(game, "object_store", 1.5);
    // The save holds a single Star, so tapping an offer twice runs out of them and brings
    // NotEnoughGems. With no offer in view, value() throws and the test fails.
    for (int offer = 0; offer < 2; ++offer) {
      game.Wait(1.5);
      game.Tap(Offer(game.Look()).value());
    }
    AwaitWindows(game, {"MainMenu", "NotEnoughGems"});
    album.Take(game, "not_enough_stars");
    game.TapButton("CloseButton");

    game.Set("Currencies/Stars", "100");
    // Set after each story and cleared by the first look at the store that follows, so that the
    // store is pictured once between two stories and not again at each purchase.
    bool anotherMission = false;
    // The header has no step: story grows only when a dialogue has been pictured, while purchases
    // and openings of the store take turns of the loop without counting.
    for (int story = 1; story <= 11;) {
      const drive::View view = game.WaitUntil([](const drive::View& view) {
        return view.dialogue || Offer(view) || Value(view, Offers("MissionButton"));
      });
      if (view.dialogue) {
        // The name takes the number before it grows. The first dialogue is story_01, and the store
        // pictured after it is store_02.
        KeepFirstLine(game, screen, album, fmt::format("story_{:02}", story++));
        anotherMission = true;
      } else if (Offer(view) && std::exchange(anotherMission, false)) {
        // The exchange runs only if an offer shows, so the flag outlasts the turns in which the
        // store is still closed.
        album.Take(game, fmt::format("store_{:02}", story), 1.5);
      } else if (const auto offer = Offer(view)) {
        game.Tap(*offer);
        game.Wait(1);
      } else {
        game.TapButton("MissionButton");
        game.Wait(1);
      }
    }
    // The loop ends as soon as story 11 has been told, with story at 12, so the store that follows
    // it is pictured here under the next number.
    album.Take(game, "store_12", 3);
    for (int bought = 0; const auto offer = Offer(game.Look()); ++bought) {
      // Ends the walk if purchases never empty the store. It leaves only this screen's steps, so
      // the remaining screens are still walked.
      ASSERT_LT(bought, 30) << "the offers never end";
      game.Tap(*offer);
      game.Wait(2);
    }
    album.Take(game, "missions_finished", 1.5);
    game.Key(engine::Key::Escape);
    AwaitWindows(game, {"MainMenu"});
    TakeRooms(game, screen, album, "restored");
  });
}

}  // namespace
