#include <optional>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/render/sprites/sprite_renderer.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "meta/pop_up_tutorials/pop_ups_tutorial.h"
#include "puzzle/board/level_representation.h"
#include "puzzle/input/raycast_controller.h"
#include "puzzle/power_ups/buttons/power_up_button.h"
#include "puzzle/power_ups/buttons/power_up_panel.h"
#include "puzzle/power_ups/power_up_controller.h"
#include "puzzle/power_ups/pu_timer.h"
#include "puzzle/tiles/effects/ice_tile_effect.h"
#include "puzzle_rig.h"
#include "shell/currency/currency_manager.h"
#include "support/analytics.h"
#include "support/looks.h"

namespace {

using namespace testing;
using enum PUType;
using Effect = Pipkin::TileEffectType;
using PowerUps = VantorCustom_PUController;
using test::kMostFrames;
using test::PuzzleRig;
using test::TakesPress;

engine::Ref<PowerUpButtonBase> ButtonOf(PUType type) {
  return PowerUps::PowerUpsUIController()->GetPanel(type);
}

/// The names of the marks that a button wears.
std::vector<std::string> MarksOf(PUType type) {
  std::vector<std::string> marks;
  for (const char* name : {"Held", "Price", "Video", "Unusable", "Timer"}) {
    if (ButtonOf(type)->GetTransform().Find(name)->GetObject().ActiveSelf()) marks.emplace_back(name);
  }
  return marks;
}

std::vector<std::string> ButtonsOffered(test::Sandbox& game) {
  std::vector<std::string> names;
  for (const auto& button : game.Look().buttons) names.push_back(button.name);
  return names;
}

void SetCoins(int coins) {
  using namespace VantorFramework;
  CurrencyManager::Instance()->GetCurrencyData()->SetCurrentCurrency(coins, CurrencyType::Coins);
}

TEST(PowerUps, UndoReturnsTheLastTileAndItsButtonFollowsTheDock) {
  PuzzleRig game;
  game.LayRow("ABAABB");
  EXPECT_THAT(MarksOf(Undo), ElementsAre("Unusable"));
  EXPECT_FALSE(PowerUps::UsePowerUp(Undo));

  game.TapRow({0, 1});
  EXPECT_THAT(MarksOf(Undo), ElementsAre("Held"));
  game.TapButton("UndoButton");
  EXPECT_FALSE(PowerUps::UsePowerUp(Hint)) << "the tile is still on its way";
  game.RunSeconds(0.5);
  EXPECT_EQ(game.DockLetters(), "A");
  EXPECT_TRUE(game.TileAt(1)->IsFree());
  EXPECT_EQ(game.Saved("PowerUps/Undo"), "0");

  game.TapRow({2, 3});
  EXPECT_FALSE(PowerUps::UsePowerUp(Undo)) << "a vanishing triple stays";
  game.RunSeconds(0.5);
  EXPECT_THAT(MarksOf(Undo), ElementsAre("Unusable"));
}

TEST(PowerUps, ShuffleSwapsCellsButLeavesLinkedTiles) {
  PuzzleRig game;
  game.Lay({{"AB.CDEFG"}, {"......."}}, {{{0, 0, 0}, Effect::Link}});
  const auto row = [] {
    TileList tiles;
    for (const int x : {0, 1, 3, 4, 5, 6, 7}) tiles.push_back(PuzzleRig::TileAt(x));
    return tiles;
  };
  const TileList before = row();
  ASSERT_TRUE(PowerUps::UsePowerUp(Shuffle));
  game.RunSeconds(1);
  const TileList after = row();
  EXPECT_TRUE(after != before && std::ranges::is_permutation(after, before));
  EXPECT_TRUE(after[0] == before[0] && after[1] == before[1]);
  game.TapRow({5});
  EXPECT_TRUE(after[4]->IsSubmitted());

  game.Lay({{"AB.C"}, {"..."}}, {{{0, 0, 0}, Effect::Link}});
  EXPECT_FALSE(PowerUps::UsePowerUp(Shuffle)) << "only one tile may move";
}

TEST(PowerUps, HintCompletesTheLargestGroupOrRefusesForFree) {
  struct Case {
    const char* row;
    std::initializer_list<int> taps;
    bool acts;
    const char* dockAfter;
  };
  PuzzleRig game;
  for (const Case& hint :
       {Case{"ABBBAA", {0, 1, 2}, true, "A"}, Case{"AABCDEA", {0, 1, 2, 3, 4, 5}, true, "BCDE"},
        Case{"ABCDEFAA", {0, 1, 2, 3, 4, 5}, false, "ABCDEF"}, Case{"AAB", {0, 1}, false, "AA"},
        Case{"AAABBB", {}, true, ""}}) {
    SCOPED_TRACE(hint.row);
    game.LayRow(hint.row);
    game.TapRow(hint.taps);
    PowerUps::SetPowerUpAmount(Hint, 2);
    EXPECT_EQ(PowerUps::UsePowerUp(Hint), hint.acts);
    game.RunSeconds(1.1);
    EXPECT_EQ(game.DockLetters(), hint.dockAfter);
    EXPECT_EQ(PowerUps::GetPowerUpAmount(Hint), hint.acts ? 1 : 2);
  }
  EXPECT_EQ(game.Look().tiles.size(), 3) << "an empty dock gets a whole triple";
}

TEST(PowerUps, HintTakesCoveredAndFrozenTiles) {
  PuzzleRig game;
  game.Lay({{"BBBA"}, {"AA."}}, {{{1, 0, 1}, Effect::Ice}});
  game.TapRow({3});
  ASSERT_TRUE(PowerUps::UsePowerUp(Hint));
  game.RunSeconds(1.1);
  EXPECT_EQ(game.DockLetters(), "");
  EXPECT_EQ(game.Look().tiles.size(), 3);
}

TEST(PowerUps, EachHintedTileCracksTheIceOnce) {
  PuzzleRig game;
  // The iced tile lies under the first A alone, so that it comes free with its three stages whole.
  game.Lay({{"A.AABBB"}, {"C....."}}, {{{0, 0, 1}, Effect::Ice}});
  game.TapRow({0});
  ASSERT_TRUE(PowerUps::UsePowerUp(Hint));
  game.RunSeconds(1.1);
  const auto ice = PuzzleRig::TileAt(0, 0, 1)->Effect().As<IceTileEffect>();
  ASSERT_TRUE(ice) << "two tiles were taken";
  EXPECT_EQ(ice->iceSpriteRenderer->sprite, ice->stageSprites.at(2));
  game.TapRow({4});
  EXPECT_FALSE(PuzzleRig::TileAt(0, 0, 1)->Effect());
}

// The board takes no tap while a shuffle's tiles grow back, so meanwhile none of them looks free; on the
// frame it takes taps again, the free ones show it.
TEST(PowerUps, NoTileLooksFreeWhileAShuffleHoldsTheBoard) {
  PuzzleRig game;
  game.LayRow("ABCABC");
  game.RunSeconds(0.5);
  const auto colours = [] {
    std::vector<engine::Color> seen;
    for (const auto& tile : PuzzleRig::Level().GetLevelRepresentation()->Tiles()) {
      seen.push_back(tile->iconSpriteRenderer->color);
    }
    return seen;
  };
  ASSERT_TRUE(PowerUps::UsePowerUp(Shuffle));
  int held = 0;
  for (; held < 120 && RaycastController::Now() == RaycastController::State::Held; ++held) {
    EXPECT_THAT(colours(), Each(Ne(engine::Color::White()))) << "frame " << held;
    game.RunFrames(1);
  }
  EXPECT_GT(held, 20) << "the board was not held while the tiles grew back";
  EXPECT_THAT(colours(), Each(Eq(engine::Color::White()))) << "on the frame it takes taps again";
}

/// How a power-up's button shows to a player: in its own colours, darker for a moment, or in its "cannot
/// use" look.
enum class Look { Ready, Waiting, Off };

std::ostream& operator<<(std::ostream& out, Look look) {
  return out << (look == Look::Ready ? "ready" : look == Look::Waiting ? "darker" : "\"cannot use\"");
}

std::string Named(Look look) { return (std::ostringstream() << look).str(); }

std::string Named(engine::Readiness::State state) {
  using enum engine::Readiness::State;
  return Named(state == Ready ? Look::Ready : state == Waiting ? Look::Waiting : Look::Off);
}

/// As it is drawn: its "cannot use" mark, or darker, as the painter draws it; both at once is a fault.
std::string LookOf(PUType type) {
  const auto button = ButtonOf(type);
  const bool marked = button->GetTransform().Find("Unusable")->GetObject().ActiveSelf();
  const bool darker = engine::Readiness::Of(button->GetObject()).Brightness() < 1;
  if (marked && darker) return "darker and \"cannot use\"";
  return Named(marked ? Look::Off : darker ? Look::Waiting : Look::Ready);
}

/// A moment in play, and what one power-up's button says through it.
struct Moment {
  std::string name;
  PUType type;
  /// Lays a board and brings the moment; returns on its first frame.
  std::function<void(PuzzleRig&)> begin;
  /// Whether it goes on; for none, it lasts `kShortMoment` frames.
  std::function<bool(PuzzleRig&)> lasts;
  Look during;
  /// After a tap on the button, once it looks ready (during the moment, or after it), what the tray holds
  /// when the power-up's work is done; none for a button that does not look ready again in the level.
  std::optional<std::string> trayAfterUse;

  friend void PrintTo(const Moment& row, std::ostream* out) { *out << row.name; }
};

constexpr int kShortMoment = 30;

bool AnyTileFlies(PuzzleRig& game) {
  return std::ranges::any_of(game.Dock().Slots(),
                             [](auto slot) { return slot->IsOccupied() && slot->GetSlotCase()->IsMoving; });
}

bool ATripleLeaves(PuzzleRig& game) { return game.Dock().IsLeaving(); }

void TakeATriple(PuzzleRig& game) {
  game.TapRow({0, 1, 2}, 0);
  game.RunFramesUntil([&] { return ATripleLeaves(game); }, 60);
}

class AMoment : public TestWithParam<Moment> {};

// On every frame of the moment, the button's look, its press state, what the driver offers and its
// power-up's word agree with the row; a real tap on it once it looks ready is taken, spends one and acts,
// and a tap on one that does not look ready again spends nothing.
TEST_P(AMoment, ItsButtonSaysWhatAPressOnItDoes) {
  const Moment& row = GetParam();
  PuzzleRig game;
  for (const PUType type : {Undo, Shuffle, Hint, ExtraSlot}) PowerUps::SetPowerUpAmount(type, 5);
  row.begin(game);
  const auto button = ButtonOf(row.type);
  const std::string name = engine::EnumName(row.type) + "Button";
  const std::string expected = Named(row.during);
  const bool ready = row.during == Look::Ready;
  int frame = 0;
  for (; frame < (row.lasts ? kMostFrames : kShortMoment) && (!row.lasts || row.lasts(game)); ++frame) {
    EXPECT_EQ(LookOf(row.type), expected) << "its look, frame " << frame << " of the moment";
    EXPECT_EQ(Named(button->Behavior().Offer()), expected) << "its power-up's word, frame " << frame;
    EXPECT_EQ(Named(button->PressState()), expected) << "its press state, frame " << frame;
    EXPECT_EQ(TakesPress(button->GetObject()), ready) << "whether it takes a press, frame " << frame;
    EXPECT_EQ(std::ranges::count(ButtonsOffered(game), name), ready ? 1 : 0) << "offered, frame " << frame;
    if (ready || HasFailure()) break;
    game.RunFrames(1);
  }
  if (row.lasts && !ready && !HasFailure()) {
    EXPECT_GT(frame, 5) << "the moment passed too soon to tell";
  }

  if (row.trayAfterUse) {
    for (int waited = 0; waited < kMostFrames && LookOf(row.type) != Named(Look::Ready); ++waited) {
      game.RunFrames(1);
    }
    ASSERT_EQ(LookOf(row.type), Named(Look::Ready)) << "it does not look ready after the moment";
  }
  const int held = PowerUps::GetPowerUpAmount(row.type);
  game.TapOn(button->GetObject());
  game.RunSeconds(1.5);
  EXPECT_EQ(held - PowerUps::GetPowerUpAmount(row.type), row.trayAfterUse ? 1 : 0) << "what the tap spent";
  if (row.trayAfterUse) {
    EXPECT_EQ(game.DockLetters(), *row.trayAfterUse) << "what the tap did";
  }
}

INSTANTIATE_TEST_SUITE_P(
    PowerUps, AMoment,
    Values(
        // Hint completes the A, and a tile still flying in is not Undo's to take back. Then Undo takes the B.
        Moment{"UndoWhileHintsTilesFly", Undo,
               [](PuzzleRig& game) {
                 game.LayRow("ABAAB");
                 game.TapRow({0, 1});
                 game.TapButton("HintButton");
               },
               [](PuzzleRig& game) { return ButtonOf(Hint)->Behavior().IsBusy() || AnyTileFlies(game); },
               Look::Waiting, ""},
        Moment{"UndoWhileAShuffleRegrows", Undo,
               [](PuzzleRig& game) {
                 game.LayRow("ABCABC");
                 game.TapRow({0});
                 game.TapButton("ShuffleButton");
               },
               [](PuzzleRig&) { return ButtonOf(Shuffle)->Behavior().IsBusy(); }, Look::Waiting, ""},
        Moment{"AUsedExtraPlace",
               ExtraSlot,
               [](PuzzleRig& game) {
                 game.LayRow("ABCDEF");
                 game.TapButton("ExtraSlotButton");
                 game.RunSeconds(0.5);
               },
               {},
               Look::Off,
               std::nullopt},
        // The triple that leaves is no group to complete: Hint sends three of a kind, as into an empty tray,
        // and they leave too.
        Moment{"HintOverALeavingTripleWithAFourthTile", Hint,
               [](PuzzleRig& game) {
                 game.LayRow("AAAAAAAAA");
                 TakeATriple(game);
               },
               ATripleLeaves, Look::Ready, ""},
        // When the triple has gone, the three slots that it brought go too: there is no room for a hint.
        Moment{"HintOverAFullTrayWhileATripleLeaves", Hint,
               [](PuzzleRig& game) {
                 game.Lay({{"AAABCDEFGH", "IJKLMNOPQR"}, {".........", "........."}});
                 TakeATriple(game);
                 game.TapRow({3, 4, 5, 6, 7, 8, 9}, 0);
                 ASSERT_TRUE(game.Dock().IsLeaving() && game.Dock().IsFilled());
               },
               ATripleLeaves, Look::Off, std::nullopt},
        Moment{"HintOverABoardOfEffectTilesOnly",
               Hint,
               [](PuzzleRig& game) {
                 // Each link holds its neighbour too.
                 game.Lay({{"AA.AA.AA"}, {"......."}},
                          {{{0, 0, 0}, Effect::Link}, {{3, 0, 0}, Effect::Link}, {{6, 0, 0}, Effect::Link}});
                 ASSERT_THAT(PuzzleRig::Level().GetActiveTiles(true), IsEmpty());
               },
               {},
               Look::Off,
               std::nullopt},
        // Undo would take back nothing while the tray holds only a triple that leaves.
        Moment{"UndoOverALeavingTriple", Undo,
               [](PuzzleRig& game) {
                 game.LayRow("AAABCD");
                 TakeATriple(game);
               },
               ATripleLeaves, Look::Off, std::nullopt},
        // Its kind goes from the board with the triple, which is no group: Hint sends three of another.
        Moment{"HintOfTheLastOfItsKind", Hint,
               [](PuzzleRig& game) {
                 game.LayRow("AAABBB");
                 TakeATriple(game);
               },
               ATripleLeaves, Look::Ready, ""}),
    [](const auto& info) { return info.param.name; });

TEST(PowerUps, TheExtraSlotComesOnceALevel) {
  PuzzleRig game;
  PowerUps::AddPowerUp(ExtraSlot, 2);
  game.TapButton("ExtraSlotButton");
  EXPECT_THAT(game.Look().texts, Contains("Room for one more!"));
  EXPECT_THAT(ButtonsOffered(game), Not(Contains("ExtraSlotButton"))) << "offered again in the same level";
  game.TapOn(ButtonOf(ExtraSlot)->GetObject());
  game.RunSeconds(1.1);
  EXPECT_EQ(game.Dock().VisibleSlotCount(), 8);
  EXPECT_THAT(MarksOf(ExtraSlot), ElementsAre("Unusable"));
  EXPECT_THAT(game.Look().texts, Not(Contains("Room for one more!")));

  game.TapButton("PauseButton");
  game.TapButton("RestartButton");
  game.RunSeconds(2);
  EXPECT_EQ(game.Dock().VisibleSlotCount(), 7);
  EXPECT_THAT(MarksOf(ExtraSlot), ElementsAre("Held"));
  EXPECT_EQ(game.Saved("PowerUps/ExtraSlot"), "2");
}

TEST(PowerUps, TheBadgeFollowsTheCoinsAndARefusedUseCostsNothing) {
  PuzzleRig game;
  const int price = ButtonOf(Shuffle)->Settings().price;
  PowerUps::SetPowerUpAmount(Shuffle, -1);
  SetCoins(price - 1);
  EXPECT_THAT(MarksOf(Shuffle), ElementsAre("Video"));
  game.Do("network off");
  game.TapButton("ShuffleButton");
  EXPECT_THAT(game.Look().windows, ElementsAre("InGame", "NoInternet"));
  game.TapButton("OkButton");

  SetCoins(price);
  EXPECT_THAT(MarksOf(Shuffle), ElementsAre("Price"));
  PopUpsTutorial::Opened();
  game.RunFrames(1);
  EXPECT_EQ(Named(ButtonOf(Shuffle)->PressState()), Named(Look::Waiting)) << "its press state under a tip";
  game.TapOn(ButtonOf(Shuffle)->GetObject());
  EXPECT_EQ(game.Saved("Currencies/Coins"), std::to_string(price));
  EXPECT_THAT(test::EventNames(game), Not(Contains("UsePowerup")));
  PopUpsTutorial::Closed();
  game.TapButton("ShuffleButton");
  EXPECT_EQ(game.Saved("Currencies/Coins"), "0");
  EXPECT_EQ(game.Saved("PowerUps/Shuffle"), "0");
}

TEST(PowerUps, ALevelOffersOnlyThoseThatItHasReached) {
  PuzzleRig game;
  ButtonOf(Hint)->Settings().requiredLevel = 5;
  const auto panel = PowerUps::PowerUpsUIController();
  panel->OnLevelStarted(4);
  panel->HidePanels();
  panel->ShowPanels();
  EXPECT_FALSE(ButtonOf(Hint)->GetObject().ActiveSelf());
  EXPECT_TRUE(ButtonOf(Undo)->GetObject().ActiveSelf());
  panel->OnLevelStarted(5);
  EXPECT_TRUE(ButtonOf(Hint)->GetObject().ActiveSelf());
}

TEST(PowerUps, BeforeTheFirstPlayOnlyTheStoreCanAddToThem) {
  test::Sandbox game;
  EXPECT_TRUE(PowerUps::PurchasePowerUp(Hint, 5));
  PowerUps::AddPowerUp(Hint, 5);
  EXPECT_EQ(game.Saved("PowerUps/Hint"), "6");
  EXPECT_THAT(game.log.TakeWarnings(), ElementsAre("[Power Ups]: Power up with type Hint isn't registered."));
}

// A world that has played leaves neither its power-ups nor its start to the next, which has yet to make its
// own.
TEST(PowerUps, ANewWorldHasNoneUntilItsFirstPlay) {
  { PuzzleRig played; }
  test::Sandbox game;
  EXPECT_FALSE(PowerUps::HasInit());
  EXPECT_THAT(PowerUps::ActivePowerUps(), IsEmpty());
  PowerUps::ResetPowerUps();
  EXPECT_EQ(PowerUps::GetPowerUpAmount(Hint), 1);
}

class TimedPowerUp : public PUBehavior {
 public:
  engine::Readiness::State OwnOffer() const override {
    return timer_ ? engine::Readiness::State::Waiting : engine::Readiness::State::Ready;
  }
  bool Activate() override {
    timer_ = std::make_shared<PUTimer>(4, Pipkin::SimpleCallback(this, [this] { timer_.reset(); }));
    return true;
  }
  std::shared_ptr<PUTimer> GetTimer() const override { return timer_; }

 private:
  std::shared_ptr<PUTimer> timer_;
};

TEST(PowerUps, ATimedOneCountsDownOnItsButton) {
  PuzzleRig game;
  const auto timed = game.Spawn("{}")->AddComponent<TimedPowerUp>();
  timed->InitialiseSettings(ButtonOf(Hint)->Settings());
  ButtonOf(Hint)->Init(*timed);
  timed->Activate();
  ButtonOf(Hint)->Activate();
  game.RunSeconds(1);
  const auto dial = ButtonOf(Hint)->GetTransform().Find("Timer");
  EXPECT_NEAR(dial->GetComponent<engine::Image>()->fillAmount, 0.75, 0.02);
  EXPECT_EQ(dial->GetComponentInChildren<engine::Label>()->text, "3");
  game.RunSeconds(3.1);
  EXPECT_THAT(MarksOf(Hint), ElementsAre("Held"));
}

}  // namespace
