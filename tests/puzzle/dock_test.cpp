/*
 * Lays rows of lettered tiles, taps them by column, and reads the dock back as letters in the
 * order of its slots. Much depends on timing: a third tile of a kind starts a triple that stays in
 * the dock for a moment, and the pause given to TapRow decides whether the next step falls before
 * or after it has left. The tests step the frames themselves, then compare letters, slot counts,
 * positions and windows. The later ones cover the warnings and the hint that the dock gives the
 * player.
 */
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "puzzle/dock/presentation/dock_slot_controller.h"
#include "puzzle_rig.h"

namespace {

using namespace testing;
using test::Game;
using test::PuzzleRig;

TEST(Dock, KeepsKindsTogetherAndLetsPlayGoOnWhileATripleLeaves) {
  PuzzleRig game;
  game.LayRow("ABCADEAFG");
  game.TapRow({0, 1, 2, 3, 4, 5});
  // The second A was tapped after C, yet is put beside the first.
  EXPECT_EQ(game.DockLetters(), "AABCDE");

  // The third A completes the triple, and F follows without a pause. Eight tiles are held for a
  // moment, more than the seven slots, and this must not count as a full dock.
  game.TapRow({6, 7}, 0);
  EXPECT_EQ(game.DockLetters(), "AAABCDEF");
  EXPECT_FALSE(game.Dock().IsFilled());
  game.RunSeconds(1);
  EXPECT_EQ(game.DockLetters(), "BCDEF");
  // The places added while the triple was leaving are gone again.
  EXPECT_EQ(game.Dock().Slots().size(), 7U);
  for (int index = 0; const auto element : game.Dock().Elements()) {
    EXPECT_EQ(element->RootTransform().Position(), game.Dock().Slots()[index++]->SlotablePos()->Position());
  }
  EXPECT_TRUE(Game::IsGameActive());
}

TEST(Dock, SeventhKindLosesAndAFullDockRefusesTaps) {
  PuzzleRig game;
  game.LayRow("ABCDEFGA");
  game.TapRow({0, 1, 2, 3, 4, 5, 6});
  game.RunSeconds(0.5);
  EXPECT_TRUE(game.Shows("Lose"));
  // The tile is handed to the level directly, past the window that now lies over the board, so the
  // refusal is that of the dock itself.
  game.Level().SubmitElements({game.TileAt(7)});
  EXPECT_EQ(game.DockLetters(), "ABCDEFG");
  EXPECT_FALSE(game.TileAt(7)->IsSubmitted());
}

/// Whether every tile of the tray lies where its slot holds it.
bool AllLanded() {
  // Elements and slots run in the same order, so one index walks both. The comparison is exact: a
  // tile still on its way, however near, has not landed.
  for (int index = 0; const auto element : PuzzleRig::Dock().Elements()) {
    if (element->RootTransform().Position() != PuzzleRig::Dock().Slots()[index++]->SlotablePos()->Position())
      return false;
  }
  return true;
}

// The player sees the last tile land and the full tray for a moment before the window covers it.
TEST(Dock, TheLossWaitsForTheLastTileAndHalfASecondOfTheFullTray) {
  PuzzleRig game;
  game.LayRow("ABCDEFG");
  game.TapRow({0, 1, 2, 3, 4, 5});
  game.TapTile(game.TileAt(6));
  // Negative until the tray is first seen with all tiles landed. If the window comes sooner it
  // stays so, and the assertion below fails.
  double landed = -1;
  for (int frame = 0; frame < 120 && !game.Shows("Lose"); ++frame) {
    // Looked at before the frame is run, and noted once only, so that the time counts from the
    // first moment at which all tiles lie still.
    if (landed < 0 && AllLanded()) landed = engine::Time::UnscaledNow();
    game.RunFrames(1);
  }
  ASSERT_TRUE(game.Shows("Lose"));
  ASSERT_GT(landed, 0) << "the window came while a tile was on its way";
  const double shown = engine::Time::UnscaledNow() - landed;
  // The bounds lie around half a second and leave room for the length of a few frames.
  EXPECT_GT(shown, 0.45) << "the full tray was seen for " << shown << " s only";
  EXPECT_LT(shown, 0.6);
}

// A quick player can fill the tray while a triple leaves; the room it leaves behind plays on.
/// What comes while a triple leaves the tray.
struct WhileATripleLeaves {
  std::string name;
  // Called once the triple has begun to leave. It must take less time than the triple does, which
  // the test checks afterwards.
  std::function<void(PuzzleRig&)> then;
  /// Whether the level goes on until the triple has gone.
  bool goesOn;

  // GoogleTest finds this by argument lookup and prints the name in place of the bytes of the
  // object.
  friend void PrintTo(const WhileATripleLeaves& row, std::ostream* out) { *out << row.name; }
};

class TripleLeaving : public TestWithParam<WhileATripleLeaves> {};

// While a triple leaves, the tray has three unseen places beyond its seven; filling them all is no loss yet,
// since the triple makes room, but the level is lost once it has gone and the seven are still full. The
// clock running out meanwhile loses at once.
TEST_P(TripleLeaving, LosesOnlyWhatIsLostOnceItHasGone) {
  const WhileATripleLeaves& row = GetParam();
  PuzzleRig game;
  game.LayRow("AAABCDEFGHI");
  game.TapRow({0, 1, 2}, 0);
  // The three tiles have to land before they leave, so the moment is waited for and not assumed.
  // The limit ends the wait if it never comes.
  for (int frame = 0; frame < 60 && !game.Dock().IsLeaving(); ++frame) game.RunFrames(1);
  ASSERT_TRUE(game.Dock().IsLeaving());
  row.then(game);
  ASSERT_TRUE(game.Dock().IsLeaving()) << "the triple went too soon to tell";
  EXPECT_EQ(Game::IsGameActive(), row.goesOn);
  // Long enough for the triple to go and for the loss to show its window, which both cases must
  // reach.
  game.RunSeconds(1.5);
  EXPECT_TRUE(game.Shows("Lose"));
}

INSTANTIATE_TEST_SUITE_P(Dock, TripleLeaving,
                         Values(WhileATripleLeaves{"AFullTray",
                                                   [](PuzzleRig& game) {
                                                     // Seven different kinds, B to H, go in beside the
                                                     // three leaving tiles: ten in all, which fills the
                                                     // seven slots and the three places beyond them.
                                                     game.TapRow({3, 4, 5, 6, 7, 8, 9}, 0);
                                                     ASSERT_TRUE(game.Dock().IsFilled())
                                                         << "the tray is not full";
                                                   },
                                                   true},
                                WhileATripleLeaves{"TheClockRunningOut",
                                                   [](PuzzleRig& game) { game.Level().OnTimerFinished(); },
                                                   false}),
                         [](const auto& info) { return info.param.name; });

TEST(Dock, TilesLeftInTemporarySlotsLoseTheLevelButAreNotLost) {
  PuzzleRig game;
  game.LayRow("AABCDEAFGHI");
  game.TapRow({0, 1, 2, 3, 4, 5});
  // Five more tiles without a pause. Once the three A have gone, eight kinds are left, one more
  // than there are slots. The level is lost, but the eighth tile must stay in the dock.
  game.TapRow({6, 7, 8, 9, 10}, 0);
  game.RunSeconds(1.5);
  EXPECT_EQ(game.DockLetters(), "BCDEFGHI");
  EXPECT_TRUE(game.Shows("Lose"));
}

TEST(Dock, AVanishingTripleIsNotTakenBack) {
  PuzzleRig game;
  game.LayRow("BAAABB");
  game.TapRow({0, 1, 2, 3}, 0.3);
  int landed = 0;
  // Three tiles are asked back, but the three A are already vanishing, so only B returns. The
  // callback still comes once, and not once for each tile.
  EXPECT_TRUE(game.Level().ReturnTiles(3, engine::Callback<>::Unowned([&] { ++landed; })));
  game.RunSeconds(1);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(game.DockLetters(), "");
  EXPECT_EQ(game.Level().GetClickableTiles().size(), 3U);
  // Nothing is left to return, so the answer is false, yet the callback is called at once, with no
  // frame run. A caller that waits for it is not left hanging.
  EXPECT_FALSE(game.Level().ReturnTiles(3, engine::Callback<>::Unowned([&] { ++landed; })));
  EXPECT_EQ(landed, 2);
}

TEST(Dock, TilesOnTheirWayBackAreNoWin) {
  PuzzleRig game;
  game.LayRow("AAABBB");
  game.TapRow({0, 1, 2}, 0.35);
  game.TapRow({3, 4, 5}, 0);
  // The A are vanishing and the B are on their way back, so for a moment the board looks empty.
  // That must not be taken for a win.
  game.Level().ReturnTiles(3, {});
  game.RunSeconds(1);
  EXPECT_FALSE(game.Shows("Win"));
  EXPECT_EQ(game.Look().tiles.size(), 3U);
}

TEST(Dock, ExtraSlotWaitsForATripleAndLastsOneLevel) {
  PuzzleRig game;
  game.LayRow("AAABC");
  game.TapRow({0, 1, 2}, 0.1);
  game.Dock().AddExtraSlot();
  // The triple is still leaving, so the extra place is not there yet. The tap on B is held back
  // and takes effect once the place has come.
  game.TapRow({3}, 0);
  EXPECT_EQ(game.DockLetters(), "AAA") << "a tile was taken before the extra place was there";
  game.RunSeconds(1);
  EXPECT_EQ(game.DockLetters(), "B") << "the tap was not kept for the extra place's end";
  ASSERT_EQ(game.Dock().Slots().size(), 8U);
  // With eight slots the row is centred anew, so the first and the last lie equally far from the
  // middle.
  EXPECT_NEAR(game.Dock().Slots().front()->Position().x, -game.Dock().Slots().back()->Position().x, 1e-4);
  EXPECT_EQ(game.Dock().Slots().back()->backImage->sprite->Path(),
            game.Dock().Slots().front()->backImage->sprite->Path());

  game.LayRow("AAAB");
  EXPECT_EQ(game.Dock().Slots().size(), 7U);
  // Of seven slots, index 3 is the middle one, so it lies at 0 again once the extra slot has gone.
  EXPECT_NEAR(game.Dock().Slots()[3]->Position().x, 0, 1e-4);
}

TEST(Dock, NothingOfALevelReachesTheNext) {
  PuzzleRig game;
  game.LayRow("AAAB");
  // A triple, a returning tile and an extra slot are all left unfinished when the next level is
  // laid. Any of them that lived on would show in the letters, the slots or the number of tiles
  // below.
  game.TapRow({3, 0, 1, 2}, 0.25);
  game.Level().ReturnTiles(1, {});
  game.Dock().AddExtraSlot();
  game.LayRow("AAAB");
  game.TapRow({0, 3});
  EXPECT_EQ(game.DockLetters(), "AB");
  EXPECT_EQ(game.Dock().Slots().size(), 7U);
  EXPECT_EQ(engine::FindComponents<TileBehavior>().size(), 4U);
}

TEST(Dock, ReportsPairsAndOffersTheLargestGroup) {
  PuzzleRig game;
  game.LayRow("CAABBA");
  game.TapRow({0, 1, 2, 3, 4});
  std::vector<engine::Ref<ISlotable>> firsts;
  game.Dock().MatchHelpFound.Add(&game.Dock(),
                                 [&](engine::Ref<ISlotable> first) { firsts.push_back(first); });
  game.Dock().CheckMatchHelp();
  // A copy, so that its indices still name the same tiles after some have been removed. The dock
  // reads CAABB, so 1 is the first A and 3 the first B.
  const SlotableList held = game.Dock().Elements();
  EXPECT_EQ(firsts, (SlotableList{held[1], held[3]}));
  // The A and the B are equally many, and the group that comes first is offered.
  EXPECT_EQ(game.Dock().GetHintSlots(), (SlotableList{held[1], held[2]}));
  // The last tile picked is the second B. The next call gives nothing, so only one pick can be
  // taken back this way.
  EXPECT_EQ(game.Dock().RemoveLastPicked(), held[4]);
  EXPECT_FALSE(game.Dock().RemoveLastPicked());
  // Kind 0 is A: the new tile completes that triple, which leaves only C and B.
  game.Level().SpawnDockTile(0);
  game.RunSeconds(1);
  EXPECT_EQ(game.DockLetters(), "CB");
}

TEST(Dock, ALandingFlashesOnlyTheFreeSlotsThatTheClosingUpMeets) {
  struct Case {
    int tiles;
    const char* flashing;  // A mark for each slot whose outline shows
  };
  PuzzleRig game;
  for (const Case& landing : {Case{6, "......."}, Case{3, "...xxxx"}}) {
    SCOPED_TRACE(landing.tiles);
    game.LayRow("ABCDEFG");
    for (int x = 0; x < landing.tiles - 1; ++x) game.TapRow({x});
    // The last tile is tapped on its own, so that the wait below begins while it is still on its
    // way.
    game.TapTile(game.TileAt(landing.tiles - 1));
    game.WaitUntil([](const drive::View&) {
      return std::ranges::none_of(PuzzleRig::Dock().Slots(), [](auto slot) {
        return slot->IsOccupied() && slot->GetSlotCase()->IsMoving;
      });
    });
    std::string flashing;
    // One mark for each of the seven slots. After three tiles the four free slots flash; after six
    // the single free one stays dark.
    for (const auto slot : game.Dock().Slots()) flashing += slot->outlineImage->Enabled() ? 'x' : '.';
    EXPECT_EQ(flashing, landing.flashing);
  }
}

TEST(DockPresentation, WarnsOfAFillingDockUntilATripleMakesRoom) {
  PuzzleRig game;
  game.LayRow("AABCDEAF");
  const auto tray = engine::FindComponent<DockSlotController>()->GetComponent<engine::SpriteRenderer>();
  // Four tiles leave the tray white, the fifth colours it, and the sixth brings the danger sign.
  // The seventh completes the three A, leaves four tiles, and so ends both warnings.
  game.TapRow({0, 1, 2, 3});
  EXPECT_EQ(tray->color, engine::Color::White());
  game.TapRow({4});
  EXPECT_NE(tray->color, engine::Color::White());
  EXPECT_FALSE(engine::FindObject("Danger"));
  game.TapRow({5});
  EXPECT_TRUE(engine::FindObject("Danger"));
  game.TapRow({6});
  EXPECT_FALSE(engine::FindObject("Danger"));
  EXPECT_EQ(tray->color, engine::Color::White());
}

TEST(DockPresentation, WarningsFollowTheDockWhenTilesGoBackOrASlotIsAdded) {
  struct Change {
    std::string name;
    std::function<void()> make;
    bool pulses;
    bool danger;
  };
  // Each change starts from six tiles. One undone leaves five, which still colours the tray; two
  // undone leave four, which does not. An eighth slot leaves two free, as five tiles in seven
  // slots do, so only the colour stays.
  const std::vector<Change> changes = {
      {"undo of one", [] { PuzzleRig::Level().ReturnTiles(1, {}); }, true, false},
      {"undo of two", [] { PuzzleRig::Level().ReturnTiles(2, {}); }, false, false},
      {"extra slot", [] { PuzzleRig::Dock().AddExtraSlot(); }, true, false},
  };
  PuzzleRig game;
  const auto tray = engine::FindComponent<DockSlotController>()->GetComponent<engine::SpriteRenderer>();
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    // A new row for each change also drops the extra slot, so the warnings start from seven slots
    // each time.
    game.LayRow("ABCDEFGH");
    game.TapRow({0, 1, 2, 3, 4, 5});
    ASSERT_TRUE(engine::FindObject("Danger"));
    change.make();
    game.RunSeconds(1);
    EXPECT_EQ(tray->color != engine::Color::White(), change.pulses);
    EXPECT_EQ(bool(engine::FindObject("Danger")), change.danger);
  }
}

TEST(DockPresentation, WigglesTheTileThatAnIdlePairNeeds) {
  PuzzleRig game;
  game.LayRow("AAABBB");
  const auto tilt = [&](int x) { return game.TileAt(x)->GetTransform().LocalEulerAngles().z; };
  game.TapRow({0, 1});
  // The hint must not come before 4.5 seconds of idling, and must be plain to see by 4.95. Only
  // the third A moves, since it alone completes the pair in the dock.
  game.RunSeconds(4.5);
  EXPECT_EQ(tilt(2), 0);
  game.RunSeconds(0.45);
  EXPECT_GT(tilt(2), 1);
  EXPECT_EQ(tilt(3), 0);
  // Tapping other tiles ends the idling, so the hinted tile must stand straight again.
  game.TapRow({3, 4, 5});
  EXPECT_EQ(tilt(2), 0);
}

TEST(DockPresentation, AWiggleDoesNotReachTheNextLevel) {
  PuzzleRig game;
  game.LayRow("AAABBB");
  game.TapRow({0, 1});
  game.RunSeconds(4.95);
  const engine::Transform& tile = game.TileAt(2)->GetTransform();
  ASSERT_GT(tile.LocalEulerAngles().z, 1);
  // The event is raised without laying a new board, so the same tile can still be looked at in the
  // middle of its wiggle.
  test::Game::OnLevelStartEvent.Invoke();
  game.RunFrames();
  EXPECT_EQ(tile.LocalEulerAngles().z, 0);
}

}  // namespace
