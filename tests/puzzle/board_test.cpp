/*
 * Lays small boards of lettered tiles, or loads numbered levels, and checks which tiles are
 * covered, how boards appear and resize, what is drawn, and how tile effects hold or release a
 * tile. Layers are listed from the front, so layer 0 lies on top, and a cell is given as column,
 * row, layer. The helpers reach the level through static accessors of PuzzleRig and take no rig,
 * so one must be alive when they run. The tie checks compare captured pictures, switching
 * renderers off and on again between captures.
 */
#include "engine/render/cameras/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "foundation/locator/glim.h"
#include "puzzle/board/level_representation.h"
#include "puzzle/input/raycast_controller.h"
#include "puzzle/layout/level_scaler.h"
#include "puzzle/spawn/level_spawn_animation.h"
#include "puzzle/tiles/effects/linked_tile_effect.h"
#include "puzzle/tiles/tile_effect.h"
#include "puzzle_rig.h"
#include "shell/audio/tool_audio_manager.h"

namespace {

using Effect = Pipkin::TileEffectType;
using engine::Ref;
using test::PuzzleRig;

/// Whether each tile's covered state is what its place on the screen says.
void ExpectCoverAsItLooks() {
  const auto tiles = PuzzleRig::Level().GetActiveTiles(false);
  // Slightly less than a whole tile, so that neighbours a full tile apart do not count as
  // overlapping, while layers shifted by half a tile do: with a tile size of 1, an offset of 0.5
  // is within 0.9 and an offset of 1 is not.
  const engine::Vec2 reach = PuzzleRig::Level().Scaler()->TileSize() * 0.9F;
  for (const auto tile : tiles) {
    const bool looksCovered = std::ranges::any_of(tiles, [&](auto other) {
      const engine::Vec3 apart = glm::abs(other->GetTransform().Position() - tile->GetTransform().Position());
      return other->LayerID() < tile->LayerID() && apart.x < reach.x && apart.y < reach.y;
    });
    // IsClickable speaks of cover alone. A crate or an iced tile that nothing covers is clickable
    // too, although it refuses the tap.
    EXPECT_EQ(tile->IsClickable(), !looksCovered) << tile->GetElementPosition().ToString();
    // The comparison is exact, so an animation that stops just short of full size fails here.
    EXPECT_EQ(tile->GetTransform().LocalScale(), engine::Vec3(1));
  }
}

TEST(Board, CoversWhatLiesBeneathWhicheverSizeIsTheBigger) {
  PuzzleRig game;
  const test::Rows small{"A..", "..B"};
  const test::Rows big{"ABCD", "AB.D", "ABCD"};
  // Three columns over four, four over three, and three layers deep. Centred layers whose widths
  // differ by one are half a tile apart, so a single tile can cover several.
  for (const auto& layers : {std::vector{small, big},
                             {{"....", "...A", "B..."}, {"ABC", "ABC"}},
                             {{"....", "....", ".A.A"}, small, big}}) {
    game.Lay(layers);
    ExpectCoverAsItLooks();
    // Taking an uncovered tile changes the cover of those beneath it, so the second check sees the
    // state after an update and not only the one set when the board was laid.
    game.TapTile(game.Level().GetClickableTiles().front());
    ExpectCoverAsItLooks();
  }
}

TEST(Board, EverySpawnAnimationEndsWithTheBoardInPlace) {
  PuzzleRig game;
  InstantSpawnAnimation instant;
  LayerSpawnAnimation layers;
  ShuffleSpawnAnimation shuffle;
  SimpleSpawnAnimation simple;
  const auto shipped = game.Level().levelSpawnAnimation;
  for (LevelSpawnAnimation* animation :
       std::initializer_list<LevelSpawnAnimation*>{&instant, &layers, &shuffle, &simple}) {
    game.Level().levelSpawnAnimation = animation;
    game.Lay({{"...", ".A.", "..."}, {"AB", ".B"}, {"ABC", "ABC", "ABC"}});
    ExpectCoverAsItLooks();
    // Column 1 is the middle of the three columns of layer 0, and a layer is centred on the board,
    // so its x must come back to 0.
    EXPECT_NEAR(game.TileAt(1, 1)->GetTransform().Position().x, 0, 1e-3);
  }
  // The animations are locals declared after the rig and are destroyed before it, so the level
  // must not be left holding one of them.
  game.Level().levelSpawnAnimation = shipped;
}

// A tile that looks uncovered must take a tap, so none does before the board takes taps.
TEST(Board, EverySpawnAnimationLightsTheTilesAsTheBoardStartsTakingTaps) {
  PuzzleRig game;
  InstantSpawnAnimation instant;
  LayerSpawnAnimation layers;
  ShuffleSpawnAnimation shuffle;
  SimpleSpawnAnimation simple;
  const auto shipped = game.Level().levelSpawnAnimation;
  const std::map<std::string, LevelSpawnAnimation*> animations{
      {"instant", &instant}, {"layers", &layers}, {"shuffle", &shuffle}, {"simple", &simple}};
  for (const auto& [name, animation] : animations) {
    game.Level().levelSpawnAnimation = animation;
    // The level is loaded directly, and the loop below steps the frames itself, so that the tiles
    // can be looked at while they appear.
    game.Level().LoadLevelByChapter(3, {});
    std::optional<int> litWhileAppearing;
    // The frame is run in the loop's last clause, after the body, so the state right after loading
    // is looked at too. The limit of 300 keeps an animation that never ends from hanging the test.
    for (int frame = 0; frame < 300 && game.Level().IsBusy(); ++frame, game.RunFrames(1)) {
      const auto tiles = game.Level().GetActiveTiles(false);
      // Only the first lit frame is kept, so that a failure names the moment at which the tiles
      // lit up too early.
      if (!litWhileAppearing && std::ranges::any_of(tiles, &TileBehavior::IsClickable))
        litWhileAppearing = frame;
    }
    EXPECT_EQ(litWhileAppearing, std::nullopt) << name;
    // The loop also ends at its frame limit, so this tells a finished animation from one that ran
    // out of frames.
    EXPECT_FALSE(game.Level().IsBusy());
    EXPECT_EQ(RaycastController::Now(), RaycastController::State::Ready);
    ExpectCoverAsItLooks();
  }
  game.Level().levelSpawnAnimation = shipped;
}

TEST(Board, TakesATapInItsFrameUnlessTheTileIsCoveredOrStillAppearing) {
  PuzzleRig game;
  game.Level().LoadLevelByChapter(3, {});
  // Long enough for the tiles to be on the screen, but short of the end of the spawn animation, so
  // the tap must be ignored.
  game.RunSeconds(0.4);
  const auto top = game.Level().GetLevelRepresentation()->Tiles().front();
  game.TapTile(top);
  EXPECT_FALSE(top->IsSubmitted());

  // A lies half a tile off B and C and covers both.
  game.Lay({{"A.", ".."}, {"BC.", "...", "..."}});
  const engine::Vec3 rest = game.TileAt(0, 0, 1)->GetTransform().Position();
  // These clicks go straight to the tile and not through the pointer. Several in quick succession
  // must not add up to a lasting shift, which the exact comparison with the resting place would
  // show.
  for (int taps = 0; taps < 3; ++taps) game.TileAt(0, 0, 1)->OnObjectClicked(), game.RunFrames(2);
  game.RunSeconds(0.2);
  EXPECT_EQ(game.DockLetters(), "");
  EXPECT_EQ(game.TileAt(0, 0, 1)->GetTransform().Position(), rest);
  // With no pause after A is taken, B must already be uncovered for the next tap, which gives AB.
  game.TapRow({0}, 0);
  game.TapTile(game.TileAt(0, 0, 1));
  EXPECT_EQ(game.DockLetters(), "AB");
}

TEST(Board, FollowsTheWindowAsItIsResized) {
  PuzzleRig game(19);
  game.TapTile(game.Level().GetClickableTiles().front());
  game.RunSeconds(0.5);
  const engine::Vec2 sizeBefore = game.Level().Scaler()->TileSize();
  // A narrower and taller window, which lets the tiles be larger in world units than before.
  game.GetHost().SetResolution({450, 1050});
  game.RunFrames(4);
  EXPECT_GT(game.Level().Scaler()->TileSize().x, sizeBefore.x);
  ExpectCoverAsItLooks();
  // The tile taken before the resize must have moved with the dock and not stayed at its old
  // height.
  EXPECT_NEAR(game.Dock().Elements().front()->RootTransform().Position().y,
              game.Dock().GetTransform().Position().y, 0.1);
  // The clickable tile is chosen after the resize, so the tap also proves that the pointer finds
  // tiles at their new places.
  const auto tile = game.Level().GetClickableTiles().front();
  game.TapTile(tile);
  EXPECT_TRUE(tile->IsSubmitted());
}

// The parameter is the size of the screen in pixels.
class BoardOnScreens : public testing::TestWithParam<engine::Vec2Int> {};

TEST_P(BoardOnScreens, LiesBetweenTheKitchenAndTheDockInFewDrawCalls) {
  PuzzleRig game(19, {.size = GetParam()});
  // Half of the view at depth 0, so the edges of the screen lie at plus and minus these values in
  // world units.
  const engine::Vec2 half = engine::Camera::Main()->ViewSizeAt(0) / 2.0F;
  const auto boundsOf = [](const char* name) {
    return engine::FindObject(name)->GetComponent<engine::SpriteRenderer>()->Bounds();
  };
  // The y of a rectangle is its lower edge, so the tray must leave 2.9 units free below it.
  EXPECT_GT(boundsOf("Tray").y, -half.y + 2.9F);
  for (const auto tile : game.Level().GetActiveTiles(false)) {
    const engine::Rect plate = tile->backgroundSpriteRenderer->Bounds();
    EXPECT_GT(plate.width, 1.25F);
    // Takes the side that reaches farther out: a plate from -2.1 to -0.7 gives 2.1, which must be
    // less than half the view's width.
    EXPECT_LT(std::max(-plate.x, plate.Max().x), half.x);
    EXPECT_GT(plate.y, boundsOf("Tray").Max().y);
    EXPECT_LT(plate.Max().y, boundsOf("Counter").y);
  }
  const test::TemporaryFolder folder;
  // The picture is taken before the draw calls are read, so that the count speaks of a board that
  // has been drawn.
  game.Shot(folder.Path() / "level.png");
  EXPECT_LT(engine::GetSystem<engine::RenderSystem>().DrawCalls(), 20);
}

// The width alone names each case, so no two sizes may share one: test names within a suite must
// be unique.
INSTANTIATE_TEST_SUITE_P(Shapes, BoardOnScreens,
                         testing::Values(engine::Vec2Int(720, 960), engine::Vec2Int(540, 960),
                                         engine::Vec2Int(450, 1050)),
                         [](const auto& shape) { return std::to_string(shape.param.x); });

TEST(TileEffects, IceTakesThreeOtherTilesAndACrateOneAfterItIsUncovered) {
  PuzzleRig game;
  // F, in the crate, lies under A, and B is the iced tile.
  game.Lay({{"A.BCDE"}, {"F....GH", "......."}}, {{{0, 0, 1}, Effect::Crate}, {{2, 0, 0}, Effect::Ice}});
  const auto crate = game.TileAt(0, 0, 1);
  // The tap on B is refused because of its ice, and A is taken. A was still covering F, so it does
  // not count towards opening the crate, but it is the first of the three that the ice needs.
  game.TapRow({2, 0});
  game.TapTile(crate);
  EXPECT_EQ(game.DockLetters(), "A");
  EXPECT_FALSE(crate->iconSpriteRenderer->Enabled());

  // C is taken after F was uncovered, so it opens the crate. It is only the second tile for the
  // ice, so the tap on B is refused again.
  game.TapRow({3, 2});
  EXPECT_TRUE(crate->iconSpriteRenderer->Enabled());
  EXPECT_EQ(crate->backgroundSpriteRenderer->sprite->Path(), "board/tile");
  // F is the third tile taken since the start, which frees B for the last tap.
  game.TapTile(crate);
  game.TapRow({2});
  EXPECT_EQ(game.DockLetters(), "ACFB");
}

// A refused tap answers with a shake that a player sees, and with its sound.
TEST(TileEffects, ATileThatRefusesATapShakesPlainlyWithTheBlockedSound) {
  PuzzleRig game;
  const auto playing = [](const char* sound) {
    return bool(Glim::AudioManager()->GetAudioSourceOfAudioPlayingByName(sound));
  };
  struct Case {
    const char* name;
    std::vector<test::Rows> layers;
    Effect effect;
    int layer;
  };
  // In the last case C covers B, the partner of A. A itself lies open, yet may not go without B.
  for (const auto& [name, layers, effect, layer] :
       {Case{"a crate", {{"AB"}, {"..."}}, Effect::Crate, 0}, Case{"ice", {{"AB"}, {"..."}}, Effect::Ice, 0},
        Case{"a tie whose partner is covered", {{".C"}, {"AB.", "..."}}, Effect::Link, 1}}) {
    SCOPED_TRACE(name);
    game.Lay(layers, {{{0, 0, layer}, effect}});
    game.RunSeconds(1);
    const auto tile = game.TileAt(0, 0, layer);
    // The tile must be uncovered but held by its effect. Otherwise the tap would be refused for
    // its cover, or taken, and the case would prove nothing about the effect.
    ASSERT_TRUE(tile->IsClickable() && !tile->IsFree());
    const engine::Vec3 rest = tile->GetTransform().Position();
    game.TapTile(tile);
    EXPECT_TRUE(playing("tile click blocked"));
    EXPECT_FALSE(playing("tile click"));
    float farthest = 0;
    for (int frame = 0; frame < 20; ++frame, game.RunFrames(1)) {
      // The tile is back at rest when the shake ends, so the greatest distance over all frames is
      // kept. Depth is dropped, since a move along it would not be seen as a shake.
      farthest = std::max(farthest, glm::length(engine::Vec2(tile->GetTransform().Position() - rest)));
    }
    // More than a twentieth of the plate's width: for a plate 1.4 wide, farther than 0.07.
    EXPECT_GT(farthest, tile->backgroundSpriteRenderer->Bounds().width / 20);
    EXPECT_EQ(tile->GetTransform().Position(), rest);
    EXPECT_EQ(game.DockLetters(), "");
  }
}

TEST(TileEffects, GiveWayWhenNothingElseCouldBeTaken) {
  PuzzleRig game;
  game.Lay({{"ABBB"}, {"..."}},
           {{{1, 0, 0}, Effect::Ice}, {{2, 0, 0}, Effect::Ice}, {{3, 0, 0}, Effect::Ice}});
  // Taking A gives each ice one of its three tiles, and nothing but iced tiles is left. The ice
  // must then let go, or the level could not be played on, so the tap on the first B is taken.
  game.TapRow({0, 1});
  EXPECT_EQ(game.DockLetters(), "AB");
}

TEST(TileEffects, LinkedTilesGoTogetherAndTheOneThatMatchesFirst) {
  PuzzleRig game;
  // The first link ties A to the B on its right. The second is on a C with an empty cell beside
  // it, so it finds no partner and leaves no effect.
  game.Lay({{"AB.BB.C.C"}, {"........"}}, {{{0, 0, 0}, Effect::Link}, {{6, 0, 0}, Effect::Link}});
  EXPECT_FALSE(game.TileAt(6)->Effect());
  // The partner is bound as well, although the effect was given to the tile at 0.
  EXPECT_FALSE(game.TileAt(1)->IsShuffleAllowed());
  game.TapRow({3, 4});
  // Two B are in the dock already. Of the tied pair, B completes the triple and so goes first,
  // within the click itself; A follows in the next frames.
  game.TileAt(0)->OnObjectClicked();
  EXPECT_EQ(game.DockLetters(), "BBB");
  game.RunFrames(2);
  EXPECT_EQ(game.DockLetters(), "BBBA");
}

TEST(TileEffects, ALinkWaitsForBothAndSendsItsPartnerOnlyOnce) {
  PuzzleRig game;
  game.Lay({{".C"}, {"AB.", "..."}}, {{{0, 0, 1}, Effect::Link}});
  game.TapTile(game.TileAt(0, 0, 1));
  EXPECT_EQ(game.DockLetters(), "");
  // Both tiles are handed over at once, without regard to the cover. Each could send the other
  // along, so a partner sent twice would show up as a third letter.
  game.Level().SubmitElements({game.TileAt(0, 0, 1), game.TileAt(1, 0, 1)});
  game.RunSeconds(0.5);
  EXPECT_EQ(game.DockLetters(), "AB");
}

TEST(TileEffects, ALinkThatACoverHoldsLooksHeldAndDrawsItsTieUnderTheCover) {
  PuzzleRig game;
  game.Lay({{".C"}, {"AB.", "..."}}, {{{0, 0, 1}, Effect::Link}});
  const auto tied = game.TileAt(0, 0, 1);
  const auto partner = game.TileAt(1, 0, 1);
  const auto cover = game.TileAt(1, 0, 0);
  const auto link = tied->Effect().As<LinkedTileEffect>()->linkSpriteRenderer;
  // One end is open and the other covered. This is the state in which the open end must look held
  // too.
  ASSERT_TRUE(tied->IsClickable() && !partner->IsClickable());
  const int order = link->sortingOrder;
  const auto expectHeld = [&](const char* when, bool held) {
    SCOPED_TRACE(when);
    for (const auto tile : {tied, partner}) {
      // Both ends take the same colour, so the open tile is darkened for as long as its partner is
      // covered.
      EXPECT_EQ(tile->iconSpriteRenderer->color, held ? TileBehavior::kCoveredColor : engine::Color::White());
      EXPECT_GT(link->sortingOrder, tile->iconSpriteRenderer->sortingOrder);
    }
    EXPECT_LT(link->sortingOrder, cover->backgroundSpriteRenderer->sortingOrder);
    // The order of the tie must stay the same when the cover leaves and returns. One that merely
    // moved up and down with the cover could pass the comparisons above.
    EXPECT_EQ(link->sortingOrder, order);
  };
  expectHeld("at the start", true);
  game.TapTile(cover);
  game.RunSeconds(0.5);
  expectHeld("once the cover is taken", false);
  game.Level().ReturnTiles(1, {});
  game.RunSeconds(0.5);
  expectHeld("once the cover is back", true);
}

// Shown switches renderers and captures again without running a frame, so the capture has to draw
// the current state and not repeat the last frame.
engine::Bitmap Picture() { return engine::GetSystem<engine::RenderSystem>().CaptureDisplay(); }

/// The pixels of the picture that these renderers change visibly, more than a faint shadow or a soft edge
/// does.
std::vector<engine::Vec2Int> Shown(const std::vector<Ref<engine::SpriteRenderer>>& renderers) {
  const engine::Bitmap with = Picture();
  std::vector<Ref<engine::SpriteRenderer>> hidden;
  for (const auto renderer : renderers) {
    // Renderers that were off already are left out, or the loop that restores them would switch
    // them on.
    if (!renderer->Enabled()) continue;
    hidden.push_back(renderer);
    renderer->SetEnabled(false);
  }
  const engine::Bitmap without = Picture();
  for (const auto renderer : hidden) renderer->SetEnabled(true);
  // The bytes are widened to int before the subtraction, so the difference may be negative. A
  // channel must differ by more than 16 of 255 to count.
  const auto apart = [](std::uint8_t one, std::uint8_t other) { return std::abs(one - other) > 16; };
  std::vector<engine::Vec2Int> shown;
  for (int y = 0; y < with.Height(); ++y) {
    for (int x = 0; x < with.Width(); ++x) {
      const engine::Color32 one = with.At(x, y);
      const engine::Color32 other = without.At(x, y);
      if (apart(one.r, other.r) || apart(one.g, other.g) || apart(one.b, other.b)) shown.push_back({x, y});
    }
  }
  return shown;
}

// Both comparisons are strict, so rectangles that only share an edge do not overlap.
bool Overlap(const engine::Rect& one, const engine::Rect& other) {
  return glm::all(glm::lessThan(one.Min(), other.Max())) && glm::all(glm::lessThan(other.Min(), one.Max()));
}

/// Of the board as it stands: each tie shows, lies over no tile but its own two, and over each of them that
/// is uncovered. The tie is drawn black, which no art on the board is, to tell it from what lies over it.
void ExpectEachTieOverItsOwnPairOnly() {
  const auto tiles = PuzzleRig::Level().GetActiveTiles(false);
  std::vector<Ref<TileEffect>> ties;
  for (const auto tile : tiles) {
    const auto effect = tile->Effect();
    // The two tiles of a pair return the same effect, so it is listed once and not for each end.
    if (effect && effect->EffectType() == Effect::Link && std::ranges::count(ties, effect) == 0)
      ties.push_back(effect);
  }
  // Without this, a board whose ties were not made would pass with nothing checked.
  ASSERT_FALSE(ties.empty());
  for (const auto effect : ties) {
    const auto tie = effect.As<LinkedTileEffect>()->linkSpriteRenderer;
    EXPECT_FALSE(Shown({tie}).empty());
    const engine::Color color = std::exchange(tie->color, engine::Color::Black());
    const engine::Bitmap picture = Picture();
    tie->color = color;
    // With the tie hidden, Shown below finds the pixels at which a tile would be seen if no tie
    // were there. The picture taken before then tells which of them the black tie painted over.
    tie->SetEnabled(false);
    for (const auto tile : tiles) {
      if (!Overlap(tile->backgroundSpriteRenderer->Bounds(), tie->Bounds())) continue;
      // Pixels of the tile that are nearly black in the picture with the tie. Parts of the tile
      // hidden by others are not among them, since switching the tile off does not change those.
      const auto underTie = std::ranges::count_if(
          Shown({tile->backgroundSpriteRenderer, tile->iconSpriteRenderer}), [&](engine::Vec2Int pixel) {
            const engine::Color32 seen = picture.At(pixel.x, pixel.y);
            return std::max({seen.r, seen.g, seen.b}) <= 6;
          });
      SCOPED_TRACE(tile->GetElementPosition().ToString());
      // A covered tile of the pair itself is not checked, since whatever covers it may rightly
      // hide the tie there.
      if (tile->Effect() != effect) {
        EXPECT_EQ(underTie, 0) << "the tie lies over a tile that it does not tie";
      } else if (tile->IsClickable()) {
        EXPECT_GT(underTie, 0) << "the tie does not show over its own uncovered tile";
      }
    }
    tie->SetEnabled(true);
  }
}

// A tie is drawn over the two tiles it joins and under every tile that covers either.
TEST(TileEffects, ATieShowsOverItsOwnTwoTilesAndUnderAllThatCoverThem) {
  PuzzleRig game(18);
  // The tiles must have settled, as the pictures are compared without running frames between them.
  game.WaitUntil([](const drive::View&) { return !PuzzleRig::Level().IsBusy(); });
  {
    SCOPED_TRACE("level 19");
    ExpectEachTieOverItsOwnPairOnly();
  }
  // Two free tiles over the middle of a tie across, and along; one over the far half of a tie's partner.
  const std::vector<std::pair<std::vector<test::Rows>, std::array<int, 3>>> boards{
      {{{"C", "D"}, {"..", "AB", ".."}}, {0, 1, 1}},
      {{{"CD"}, {".A.", ".B."}}, {1, 0, 1}},
      {{{".C"}, {"AB.", "..."}}, {0, 0, 1}}};
  for (const auto& [layers, tied] : boards) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(layers.front(), "/")));
    game.Lay(layers, {{tied, Effect::Link}});
    ExpectEachTieOverItsOwnPairOnly();
  }
}

TEST(TileEffects, AnUnknownTileShowsItselfInTheDockAndAfterItsPool) {
  PuzzleRig game;
  game.Lay({{"AA"}, {"."}}, {{{0, 0, 0}, Effect::Unknown}, {{1, 0, 0}, Effect::Unknown}});
  const auto tile = game.TileAt(0);
  EXPECT_EQ(tile->iconSpriteRenderer->sprite->Path(), "board/unknown");
  game.TapRow({0});
  EXPECT_EQ(tile->iconSpriteRenderer->sprite->Path(), "tiles/cheese");
  // The second tile was never taken and still hid its kind when the board was replaced. A tile
  // used again must not keep the unknown picture.
  game.LayRow("AA");
  EXPECT_EQ(game.TileAt(1)->iconSpriteRenderer->sprite->Path(), "tiles/cheese");
}

}  // namespace
