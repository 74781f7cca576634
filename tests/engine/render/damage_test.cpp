#include "engine/render/drawing/damage.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <gmock/gmock.h>

#include "engine/render/materials/material.h"

namespace engine {

void PrintTo(const PixelArea& area, std::ostream* out) {
  *out << fmt::format("({}, {})..({}, {})", area.min.x, area.min.y, area.max.x, area.max.y);
}

void PrintTo(const ShownFrom& shown, std::ostream* out) {
  *out << fmt::format("from {}{}", shown.item, shown.isPaintedOver ? ", which paints over it" : "");
}

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAreArray;

/// Of a power of two, so that pixels come out whole.
constexpr Vec2Int kTarget{128, 128};

/// Plain squares in one view; each has a raster number of its own to stand for the raster it was given.
struct Scene {
  struct Square {
    Rect area;
    Color color = Color::White();
    std::uint64_t raster = 1;
    std::optional<Rect> clip;
    const Material* material = nullptr;
    /// Whether its raster is opaque.
    bool opaque = false;
    /// Drawn as the shape of a mask, which changes only the stencil.
    bool mask = false;
    const Artwork* art = nullptr;
    /// Where the far corner falls in the art.
    float uvEnd = 1;
  };

  Vec2Int size = kTarget;
  /// A world unit to each pixel of the target when none.
  std::optional<Mat4> view;
  std::vector<Square> squares{{{10, 10, 10, 10}}, {{40, 40, 20, 20}}, {{70, 10, 10, 10}}};
  /// A second view after the squares, with nothing in it, clears to this.
  std::optional<Color> laterClear;

  /// Fills the list and the rasters, which the result borrows.
  PaintedList Paint(DrawList& list, std::vector<RasterFacts>& rasters) const {
    list.Reset(size);
    list.BeginView({view.value_or(glm::ortho(0.0F, float(size.x), 0.0F, float(size.y))), Color::Black()});
    rasters.clear();
    for (const Square& square : squares) {
      if (square.clip) list.PushClip(*square.clip);
      list.SetMaterial(square.material);
      if (square.mask) list.BeginMask();
      const Color32 tint = Color32::From(square.color);
      const Vec2 min = square.area.Min();
      const Vec2 max = square.area.Max();
      const float end = square.uvEnd;
      const Vertex corners[] = {{{min, 0}, {0, 0}, tint},
                                {{max.x, min.y, 0}, {end, 0}, tint},
                                {{max, 0}, {end, end}, tint},
                                {{min.x, max.y, 0}, {0, end}, tint}};
      list.AddQuads(square.art, Vec2(1), corners);
      if (square.mask) list.EndMask(), list.PopMask();
      if (square.clip) list.PopClip();
      rasters.resize(list.Items().size(), {square.raster, square.opaque});
    }
    if (laterClear) list.BeginView({Mat4(1), laterClear});
    return {list, rasters};
  }
};

/// Between the scene as given and after the change.
std::vector<PixelArea> DamageAfter(const std::function<void(Scene&)>& change, Scene scene,
                                   bool isMostLikely = false) {
  DrawList oldList, newList;
  std::vector<RasterFacts> oldRasters, newRasters;
  const PaintedList before = scene.Paint(oldList, oldRasters);
  change(scene);
  return FindDamage(before, scene.Paint(newList, newRasters), isMostLikely);
}

PixelArea TouchedByOnly(const Scene& scene) {
  DrawList list;
  std::vector<RasterFacts> rasters;
  scene.Paint(list, rasters);
  if (list.Items().size() != 1) throw std::logic_error("one item was expected");
  const PixelArea touched = PixelsTouched(list, list.Items()[0]);
  return touched.IsEmpty() ? PixelArea() : touched;
}

/// The pixels of a square at whole pixels, with the margin of one pixel that each item gets.
PixelArea Around(Rect area) { return {Vec2Int(area.Min()) - 1, Vec2Int(area.Max()) + 1}; }

TEST(Damage, CoversTheItemsThatChangedAndNothingElse) {
  Material material;
  const Rect first{10, 10, 10, 10};
  const Rect middle{40, 40, 20, 20};
  std::vector<Scene::Square> many;
  for (int index = 0; index < 40; ++index) many.push_back({{float(index), 90, 1, 1}});
  std::vector<Scene::Square> aGreatMany;
  for (int index = 0; index < 100; ++index) aGreatMany.push_back({{float(index), 90, 1, 1}});
  const struct {
    const char* change;
    std::function<void(Scene&)> make;
    std::vector<PixelArea> expected;
  } cases[] = {
      {"none", [](Scene&) {}, {}},
      {"moved",
       [](Scene& s) { s.squares[1].area.x += 2; },
       {Around(middle).Around(Around({42, 40, 20, 20}))}},
      {"recoloured", [](Scene& s) { s.squares[1].color.g = 0.5F; }, {Around(middle)}},
      {"re-rastered", [](Scene& s) { s.squares[1].raster = 2; }, {Around(middle)}},
      {"its material changed", [&](Scene&) { material.SetFloat("_Glow", 1); }, {Around(middle)}},
      {"clipped",
       [](Scene& s) {
         s.squares[1].clip = Rect{0, 0, 50, 50};
       },
       {Around(middle)}},
      {"gone", [](Scene& s) { s.squares.erase(s.squares.begin()); }, {Around(first)}},
      {"added",
       [](Scene& s) {
         s.squares.insert(s.squares.begin() + 1, {{85, 85, 5, 5}});
       },
       {Around({85, 85, 5, 5})}},
      {"many added",
       [&](Scene& s) { s.squares.insert(s.squares.begin() + 1, many.begin(), many.end()); },
       {{{0, 89}, {41, 92}}}},
      {"a great many added",
       [&](Scene& s) { s.squares.insert(s.squares.begin() + 1, aGreatMany.begin(), aGreatMany.end()); },
       {{{0, 89}, {101, 92}}}},
      {"the last two recoloured",
       [](Scene& s) { s.squares[1].color.b = s.squares[2].color.b = 0.5F; },
       {Around(middle).Around(Around({70, 10, 10, 10}))}},
      {"moved, and another added far away",
       [](Scene& s) {
         s.squares[0].area.y += 1;
         s.squares.push_back({{90, 90, 5, 5}});
       },
       {Around(first).Around(Around({10, 11, 10, 10})), Around({90, 90, 5, 5})}},
      {"put last in the order",
       [](Scene& s) { std::rotate(s.squares.begin(), s.squares.begin() + 1, s.squares.end()); },
       {Around(first)}},
      {"seen otherwise",
       [](Scene& s) { s.view = glm::ortho(0.0F, 128.0F, 0.0F, 128.5F); },
       {PixelArea::Of(kTarget)}},
      {"on a larger target", [](Scene& s) { s.size.x += 1; }, {PixelArea::Of({129, 128})}},
  };
  for (const auto& [change, make, expected] : cases) {
    Scene scene;
    scene.squares[1].material = &material;
    EXPECT_THAT(DamageAfter(make, scene), UnorderedElementsAreArray(expected)) << change;
  }
}

TEST(Damage, LeavesOutWhatLaterItemsPaintOverWhole) {
  Material material;
  const Rect changed{20, 20, 20, 20};
  const PixelArea all = Around(changed);
  const struct {
    const char* cover;
    std::function<void(Scene&)> make;
    std::vector<PixelArea> expected;
  } cases[] = {
      {"an opaque square", [](Scene&) {}, {}},
      {"one over half of it", [](Scene& s) { s.squares[1].area.x = 30; }, {{all.min, {30, all.max.y}}}},
      {"one clipped to half of it",
       [](Scene& s) {
         s.squares[1].clip = Rect{0, 0, 30, 128};
       },
       {{{30, all.min.y}, all.max}}},
      {"one that comes first", [](Scene& s) { std::swap(s.squares[0], s.squares[1]); }, {all}},
      {"a see-through one", [](Scene& s) { s.squares[1].color.a = 0.5F; }, {all}},
      {"one of art that is not opaque", [](Scene& s) { s.squares[1].opaque = false; }, {all}},
      {"one of a material", [&](Scene& s) { s.squares[1].material = &material; }, {all}},
      {"the clear of a later view",
       [](Scene& s) {
         s.squares[1].opaque = false;
         s.laterClear = Color::Black();
       },
       {}},
      {"an opaque square over the shape of a mask", [](Scene& s) { s.squares[0].mask = true; }, {all}},
      {"two that fill a box together, their edge between pixels",
       [](Scene& s) {
         s.squares[1].area = {10, 10, 30.5F, 60};
         s.squares.push_back(s.squares[1]);
         s.squares[2].area = {40.5F, 10, 29.5F, 60};
       },
       {}},
  };
  for (const auto& [cover, make, expected] : cases) {
    Scene scene;
    scene.squares = {{changed}, {{10, 10, 60, 60}, Color::White(), 1, std::nullopt, nullptr, true}};
    make(scene);
    const std::size_t changing = scene.squares[0].area == changed ? 0 : 1;
    EXPECT_THAT(DamageAfter([&](Scene& s) { s.squares[changing].color.r = 0.5F; }, scene),
                UnorderedElementsAreArray(expected))
        << cover;
  }
}

// Painting an area again may start with the last item that paints over all of it.
TEST(Damage, AnAreaShowsItemsFromTheLastThatPaintsOverItWhole) {
  Scene scene;
  scene.squares = {{{0, 0, 128, 128}, Color::White(), 1, std::nullopt, nullptr, true},
                   {{10, 10, 60, 60}, Color::White(), 1, std::nullopt, nullptr, true},
                   {{20, 20, 10, 10}}};
  DrawList list;
  std::vector<RasterFacts> rasters;
  scene.Paint(list, rasters);
  const Occluders cover(list, rasters);
  EXPECT_EQ(cover.FirstShown({{20, 20}, {30, 30}}), (ShownFrom{1, true}));
  EXPECT_EQ(cover.FirstShown({{5, 20}, {30, 30}}), (ShownFrom{0, true}));
  EXPECT_EQ(cover.FirstShown({{10, 10}, {71, 70}}), (ShownFrom{0, true}));

  // A later view's clear hides all before it, and is painted over by none.
  scene.laterClear = Color::Black();
  scene.Paint(list, rasters);
  EXPECT_EQ(Occluders(list, rasters).FirstShown({{20, 20}, {30, 30}}), (ShownFrom{3, false}));
}

// Tiles a rounding past their art and their neighbours, as tiling leaves them, paint over their box together,
// and a band of other art tiled over them paints over its own.
TEST(Damage, TheTilesOfOneArtworkPaintOverTheirBoxTogether) {
  const auto band = std::make_shared<BitmapArtwork>(Bitmap({1, 1}));
  // Of a world unit, so that the corners come out a rounding off.
  constexpr float kPixel = 0.37F;
  Scene scene;
  scene.size = {540, 960};
  scene.view = glm::ortho(0.0F, 540 * kPixel, 0.0F, 960 * kPixel);
  scene.squares.clear();
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 5; ++column) {
      const Rect area{(column * 120 - 30) * kPixel, row * 120 * kPixel, 120 * kPixel, 120 * kPixel};
      scene.squares.push_back(
          {area, Color::White(), 1, std::nullopt, nullptr, true, false, nullptr, 1.0000001F});
    }
  }
  for (int column = 0; column < 3; ++column) {
    const Rect area{(100 + column * 100) * kPixel, 300 * kPixel, 100 * kPixel, 100 * kPixel};
    scene.squares.push_back({area, Color::White(), 2, std::nullopt, nullptr, true, false, band.get()});
  }
  DrawList list;
  std::vector<RasterFacts> rasters;
  scene.Paint(list, rasters);
  const Occluders cover(list, rasters);
  EXPECT_EQ(cover.FirstShown({{5, 5}, {535, 290}}), (ShownFrom{0, true}));
  EXPECT_EQ(cover.FirstShown({{110, 310}, {390, 390}}), (ShownFrom{40, true}));
  EXPECT_EQ(cover.FirstShown({{90, 310}, {390, 390}}), (ShownFrom{0, true}));
}

// What covers what is taken from the list before only where the list would find the same itself.
TEST(Damage, CoversAreTakenFromTheLastListWhereTheyAreTheSame) {
  Scene scene;
  scene.squares = {{{0, 0, 64, 128}, Color::White(), 1, std::nullopt, nullptr, true},
                   {{64, 0, 64, 128}, Color::White(), 1, std::nullopt, nullptr, true},
                   {{20, 20, 10, 10}}};
  const Scene::Square small{{100, 100, 4, 4}};
  Scene::Square opaque{{30, 30, 8, 8}};
  opaque.opaque = true;
  const struct {
    const char* change;
    std::function<void(Scene&)> make;
  } cases[] = {
      {"none", [](Scene&) {}},
      {"an item added before them", [&](Scene& s) { s.squares.insert(s.squares.begin(), small); }},
      {"one of them moved", [](Scene& s) { s.squares[1].area.x = 60; }},
      {"an item put between them", [&](Scene& s) { s.squares.insert(s.squares.begin() + 1, small); }},
      {"another that paints over", [&](Scene& s) { s.squares.insert(s.squares.begin() + 2, opaque); }},
      {"seen otherwise", [](Scene& s) { s.view = glm::ortho(0.0F, 64.0F, 0.0F, 128.0F); }},
  };
  const PixelArea probes[] = {PixelArea::Of(kTarget), {{10, 10}, {20, 20}}, {{60, 0}, {70, 10}}};
  for (const auto& [change, make] : cases) {
    DrawList lastList, list;
    std::vector<RasterFacts> lastRasters, rasters;
    scene.Paint(lastList, lastRasters);
    const Occluders last(lastList, lastRasters);
    Scene changed = scene;
    make(changed);
    changed.Paint(list, rasters);
    Occluders taken;
    taken.Reset(list, rasters, last, lastList);
    const Occluders found(list, rasters);
    for (const PixelArea& probe : probes) {
      EXPECT_EQ(taken.FirstShown(probe), found.FirstShown(probe)) << change;
      for (std::size_t index = 0; index < list.Items().size(); ++index) {
        std::vector<PixelArea> takenLeft, foundLeft;
        taken.Uncovered(index, probe, takenLeft);
        found.Uncovered(index, probe, foundLeft);
        EXPECT_THAT(takenLeft, UnorderedElementsAreArray(foundLeft)) << change;
      }
    }
  }
}

TEST(Damage, AnItemTouchesItsPixelsAndOneMoreWithinItsClipAndTheTarget) {
  const struct {
    Rect area;
    std::optional<Rect> clip;
    PixelArea expected;
  } cases[] = {
      {{10.5F, 20.2F, 5, 5}, std::nullopt, {{9, 19}, {17, 27}}},
      {{10, 20, 5, 5}, Rect{12, 0, 50.5F, 22}, {{12, 19}, {16, 22}}},
      {{-50, 90, 200, 50}, std::nullopt, {{0, 89}, kTarget}},
      {{10, 20, 5, 5}, Rect{50, 50, 10, 10}, {}},
  };
  for (const auto& [area, clip, expected] : cases) {
    Scene scene;
    scene.squares = {{area, Color::White(), 1, clip}};
    EXPECT_EQ(TouchedByOnly(scene), expected) << area.x;
  }
}

// A point behind the eye of a camera in perspective may throw its triangles anywhere on the picture.
TEST(Damage, AnItemReachingBehindTheEyeMayTouchTheWholeTarget) {
  Scene scene;
  scene.view = glm::perspective(1.0F, 1.0F, 0.1F, 100.0F) *
               glm::lookAt(Vec3(0, 0, 0.2F), Vec3(1, 0, 0.2F), Vec3(0, 0, 1));
  scene.squares = {{{-1, -0.5F, 3, 1}}};
  EXPECT_EQ(TouchedByOnly(scene), PixelArea::Of(kTarget));
}

TEST(Damage, FarApartChangesStayApartUpToAFewAndNearOnesMerge) {
  Scene scene;
  scene.size = {1024, 1024};
  scene.squares.clear();
  for (int index = 0; index < 8; ++index) scene.squares.push_back({{index * 120.0F, index * 120.0F, 2, 2}});
  const auto recolour = [](Scene& s) {
    for (auto& square : s.squares) square.color.r = 0.5F;
  };
  const auto areas = DamageAfter(recolour, scene);
  EXPECT_LE(areas.size(), 4U);
  PixelArea all;
  std::int64_t pixels = 0;
  for (const PixelArea& area : areas) all = all.Around(area), pixels += area.Pixels();
  EXPECT_EQ(all, (PixelArea{{0, 0}, {843, 843}}));
  EXPECT_LT(pixels, all.Pixels() / 2);

  scene.squares.resize(2);
  scene.squares[1].area = {12, 12, 2, 2};
  EXPECT_THAT(DamageAfter(recolour, scene), ElementsAre(PixelArea{{0, 0}, {15, 15}}));
}

// Far past a difference, the lists still match again where they agree.
TEST(Damage, ALongRunOfChangesLeavesWhatFollowsItAlone) {
  Scene scene;
  for (int index = 0; index < 100; ++index)
    scene.squares.insert(scene.squares.end() - 1, {{float(index), 90, 1, 1}});
  const auto recolourTheRun = [](Scene& s) {
    for (std::size_t index = 2; index < s.squares.size() - 1; ++index) s.squares[index].color.r = 0.5F;
  };
  EXPECT_THAT(DamageAfter(recolourTheRun, scene), ElementsAre(PixelArea{{0, 89}, {101, 92}}));
}

// After most of the target changed, a run of changes that goes on past the look ahead is
// taken for another such change; a short one is still found.
TEST(Damage, WhenMostIsLikelyToHaveChangedALongRunOfChangesGivesTheWhole) {
  Scene scene;
  for (int index = 0; index < 100; ++index)
    scene.squares.insert(scene.squares.end() - 1, {{float(index), 90, 1, 1}});
  const auto recolourFrom = [](std::size_t first) {
    return [first](Scene& s) {
      for (std::size_t index = first; index < s.squares.size() - 1; ++index) s.squares[index].color.r = 0.5F;
    };
  };
  EXPECT_THAT(DamageAfter(recolourFrom(2), scene, true), ElementsAre(PixelArea::Of(kTarget)));
  EXPECT_THAT(DamageAfter(recolourFrom(2), scene), Not(Contains(PixelArea::Of(kTarget))));
  EXPECT_THAT(DamageAfter(recolourFrom(90), scene, true), ElementsAre(PixelArea{{87, 89}, {101, 92}}));
  // Runs that end, of items changed in place or of items added, are found as they would be otherwise.
  const std::function<void(Scene&)> endingRuns[] = {
      [](Scene& s) {
        for (std::size_t index = 40; index < 60; ++index) s.squares[index].color.r = 0.5F;
      },
      [](Scene& s) {
        s.squares.insert(s.squares.begin() + 50, {{50, 40, 3, 3}});
      }};
  for (const auto& change : endingRuns) {
    EXPECT_THAT(DamageAfter(change, scene, true), Not(Contains(PixelArea::Of(kTarget))));
    EXPECT_EQ(DamageAfter(change, scene, true), DamageAfter(change, scene));
  }
}

// Alike items are compared many at a time; one that moved among them, after all have shifted in the list,
// is still told apart from the rest.
TEST(Damage, OneMovedAmongManyAlikeAfterAnAddition) {
  Scene scene;
  for (int index = 0; index < 100; ++index)
    scene.squares.insert(scene.squares.end() - 1, {{float(index), 90, 1, 1}});
  const auto change = [](Scene& s) {
    s.squares[72].area.y += 10;
    s.squares.insert(s.squares.begin() + 1, {{0, 0, 4, 4}});
  };
  EXPECT_THAT(DamageAfter(change, scene),
              UnorderedElementsAreArray({PixelArea{{0, 0}, {5, 5}}, PixelArea{{69, 89}, {72, 102}}}));
}

// Past most of the target, the rest need not be matched: the whole is painted.
TEST(Damage, ChangesOverMostOfTheTargetMakeItWhole) {
  Scene scene;
  scene.squares = {{{0, 0, 128, 30}}, {{0, 50, 128, 30}}, {{60, 120, 4, 4}}};
  const auto change = [](Scene& s) {
    for (auto& square : s.squares) square.color.g = 0.5F;
  };
  EXPECT_THAT(DamageAfter(change, scene), ElementsAre(PixelArea::Of(kTarget)));
  scene.squares.erase(scene.squares.begin());
  EXPECT_THAT(DamageAfter(change, scene), Not(Contains(PixelArea::Of(kTarget))));
}

}  // namespace
}  // namespace engine
