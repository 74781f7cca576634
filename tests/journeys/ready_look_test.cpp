#include <thread>

#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "engine/ui/events/input_module.h"
#include "engine/ui/events/tap_guard.h"
#include "engine/ui/screen_reader.h"
#include "flowkit/say/say_dialog.h"
#include "flowkit/writer/writer.h"
#include "foundation/locator/glim.h"
#include "monetization/ads/tool_ads_manager.h"
#include "puzzle/power_ups/power_up_controller.h"
#include "shell/connectivity/internet_manager.h"
#include "shell/transitions/screen_effects_manager.h"
#include "shell/transitions/screen_transition_controller.h"
#include "support/clicks.h"
#include "support/level_player.h"
#include "support/looks.h"
#include "support/loopback_server.h"
#include "support/own_process.h"
#include "support/puzzle_at.h"
#include "support/regular.h"

// What a player who reads before pressing sees: a control that looks ready takes the press.
namespace {

using namespace testing;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using test::DisplayAreaOf;
using test::Frame;
using test::kAlike;
using test::kLeeway;
using test::kMostFrames;
using test::Named;
using test::Puzzle;
using test::PuzzleAt;
using test::TakesPress;

/// The mean difference of a colour channel over the screen from which one picture covers another.
constexpr double kCovered = 40;

/// A regular player's level, from the main menu.
std::unique_ptr<test::Sandbox> Menu() { return test::RegularOnTheMenu(5); }

// ---- What the player asks for

/// What the player's own presses bring, and a control on it.
struct Asked {
  std::string name;
  std::function<std::unique_ptr<test::Sandbox>()> launch;
  /// The presses that ask for it; it returns as the last is released.
  std::function<void(test::Sandbox&)> ask;
  std::string control;
  /// The frames after the asking within which a press on it is taken: 0.2 s after it first is, today, or
  /// less where another hold ends first (the map's Play waits for the wipe, 9 frames less than what is held
  /// as though nobody had asked; elsewhere that waits 0.6 s longer).
  int within;

  friend void PrintTo(const Asked& asked, std::ostream* out) { *out << asked.name; }
};

/// The first of the frames after the asking from which the control looks as it does at rest. It plays in a
/// process of its own, so that the run that presses starts afresh.
int FramesUntilItLooksReady(const Asked& row) {
  std::istringstream told = test::FromOwnProcess([&](std::ostream& said) {
    const auto game = row.launch();
    row.ask(*game);
    const std::vector<Frame> frames = test::FramesUntil(*game, [] { return false; });
    const auto control = Named(row.control);
    ASSERT_TRUE(control) << row.control << " never came";
    const engine::Rect area = DisplayAreaOf(*control);
    int ready = int(frames.size()) - 1;
    while (ready > 0 && frames[ready - 1].Unlike(frames.back(), area) <= kAlike) --ready;
    said << ready;
  });
  int ready = -1;
  told >> ready;
  return ready;
}

class WhatThePlayerAsksFor : public TestWithParam<Asked> {};

// The same run twice: first to see when the control comes to look as it does at rest, then to press it a
// tenth of a second after that, as a player who has read it does.
TEST_P(WhatThePlayerAsksFor, TakesAPressATenthOfASecondAfterItLooksReady) {
  const Asked& row = GetParam();
  const int ready = FramesUntilItLooksReady(row);
  ASSERT_GE(ready, 0);
  const auto game = row.launch();
  test::Clicks clicks(*game);
  row.ask(*game);
  game->RunFrames(ready + 6 - 1);  // the press comes in the frame after
  clicks.names.clear();
  game->Tap(test::Sandbox::MiddleOf(*Named(row.control)));
  EXPECT_THAT(clicks.names, ElementsAre(row.control))
      << "looked ready " << ready << " frames after it was asked for";
}

// Bounded from the press that asked: a control that only looked ready later would pass the test above.
TEST_P(WhatThePlayerAsksFor, TakesAPressSoonAfterThePressThatAskedForIt) {
  const Asked& row = GetParam();
  const auto game = row.launch();
  test::Clicks clicks(*game);
  row.ask(*game);
  game->RunFrames(row.within - 1);  // the press comes in the frame after
  const auto control = Named(row.control);
  ASSERT_TRUE(control) << "not there " << row.within << " frames after it was asked for";
  clicks.names.clear();
  game->Tap(test::Sandbox::MiddleOf(*control));
  EXPECT_THAT(clicks.names, ElementsAre(row.control))
      << "refused " << row.within << " frames after it was asked for";
}

void PlayFromTheMenu(test::Sandbox& game) {
  game.TapButton("PlayButton");
  test::LevelPlayer(game).WaitForBoard();
}

/// Loses, and asks for the video that puts tiles back.
void AskForTheVideo(test::Sandbox& game) {
  Puzzle(game).LoseAtOnce();
  game.TapButton("ContinueButton");
}

void Revive(test::Sandbox& game) {
  Puzzle(game).LoseAtOnce();
  Puzzle(game).ReviveFromLose();
}

INSTANTIATE_TEST_SUITE_P(
    Askings, WhatThePlayerAsksFor,
    Values(Asked{"TheSheetAfterBuy", Menu,
                 [](test::Sandbox& game) {
                   game.TapButton("StoreTab");
                   game.TapButton("BuyMega");
                 },
                 "ConfirmPurchase", 14},
           Asked{"TheVideoAfterContinue", [] { return PuzzleAt(5); }, AskForTheVideo, "CloseAd", 19},
           Asked{"TheMapAfterToTheCafe", Menu,
                 [](test::Sandbox& game) {
                   PlayFromTheMenu(game);
                   game.TapButton("PauseButton");
                   game.TapButton("WorldButton");
                 },
                 "PlayButton", 56},
           Asked{"PauseAfterPlay", Menu, [](test::Sandbox& game) { game.TapButton("PlayButton"); },
                 "PauseButton", 66},
           Asked{"PauseAfterNext", [] { return PuzzleAt(5); },
                 [](test::Sandbox& game) {
                   Puzzle(game).WinAtOnce();
                   game.TapButton("NextButton");
                 },
                 "PauseButton", 19},
           Asked{"PauseAfterPlayAgain", [] { return PuzzleAt(5); },
                 [](test::Sandbox& game) {
                   Puzzle(game).LoseAtOnce();
                   game.TapButton("PlayAgainButton");
                 },
                 "PauseButton", 19},
           Asked{"PauseAfterARevive", [] { return PuzzleAt(5); }, Revive, "PauseButton", 29}),
    [](const auto& info) { return info.param.name; });

// ---- What waits, by whatever holds it

/// A control that some hold refuses for a while after the presses that bring it.
struct Waits {
  std::string name;
  std::function<std::unique_ptr<test::Sandbox>()> launch;
  /// The presses that bring it; it returns as the last is released.
  std::function<void(test::Sandbox&)> ask;
  std::string control;
  /// Called just before a press: whether, a frame after, it has done what it is for. A click alone may
  /// have done nothing.
  std::function<std::function<bool()>(test::Sandbox&)> took;
  /// Where the control is, where another of its name is elsewhere.
  std::string holder = "";

  friend void PrintTo(const Waits& waits, std::ostream* out) { *out << waits.name; }
};

/// The frame after the asking from which the screen reader first lists the control as taking a press, and
/// whether every frame before, but for the leeway, looked unlike the control at rest (0.3 s after that).
/// It plays in a process of its own, so that the run that presses starts afresh.
struct Watched {
  int live = -1;
  std::string lookedReady;
};

Watched Watch(const Waits& row) {
  std::istringstream told = test::FromOwnProcess([&](std::ostream& said) {
    const auto game = row.launch();
    row.ask(*game);
    const auto takes = [&] {
      const auto control = Named(row.control, row.holder);
      return control && TakesPress(*control);
    };
    const std::vector<Frame> frames = test::FramesUntil(*game, takes);
    ASSERT_TRUE(takes()) << row.control << " never took a press";
    game->RunSeconds(0.3);
    said << frames.size() - 1
         << test::LookingAs(frames, Frame::Now(), DisplayAreaOf(*Named(row.control, row.holder)));
  });
  Watched watched;
  told >> watched.live;
  std::getline(told, watched.lookedReady);
  return watched;
}

class WhileItWaits : public TestWithParam<Waits> {};

/// Whether a press on the frame after the one that many frames after the asking, from which the player saw
/// it, does what it is for.
bool TakesAPressAt(const Waits& row, int frames) {
  const auto game = row.launch();
  row.ask(*game);
  game->RunFrames(frames);
  const auto took = row.took(*game);
  game->Tap(test::Sandbox::MiddleOf(*Named(row.control, row.holder)));
  game->RunFrames(1);
  return took();
}

// Until it takes a press the control does not look as it does at rest, and the screen reader lists it from
// the very frame on which a press is taken: a press on the frame before does nothing, and one on that
// frame does what it is for.
TEST_P(WhileItWaits, LooksReadyOnlyWhileAPressIsTaken) {
  const Waits& row = GetParam();
  const Watched watched = Watch(row);
  ASSERT_GE(watched.live, 2) << "it took a press at once";
  EXPECT_EQ(watched.lookedReady, "") << "frames that looked as it does at rest, though it took no press";
  const std::istringstream early = test::FromOwnProcess(
      [&](std::ostream& said) { said << (TakesAPressAt(row, watched.live - 1) ? "taken" : "refused"); });
  EXPECT_EQ(early.str(), "refused") << "a press on the frame before it was listed";
  EXPECT_TRUE(TakesAPressAt(row, watched.live)) << "a press on the frame it was listed, " << watched.live;
}

/// The level's use of that power-up has begun.
std::function<std::function<bool()>(test::Sandbox&)> Uses(PUType type) {
  return [type](test::Sandbox&) {
    const int before = VantorCustom_PUController::GetPowerUpAmount(type);
    return std::function<bool()>(
        [type, before] { return VantorCustom_PUController::GetPowerUpAmount(type) < before; });
  };
}

/// The wipe plays in, on its way to the level.
std::function<bool()> WipesIn(test::Sandbox&) {
  return [] {
    const auto wipe =
        VantorFramework::SceneManagement::ScreenEffectsManager::Instance()->transitionController;
    return wipe->IsPlaying() && !wipe->IsOpening();
  };
}

/// The button was clicked: for those whose click always acts.
std::function<bool()> Clicked(test::Sandbox& game) {
  const auto clicks = std::make_shared<test::Clicks>(game);
  return [clicks] { return clicks->names.size() == 1; };
}

void PlayAgainPastTheAd(test::Sandbox& game) {
  Puzzle(game).LoseAtOnce();
  game.TapButton("PlayAgainButton");
  game.TapButton("LeaveAd");
}

INSTANTIATE_TEST_SUITE_P(
    Holds, WhileItWaits,
    Values(Waits{"ShuffleAfterPlay", Menu, [](test::Sandbox& game) { game.TapButton("PlayButton"); },
                 "ShuffleButton", Uses(PUType::Shuffle)},
           Waits{"HintAfterPlay", Menu, [](test::Sandbox& game) { game.TapButton("PlayButton"); },
                 "HintButton", Uses(PUType::Hint)},
           Waits{"ShuffleAfterNext", [] { return PuzzleAt(5); },
                 [](test::Sandbox& game) {
                   Puzzle(game).WinAtOnce();
                   game.TapButton("NextButton");
                 },
                 "ShuffleButton", Uses(PUType::Shuffle)},
           Waits{"HintAfterPlayAgain", [] { return PuzzleAt(5); },
                 [](test::Sandbox& game) {
                   Puzzle(game).LoseAtOnce();
                   game.TapButton("PlayAgainButton");
                 },
                 "HintButton", Uses(PUType::Hint)},
           Waits{"ShuffleAfterAnAd", [] { return PuzzleAt(12); }, PlayAgainPastTheAd, "ShuffleButton",
                 Uses(PUType::Shuffle)},
           Waits{"PlayAfterToTheCafe", Menu,
                 [](test::Sandbox& game) {
                   PlayFromTheMenu(game);
                   game.TapButton("PauseButton");
                   game.TapButton("WorldButton");
                 },
                 "PlayButton", WipesIn},
           Waits{"PlusAfterPlay", Menu, [](test::Sandbox& game) { game.TapButton("PlayButton"); },
                 "CoinsButton", Clicked, "InGame"}),
    [](const auto& info) { return info.param.name; });

// From the seventh tile until "Lose" shows, the level waits for the tray: none of its controls looks as it
// did in play or takes a press.
TEST(WhileALossWaits, TheLevelsControlsLookAsTheyWait) {
  const auto game = PuzzleAt(5);
  game->RunSeconds(1);
  struct Control {
    std::string name;
    Frame inPlay;
    engine::Rect area;
  };
  std::vector<Control> controls;
  for (const char* name : {"PauseButton", "CoinsButton", "ShuffleButton", "HintButton", "ExtraSlotButton"}) {
    const auto control = Named(name, "InGame");
    ASSERT_TRUE(control && TakesPress(*control)) << name;
    controls.push_back({name, Frame::Now(), DisplayAreaOf(*control)});
  }
  Puzzle(*game).LayRow("ABCDEFG");
  Puzzle(*game).TapRow({0, 1, 2, 3, 4, 5, 6}, 0.2);
  int waited = 0;
  for (; waited < kMostFrames && !Puzzle(*game).Shows("Lose"); ++waited) {
    for (const Control& control : controls) {
      EXPECT_FALSE(TakesPress(*Named(control.name, "InGame"))) << control.name << ", frame " << waited;
      EXPECT_GT(Frame::Now().Unlike(control.inPlay, control.area), kAlike)
          << control.name << ", frame " << waited << " looks as in play";
    }
    game->RunFrames(1);
  }
  EXPECT_GT(waited, 10) << "the loss did not wait for the tray";
}

// Escape on the video that Lose's Continue plays declines it as a tap on its close does: Lose comes back
// ready for a press as soon.
TEST(TheBackKey, OnADeclinedVideoAsksAsATapDoes) {
  const auto framesUntilLoseTakesAPress = [](bool byKey) {
    std::istringstream told = test::FromOwnProcess([&](std::ostream& said) {
      const auto game = PuzzleAt(5);
      AskForTheVideo(*game);
      game->RunFramesUntil([] { return Named("CloseAd") && TakesPress(*Named("CloseAd")); });
      if (byKey) {
        game->Key(engine::Key::Escape);
      } else {
        game->Tap(test::Sandbox::MiddleOf(*Named("CloseAd")));
      }
      int frames = 0;
      for (; frames < kMostFrames; ++frames) {
        const auto again = Named("PlayAgainButton", "Lose");
        if (again && TakesPress(*again)) break;
        game->RunFrames(1);
      }
      said << frames;
    });
    int frames = -1;
    told >> frames;
    return frames;
  };
  const int byTap = framesUntilLoseTakesAPress(false);
  ASSERT_LT(byTap, kMostFrames);
  // The key acts in the frame it is pressed, a tap on its release a frame later.
  EXPECT_LE(framesUntilLoseTakesAPress(true), byTap);
}

// From "Play again" on Lose to the ad between levels, the lost board is never seen bare: Lose's shade stays
// over it until the ad covers it, also while the connectivity probe before the ad is on its way. The
// kitchen above the board shows whether it is shaded: plainly darker than in play. Its cats move, so it is
// judged by its brightness.
TEST(PlayAgainBeforeAnAd, NeverShowsTheLostBoardBare) {
  test::LoopbackServer server;
  server.AnswerWith("/probe", [](const test::ReceivedRequest&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    return test::ServerAnswer{204};
  });
  const auto game = PuzzleAt(12);
  InternetManager::Instance()->testUrl = server.Url("/probe");
  game->GetHost().Net().SetPatience(0);
  game->RunSeconds(1);
  const engine::Rect kitchen = engine::Rect::FromCorners({0, 60}, {float(engine::Screen::Size().x), 120});
  const Frame bare = Frame::Now();
  const double shaded = 0.9 * bare.Brightness(kitchen);
  Puzzle(*game).LoseAtOnce();
  game->TapButton("PlayAgainButton");
  int frame = 0;
  for (; frame < kMostFrames && !Named("InterstitialAd(Clone)"); ++frame) {
    EXPECT_LT(Frame::Now().Brightness(kitchen), shaded) << "frame " << frame << " shows the board bare";
    game->RunFrames(1);
  }
  ASSERT_LT(frame, kMostFrames) << "no ad came";
  game->RunFrames(1);
  EXPECT_GT(Frame::Now().Unlike(bare, kitchen), kAlike) << "the ad's first frame";
}

// For 0.3 s after the tap that closes a window, what lay beneath it takes no press; from then on it does:
// the menu's Play 0.35 s after "Stay" on the quit prompt.
TEST(BeneathAClosedWindow, APressIsTakenSoonAfterTheClosingTap) {
  const auto game = Menu();
  game->RunSeconds(1);
  game->Key(engine::Key::Escape);
  game->RunFramesUntil([] { return Named("StayButton") && TakesPress(*Named("StayButton")); });
  game->RunSeconds(0.5);
  test::Clicks clicks(*game);
  game->Tap(test::Sandbox::MiddleOf(*Named("StayButton")));
  game->RunSeconds(0.33);  // the next press begins in the frame after: 0.35 s after the closing tap
  game->Tap(test::Sandbox::MiddleOf(*Named("PlayButton")));
  EXPECT_THAT(clicks.names, ElementsAre("StayButton", "PlayButton"));
}

// ---- What holds without opening

/// Taps through the dialogue that shows.
void TapThrough(test::Sandbox& game) {
  game.WaitUntil([&](const drive::View& view) {
    if (view.dialogue) game.Tap({270, 300});
    return !view.dialogue;
  });
}

// The shop's first lesson holds every tap for a moment before its goodbye after the first purchase; meanwhile
// the store's close does not look as it does once it takes presses.
TEST(ShopLesson, TheLeadInToItsGoodbyeDoesNotLookReady) {
  test::BootOptions options = test::Regular(3);
  options.saved["Tutorial/hasFinishedFurniTutorial"] = "False";
  options.saved["Currencies/Stars"] = "3";
  const test::TemporaryFolder data;
  test::Sandbox game({.scene = "", .dataFolder = data.Path()});
  test::Boot(game, options);
  game.WaitUntil([](const drive::View& view) { return view.dialogue; });
  TapThrough(game);
  game.TapButton("MissionButton");
  game.TapButton("Pink rug 1");
  std::vector<Frame> held;
  for (int frame = 0; frame < kMostFrames && !game.Look().dialogue; ++frame) {
    const auto close = Named("ReturnButton");
    if (close && !TakesPress(*close)) held.push_back(Frame::Now());
    game.RunFrames(1);
  }
  ASSERT_TRUE(game.Look().dialogue) << "no goodbye within " << kMostFrames << " frames of the purchase";
  ASSERT_GT(held.size(), 30U) << "the goodbye came without a lead-in";
  TapThrough(game);
  game.Wait(1);
  ASSERT_TRUE(TakesPress(*Named("ReturnButton")));
  const Frame ready = Frame::Now();
  const engine::Rect area = DisplayAreaOf(*Named("ReturnButton"));
  for (std::size_t frame = 0; frame < held.size(); ++frame) {
    EXPECT_GT(held[frame].Unlike(ready, area), kAlike)
        << "frame " << frame << " of the lead-in looks as the store's close does once it takes presses";
  }
}

// ---- The café's holds

/// A control, by its name or words, and where it is when another of its name is elsewhere.
struct Control {
  std::string name;
  std::string holder = "";
};

/// The pictures of the frames in which a control refused a press, to hold against how it looks once it
/// takes presses.
class Refusals {
 public:
  explicit Refusals(std::vector<Control> controls)
      : controls_(std::move(controls)), frames_(controls_.size()) {}

  /// Runs frames until `done`, keeping a picture of each in which one of the controls shows but refuses;
  /// whether it came within its bound.
  bool WatchUntil(test::Sandbox& game, const std::function<bool()>& done) {
    for (int frame = 0; frame < 20 * kMostFrames && !done(); ++frame) {
      Watch();
      game.RunFrames(1);
    }
    return done();
  }

  /// Each has taken a press at last, and looked as it now does in none of the frames that refused.
  void ExpectNoneLookedReady() const {
    for (std::size_t index = 0; index < controls_.size(); ++index) {
      const Control& named = controls_[index];
      const auto control = Named(named.name, named.holder);
      ASSERT_TRUE(control && TakesPress(*control)) << named.name << " takes no press";
      const Frame ready = Frame::Now();
      const engine::Rect area = DisplayAreaOf(*control);
      for (std::size_t frame = 0; frame < frames_[index].size(); ++frame) {
        EXPECT_GT(frames_[index][frame].Unlike(ready, area), kAlike)
            << named.name << " looked ready in the refusing frame " << frame;
      }
    }
  }

  std::size_t Refused(std::size_t index) const { return frames_[index].size(); }

 private:
  void Watch() {
    std::optional<Frame> now;
    for (std::size_t index = 0; index < controls_.size(); ++index) {
      const auto control = Named(controls_[index].name, controls_[index].holder);
      if (!control || TakesPress(*control)) continue;
      if (!now) now = Frame::Now();
      frames_[index].push_back(*now);
    }
  }

  std::vector<Control> controls_;
  std::vector<std::vector<Frame>> frames_;
};

/// A player with the Stars for the café's first mission, on its sheet, who has bought all but its last piece.
std::unique_ptr<test::Sandbox> BeforeTheLastPiece() {
  test::BootOptions options = test::Regular(5);
  options.saved["Currencies/Stars"] = "5";
  auto game = std::make_unique<test::Sandbox>(test::SandboxOptions{.scene = ""});
  test::Boot(*game, options);
  game->TapButton("MissionButton");
  game->TapButton("Pink rug 1");
  game->Wait(1);
  game->TapButton("Table for two 2");
  game->Wait(1);
  return game;
}

/// The frames that a reader of the mission's story takes over each line, and the most taps that it needs.
constexpr int kFramesPerLine = 20;
constexpr int kMostTaps = 30;

/// The sheet's close, and an offer of the mission that follows.
const std::vector<Control> kSheet = {{"ReturnButton"}, {"Lamp", "Offers"}};

// From the purchase that ends a mission until its story speaks, nothing on the sheet takes a press; it
// shows that it waits.
TEST(MissionStory, TheSheetLooksAsItWaitsForTheStory) {
  const auto game = BeforeTheLastPiece();
  game->TapButton("Potted plant 2");
  EXPECT_FALSE(TakesPress(*Named("ReturnButton"))) << "the sheet takes presses on the frame of the purchase";
  Refusals refusals(kSheet);
  ASSERT_TRUE(refusals.WatchUntil(*game, [&] { return game->Look().dialogue; })) << "no story spoke";
  ASSERT_GT(refusals.Refused(0), 30U) << "the story came without waiting";
  TapThrough(*game);
  game->Wait(1);
  refusals.ExpectNoneLookedReady();
}

// From the tap on the story's last line, the sheet looks as it does at rest from the very frame that it
// takes presses again.
TEST(MissionStory, ItsEndLooksReadyOnlyOnceTheSheetTakesPresses) {
  const auto game = BeforeTheLastPiece();
  game->TapButton("Potted plant 2");
  ASSERT_NO_FATAL_FAILURE(game->RunFramesUntil([&] { return game->Look().dialogue; })) << "no story spoke";
  Refusals refusals(kSheet);
  int taps = 0;
  for (; taps < kMostTaps && game->Look().dialogue; ++taps) {
    game->Tap({270, 300});
    refusals.WatchUntil(*game, [frames = 0]() mutable { return ++frames > kFramesPerLine; });
  }
  ASSERT_FALSE(game->Look().dialogue) << "the story went on after " << taps << " taps on its dialog";
  refusals.WatchUntil(*game, [frames = 0]() mutable { return ++frames > 60; });
  refusals.ExpectNoneLookedReady();
}

/// Whether a say dialog is typing a line or waiting for the tap that ends it.
bool Speaks() {
  return std::ranges::any_of(engine::FindComponents<Flowkit::SayDialog>(),
                             [](const auto dialog) { return dialog->GetWriter()->IsWriting(); });
}

/// Whether a say dialog's tap catcher would take a press now.
bool ADialogTakesATap() {
  return std::ranges::any_of(engine::ReachableButtons(), [](const engine::ReachableButton& button) {
    return button.object->Name() == "Continue";
  });
}

// A story's dialog takes a tap only while a line would take it: not between two lines, nor while the last one
// waits to fade.
TEST(MissionStory, ItsDialogTakesATapOnlyWhileALineDoes) {
  const auto game = BeforeTheLastPiece();
  game->TapButton("Potted plant 2");
  ASSERT_NO_FATAL_FAILURE(game->RunFramesUntil([&] { return game->Look().dialogue; })) << "no story spoke";
  int frames = 0;
  int taking = 0;
  std::vector<int> idle;
  int taps = 0;
  for (; taps < kMostTaps && game->Look().dialogue; ++taps) {
    game->Tap({270, 300});
    for (int step = 0; step < kFramesPerLine; ++step, ++frames) {
      if (ADialogTakesATap() && Speaks()) ++taking;
      if (ADialogTakesATap() && !Speaks()) idle.push_back(frames);
      game->RunFrames(1);
    }
  }
  EXPECT_FALSE(game->Look().dialogue) << "the story went on after " << taps << " taps on its dialog";
  EXPECT_GT(taking, 0) << "its dialog took a tap on none of " << frames << " frames";
  EXPECT_THAT(idle, IsEmpty()) << "frames on which a tap on the dialog would do nothing";
}

// An offer that is owned shows its tick, and is not a control that a press could buy anything with.
TEST(MissionStory, AnOwnedOfferTakesNoPress) {
  const auto game = BeforeTheLastPiece();
  const auto rug = Named("Pink rug", "Offers");
  ASSERT_TRUE(rug);
  EXPECT_FALSE(TakesPress(*rug));
  EXPECT_TRUE(TakesPress(*Named("Potted plant", "Offers")));
  test::Clicks clicks(*game);
  game->Tap(test::Sandbox::MiddleOf(*rug));
  EXPECT_THAT(clicks.names, IsEmpty());
  EXPECT_EQ(game->Saved("Currencies/Stars"), "2");
}

// As the first lesson's dialogue fades, what lay beneath takes presses from the moment that the hold of its
// closing ends: the spotlit mission, 0.3 s after the tap on the last line.
TEST(ShopLesson, ItsSpotlitMissionTakesAPressOnceItsDialogueHasClosed) {
  test::BootOptions options = test::Regular(3);
  options.saved["Tutorial/hasFinishedFurniTutorial"] = "False";
  options.saved["Currencies/Stars"] = "3";
  test::Sandbox game({.scene = ""});
  test::Boot(game, options);
  game.WaitUntil([](const drive::View& view) { return view.dialogue; });
  int taps = 0;
  for (; taps < 40 && Speaks(); ++taps) {
    game.Tap({270, 300});
    const double pressed = engine::InputModule::LastPressTime();
    game.RunFramesUntil(
        [&] { return engine::Time::UnscaledNow() >= pressed + engine::TapGuard::kClosingSeconds; });
  }
  ASSERT_GT(taps, 3) << "no dialogue to tap through";
  ASSERT_FALSE(Speaks()) << "the lesson went on after " << taps << " taps on its dialog";
  const auto mission = Named("MissionButton");
  ASSERT_TRUE(mission);
  EXPECT_TRUE(TakesPress(*mission)) << "refused as the dialogue fades";
}

// ---- What covers the screen

// An ad between levels hides the level beneath from its first frame, and shows its picture once its card has
// grown in: only its buttons, and the click on the picture, wait.
TEST(Interstitial, CoversTheScreenFromItsFirstFrameAndShowsItsPictureWhileItsButtonsWait) {
  const auto game = PuzzleAt(5);
  const Frame level = Frame::Now();
  Glim::Ads()->ShowInterstitial({}, "PlayAgain");
  game->RunFramesUntil([] { return bool(Named("InterstitialAd(Clone)")); });
  game->RunFrames(1);
  const engine::Rect screen = engine::Rect::FromCorners({0, 0}, Vec2(engine::Screen::Size()));
  EXPECT_GT(Frame::Now().Unlike(level, screen), kCovered) << "the level shows through";
  game->RunSeconds(0.4);
  const Frame grown = Frame::Now();
  ASSERT_FALSE(TakesPress(*Named("LeaveAd", "InterstitialAd(Clone)")));
  game->RunSeconds(1);
  const engine::Rect lamp = DisplayAreaOf(*Named("InterstitialAd(Clone)/Card/Window/Stage/Lamp"));
  EXPECT_LE(grown.Unlike(Frame::Now(), lamp), kAlike) << "its picture waits with its buttons";
}

// Once Win has gone for the ad that Next brings, its shade is all that stays of it until the next level is
// dealt: its Stars counter goes with its panel.
TEST(Interstitial, AfterNextOnlyWinsShadeStaysOverTheBoard) {
  const auto game = PuzzleAt(12);
  Puzzle(*game).WinAtOnce();
  game->TapButton("NextButton");
  game->RunFramesUntil([] { return bool(Named("InterstitialAd(Clone)")); });
  game->TapButton("LeaveAd");
  int frame = 0;
  for (; frame < kMostFrames && !TakesPress(*Named("PauseButton", "InGame")); ++frame) {
    EXPECT_FALSE(Named("Stars", "Win")) << "frame " << frame << " after the ad";
    game->RunFrames(1);
  }
  EXPECT_LT(frame, kMostFrames) << "the next level never took a press";
}

// ---- The level's Coins counter beneath a choice window

/// A stretch of frames in which the level's Coins counter, beneath the piggy bank's shade or an ad, refuses
/// a press.
struct CounterHeld {
  std::string name;
  /// From the tenth win's piggy bank; it returns as the last press is released.
  std::function<void(test::Sandbox&)> ask;
  /// The frame that ends the stretch: what covers the counter next, or the first in which it takes a press.
  std::function<bool()> until;

  friend void PrintTo(const CounterHeld& row, std::ostream* out) { *out << row.name; }
};

Ref<SceneObject> LevelCoinsButton() { return Named("InGame/Content/CoinsButton"); }

/// Where the counter's coin shows, the middle half of its icon, clear of what lies around the counter: the
/// piggy bank puts a counter of its own there, over its shade, for the coins that it pays to fly to.
engine::Rect TheLevelsCoin() {
  const engine::Rect icon = DisplayAreaOf(*Named("InGame/Content/CoinsButton/Icon"));
  const engine::Vec2 quarter(icon.width / 4, icon.height / 4);
  return engine::Rect::FromCorners(icon.Center() - quarter, icon.Center() + quarter);
}

void NextOnThePiggyBank(test::Sandbox& game) {
  Puzzle(game).WinAtOnce();
  game.TapButton("NextButton");
}

bool AnAdShows() { return bool(Named("InterstitialAd(Clone)")); }

class TheLevelsCoins : public TestWithParam<CounterHeld> {};

// Frame by frame, while the counter refuses a press it does not look as it does at rest, 0.5 s after it
// takes one in the next level: the piggy bank's own counter goes with its choice. It is uncovered at once,
// so no frame is let off for coming in.
TEST_P(TheLevelsCoins, LookHeldWhileTheyRefuseAPress) {
  const CounterHeld& row = GetParam();
  const auto game = PuzzleAt(9);
  row.ask(*game);
  bool refused = true;
  const std::vector<Frame> frames = test::FramesUntil(*game, [&] {
    if (row.until()) return true;
    refused = refused && !TakesPress(*LevelCoinsButton());
    return false;
  });
  ASSERT_TRUE(row.until()) << "the stretch never ended";
  ASSERT_TRUE(refused) << "the counter took a press before the stretch ended";
  if (AnAdShows()) game->TapButton("LeaveAd");
  game->RunFramesUntil([] { return TakesPress(*LevelCoinsButton()); }, kMostFrames);
  game->RunSeconds(0.5);
  EXPECT_EQ(test::LookingAs(frames, Frame::Now(), TheLevelsCoin(), 0), "")
      << "frames that refused a press on the counter but looked as it does at rest";
}

INSTANTIATE_TEST_SUITE_P(AfterThePiggyBank, TheLevelsCoins,
                         Values(CounterHeld{"AfterItsNext", NextOnThePiggyBank, AnAdShows},
                                CounterHeld{"AfterTheAdsContinue",
                                            [](test::Sandbox& game) {
                                              NextOnThePiggyBank(game);
                                              game.TapButton("LeaveAd");
                                            },
                                            [] { return TakesPress(*LevelCoinsButton()); }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
