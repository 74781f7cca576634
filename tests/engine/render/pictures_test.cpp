/*
 * Renders small scenes offscreen and compares the result with short strings, one letter for the
 * middle of each world unit. A test sets up a Stage, spawns objects from JSON or adds a Sketch
 * that issues draw-list calls itself, then reads the picture through Look or Cells. Values changed
 * between two looks, on components or in locals that a sketch captured, show up in the next
 * picture. Some tests also count draw calls, presentations and painted pixels, to check that
 * saving work does not alter the result.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_library.h"
#include "engine/render/drawing/sprite_shapes.h"
#include "engine/render/lines/debug_lines.h"
#include "engine/render/lines/gui.h"
#include "engine/render/lines/trail_renderer.h"
#include "engine/render/materials/material.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/render/stage.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

using test::Stage;
using testing::ElementsAre;
using testing::HasSubstr;

/// The rows of a picture, with spaces between them.
std::string Look(Stage& stage) { return fmt::format("{}", fmt::join(stage.Cells(), " ")); }

// A renderer whose picture is whatever the callback draws. The callback runs anew for each
// drawing, so a test that captures locals by reference changes the picture by assigning to them.
// It must be set before the first drawing, as calling an empty std::function throws.
struct Sketch final : Renderer {
  std::function<void(DrawList&)> draw;
  void Draw(DrawList& list) override { draw(list); }
};

Ref<Sketch> AddSketch(std::function<void(DrawList&)> draw) {
  const auto sketch = SceneObject::Create("Sketch")->AddComponent<Sketch>();
  sketch->draw = std::move(draw);
  return sketch;
}

// The stage's whole view as left, bottom, width and height: x from -3 to 3 and y from -4 to 4.
constexpr Rect kEverything{-3, -4, 6, 8};

// The parent sits in the middle of the top left cell, so a child's x is its column. From the left:
// layer beats order (UI at -5 over 5), order beats depth (z 3 with order 1 over z 0), nearer beats
// farther (z -0.0001, with the camera at z -10) and later beats earlier. Then a group sorts as one
// item: the 9s inside a group of order 0 lose to a 1 outside it. Within a group, 2 still covers 1.
TEST(Pictures, SortByLayerOrderDepthAgeAndGroup) {
  Stage stage;
  // In each column green should cover red.
  stage.sandbox.Spawn(R"({"position": [-2.5, 3.5], "children": [
    {"SpriteRenderer": {"sprite": "white", "color": "#0f0", "sortingLayer": "UI", "sortingOrder": -5}},
    {"SpriteRenderer": {"sprite": "white", "color": "#f00", "sortingOrder": 5}},
    {"position": [1, 0, 3], "SpriteRenderer": {"sprite": "white", "color": "#0f0", "sortingOrder": 1}},
    {"position": [1, 0, 0], "SpriteRenderer": {"sprite": "white", "color": "#f00"}},
    {"position": [2, 0, -0.0001], "SpriteRenderer": {"sprite": "white", "color": "#0f0"}},
    {"position": [2, 0, 0], "SpriteRenderer": {"sprite": "white", "color": "#f00"}},
    {"position": [3, 0], "SpriteRenderer": {"sprite": "white", "color": "#f00"}},
    {"position": [3, 0], "SpriteRenderer": {"sprite": "white", "color": "#0f0"}},
    {"position": [4, 0], "SpriteRenderer": {"sprite": "white", "color": "#0f0", "sortingOrder": 1}},
    {"position": [4, 0], "SortingGroup": {}, "children": [
      {"SortingGroup": {"sortingOrder": 9}, "SpriteRenderer": {"sprite": "white", "color": "#f00", "sortingOrder": 9}}]},
    {"position": [5, 0], "SortingGroup": {}, "children": [
      {"SpriteRenderer": {"sprite": "white", "color": "#0f0", "sortingOrder": 2}},
      {"SpriteRenderer": {"sprite": "white", "color": "#f00", "sortingOrder": 1}}]}]})");
  EXPECT_EQ(stage.Cells().front(), "GGGGGG");
  // The squares differ in colour and place but share the white sprite, so sorting them must not
  // cost a second call.
  EXPECT_EQ(stage.rendering.DrawCalls(), 1);
}

// Each frame sorts from the order of the last: a renderer that moves up, then all of them turned round and
// back, are drawn in their new order.
TEST(Pictures, SortAgainFromTheLastOrder) {
  Stage stage;
  std::vector<Ref<SpriteRenderer>> reds;
  std::vector<Ref<SpriteRenderer>> all;
  for (int column = 0; column < 6; ++column) {
    const auto square = [&](std::string_view color, int order) {
      return fmt::format(
          R"({{"position": [{}, 3.5], "SpriteRenderer": {{"sprite": "white", "color": "{}", "sortingOrder": {}}}}})",
          column - 2.5, color, order);
    };
    // Red goes in before green, so `all` has the reds at even indexes and the greens at odd ones.
    reds.push_back(all.emplace_back(stage.sandbox.Spawn<SpriteRenderer>(square("#f00", 1))));
    all.push_back(stage.sandbox.Spawn<SpriteRenderer>(square("#0f0", 2)));
  }
  EXPECT_EQ(stage.Cells().front(), "GGGGGG");
  reds[2]->sortingOrder = 3;
  EXPECT_EQ(stage.Cells().front(), "GGRGGG");
  for (const auto& red : reds) red->sortingOrder = 3;
  EXPECT_EQ(stage.Cells().front(), "RRRRRR");
  for (const auto& red : reds) red->sortingOrder = 1;
  reds[5]->sortingOrder = 3;
  EXPECT_EQ(stage.Cells().front(), "GGGGGR");
  // Turned round whole, too far to be sorted by insertion.
  for (std::size_t index = 0; index < all.size(); ++index) all[index]->sortingOrder = -int(index);
  // In column 0 red is now at 0 and green at -1, in column 5 red is at -10 and green at -11: red
  // is one higher each time.
  EXPECT_EQ(stage.Cells().front(), "RRRRRR");
}

// The view ends at x 3 and y -4. The first square spans x 3 to 4 and the second y -5 to -4, so
// they share just an edge with it and yield no items. The red one spans x -3.1 to -2.1: partly
// outside, yet kept, and it covers the middle of the first cell at -2.5.
TEST(Pictures, ArtThatOnlyTouchesTheEdgeOfTheViewIsLeftOut) {
  Stage stage;
  stage.sandbox.Spawn(R"({"children": [
    {"position": [3.5, 0], "SpriteRenderer": {"sprite": "white"}},
    {"position": [0, -4.5], "SpriteRenderer": {"sprite": "white"}},
    {"position": [-2.6, -0.5], "SpriteRenderer": {"sprite": "white", "color": "#f00"}}]})");
  EXPECT_EQ(stage.rendering.Compose().Items().size(), 1U);
  EXPECT_EQ(stage.Cells()[4], "R.....");
}

// Tiles start at the lower left. A height of 5 units holds two and a half tiles of "halves", so
// the cut tile at the top shows its red lower half; a width of 3 holds one and a half. The sliced
// frame grows from 3 to 5 units wide: its green sides keep 1 unit each and the red middle
// stretches from 1 to 3.
TEST(Pictures, SpritesFlipSliceAndTile) {
  Stage stage;
  stage.sandbox.Spawn(R"({"children": [
    {"position": [-2, 3], "SpriteRenderer": {"sprite": "halves"}},
    {"position": [-2, 1], "SpriteRenderer": {"sprite": "halves", "flipY": true}},
    {"position": [1.5, 1.5], "SpriteRenderer": {"sprite": "halves", "drawMode": "Tiled", "size": [3, 5]}},
    {"position": [-0.5, -2.5], "SpriteRenderer": {"sprite": "frame", "drawMode": "Sliced", "size": [5, 3]}}]})");
  EXPECT_EQ(Look(stage), "BB.RRR RR.BBB RR.RRR BB.BBB ...RRR GGGGG. GGGGG. GRRRG.");
}

TEST(Pictures, FillsStartAtTheirOrigin) {
  Stage stage;
  Fill fill;
  // Captures `fill` by reference: the loop below assigns each case to it, and the same sketch
  // draws the new one.
  AddSketch([&](DrawList& list) { DrawFilled(list, nullptr, {-3, 0, 4, 4}, Color::White(), fill); });
  // Radial fills turn clockwise unless the last field is false: three quarters from the top leave
  // the upper left quarter empty. An amount of 7 counts as full. Radial90 by 0.45 sweeps 40.5
  // degrees about the lower left corner, so 3.5 units up it reaches 3.5 * tan(40.5), about 2.99,
  // and fills three cells; at 0.5 the edge would run right through the middles of cells.
  const std::pair<Fill, std::string> cases[] = {
      {{FillMethod::Linear, FillOrigin::Left, 0.25F}, "W..... W..... W..... W....."},
      {{FillMethod::Linear, FillOrigin::Top, 0.5F}, "WWWW.. WWWW.. ...... ......"},
      {{FillMethod::Radial360, FillOrigin::Top, 0.75F}, "..WW.. ..WW.. WWWW.. WWWW.."},
      {{FillMethod::Radial360, FillOrigin::Right, 0.25F, false}, "..WW.. ..WW.. ...... ......"},
      {{FillMethod::Radial360, FillOrigin::Left, 7}, "WWWW.. WWWW.. WWWW.. WWWW.."},
      {{FillMethod::Radial180, FillOrigin::Bottom, 0.5F}, "WW.... WW.... WW.... WW...."},
      {{FillMethod::Radial90, FillOrigin::Bottom, 0.45F}, "WWW... WW.... W..... ......"}};
  for (const auto& [given, expected] : cases) {
    fill = given;
    EXPECT_EQ(Look(stage).substr(0, expected.size()), expected);
  }
}

// The ring spans x -3 to 1 and y 0 to 4, with its hole in the middle. The red square is far larger
// but shows just on the ring, the blue one just in the hole. The white bar also asks to be outside
// a mask, yet it is not in the ring's group, so it is not cut and covers its row whole.
TEST(Pictures, SpriteMasksRevealAndHideWithinTheirGroup) {
  Stage stage;
  stage.sandbox.Spawn(R"({"children": [
    {"position": [-1, 2], "SortingGroup": {}, "SpriteMask": {"sprite": "ring"}, "children": [
      {"scale": 20, "SpriteRenderer": {"sprite": "white", "color": "#f00", "maskInteraction": "VisibleInsideMask"}},
      {"scale": 4, "SpriteRenderer": {"sprite": "white", "color": "#00f", "maskInteraction": "VisibleOutsideMask"}}]},
    {"position": [0, 0.5], "scale": [6, 1, 1],
     "SpriteRenderer": {"sprite": "white", "sortingOrder": 1, "maskInteraction": "VisibleOutsideMask"}}]})");
  EXPECT_EQ(Look(stage), "RRRR.. RBBR.. RBBR.. WWWWWW ...... ...... ...... ......");
}

// The clip leaves x -3 to 2 from y -3 upwards, and the first mask x -2 to 3 below y 3. The second
// mask takes away x -3 to 0 between y 0 and 2, so there red is left with columns 3 and 4.
TEST(Pictures, MasksAndClipsNestAndEndWithARendererThatThrows) {
  Stage stage;
  AddSketch([](DrawList& list) {
    list.PushClip({-3, -3, 5, 9});
    list.BeginMask();
    list.AddQuad(nullptr, {-2, -4, 5, 7}, Color::White());
    list.EndMask();
    list.BeginMask();
    list.AddQuad(nullptr, {-3, 0, 3, 2}, Color::White());
    list.EndMask(MaskSide::Outside);
    list.AddQuad(nullptr, kEverything, {1, 0, 0});
    // Ends the inner mask alone: the green bar that follows spans the view but is still cut to
    // columns 1 to 4 by the clip and the first mask.
    list.PopMask();
    list.AddQuad(nullptr, {-3, 0, 6, 1}, {0, 1, 0});
    // Leaves with the clip and the first mask still open.
    throw std::runtime_error("smudge");
  });
  // This bar lies below the clip's edge at y -3 and starts left of the mask's edge at x -2, so a
  // full row of W means that neither outlived the throw.
  AddSketch([](DrawList& list) { list.AddQuad(nullptr, {-3, -4, 6, 1}, Color::White()); });
  EXPECT_EQ(Look(stage), "...... .RRRR. ...RR. .GGGG. .RRRR. .RRRR. .RRRR. WWWWWW");
  EXPECT_THAT(stage.sandbox.log.TakeErrors(), ElementsAre(HasSubstr("smudge")));
}

TEST(Pictures, MaterialsShadeBlendAndCopy) {
  Stage stage({{"art/wipe.glsl",
                R"(uniform float _Edge; uniform vec4 _Tint; uniform sampler2D _Tex; uniform vec2 _TexScale;
                  void main() { gl_FragColor = vUv.x < _Edge ? _Tint : texture2D(_Tex, vUv * _TexScale); })"},
               {"art/broken.glsl", "void main() { nonsense }"},
               {"config/Wipe.json", R"({"$type": "Material", "shader": "wipe", "floats": {"_Edge": 0.5},
                  "colors": {"_Tint": "#0f0"}, "textures": {"_Tex": "halves"}, "textureScales": {"_Tex": [1, 2]}})"}});
  const auto first = stage.sandbox.Spawn<SpriteRenderer>(R"({"children": [
    {"position": [-2, 2], "scale": [2, 4, 1], "SpriteRenderer": {"sprite": "white", "material": "Wipe"}},
    {"position": [0, 2], "scale": [2, 4, 1], "SpriteRenderer": {"sprite": "white", "material": "Wipe"}},
    {"position": [2, 3], "SpriteRenderer": {"sprite": "halves", "material": {"shader": "broken"}}},
    {"position": [2.5, 3.5], "SpriteRenderer": {"sprite": "white", "color": "#0f0", "material": {"blend": "Additive"}}}]})");
  // Setting the edge to 1 on this material tints both columns of the first sprite, while the
  // second, still on the shared "Wipe", keeps 0.5 and is tinted in one column.
  const Ref<Material> own = first->OwnMaterial();
  first->OwnMaterial()->SetFloat("_Edge", 1);
  // Column 3 reads B, R, B, R because the texture scale of 2 repeats the halves over the four
  // rows. The sprite with the broken shader is still drawn as plain halves, and the additive green
  // over its blue gives cyan, C.
  EXPECT_EQ(Look(stage).substr(0, 27), "GGGBBC GGGRRR GGGB.. GGGR..");
  EXPECT_THAT(stage.sandbox.log.TakeErrors(), ElementsAre(HasSubstr("broken")));
  EXPECT_TRUE(own->HasProperty("_Tex"));
  EXPECT_FALSE(own->HasProperty("_Other"));
  // The material made for the renderer goes with it, which leaves the ref empty.
  Destroy(first);
  stage.Show(2);
  EXPECT_FALSE(own);
}

// The content's shaders are compiled one a frame after the first picture, and then the compiler may go: one
// that is first used after that still works.
TEST(Pictures, ShadersAreMadeAheadOneAFrameAfterTheFirstPicture) {
  Stage stage({{"art/broken.glsl", "void main() { nonsense }"},
               {"art/fine.glsl", "void main() { gl_FragColor = SpriteColor(); }"},
               {"art/late.glsl", "void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }"}});
  std::vector<ContentFile> shaders;
  for (const char* path : {"broken", "fine"})
    shaders.push_back(*GetSystem<AssetLibrary>().Index().FindAsset(path));
  // The list leaves out "late", so that one is not made ahead.
  stage.rendering.WarmShaders(shaders);
  // Nothing in the scene uses the broken shader, so its error can come only from the warming: not
  // in this first frame, but within the next three.
  stage.Show();
  EXPECT_THAT(stage.sandbox.log.TakeErrors(), testing::IsEmpty());
  stage.Show(3);
  EXPECT_THAT(stage.sandbox.log.TakeErrors(), ElementsAre(HasSubstr("broken")));
  stage.sandbox.Spawn<SpriteRenderer>(
      R"({"scale": [6, 8, 1], "SpriteRenderer": {"sprite": "white", "material": {"shader": "late"}}})");
  EXPECT_EQ(Look(stage), "GGGGGG GGGGGG GGGGGG GGGGGG GGGGGG GGGGGG GGGGGG GGGGGG");
}

// Layers are bits in the culling mask: 1 admits layer 0 and 2 admits layer 1. The upper camera
// stands 1 unit to the right, so the halves at x -2 to 0 appear in columns 0 and 1. It draws
// second and does not clear, so they cover the white bar although that has order 9: sorting orders
// do not reach across cameras.
TEST(Pictures, CamerasStackCullAndDrawIntoTextures) {
  Stage stage;
  stage.camera->cullingMask = 1;
  const auto upper = stage.sandbox.Spawn<Camera>(R"({"children": [
    {"position": [1, 0, -10], "Camera": {"orthographicSize": 4, "depth": 1, "clears": false, "cullingMask": 2}},
    {"position": [-1, 3], "layer": 1, "SpriteRenderer": {"sprite": "halves"}},
    {"position": [0, 3.5], "scale": [6, 1, 1], "SpriteRenderer": {"sprite": "white", "sortingOrder": 9}}]})");
  EXPECT_EQ(Look(stage).substr(0, 13), "BBWWWW RR....");

  upper->targetTexture = Texture::Create(Bitmap({120, 160}));
  EXPECT_EQ(Look(stage).substr(0, 13), "WWWWWW ......");
  stage.rendering.Draw();
  const Bitmap seen = upper->targetTexture->Pixels();
  EXPECT_EQ(Stage::Cells(seen)[1], "RR....");
  // This pixel lies beside and below the halves, and the texture stays transparent there.
  EXPECT_EQ(seen.At(100, 100).a, 0);
}

TEST(Pictures, ACamerasConversionsAgreeWithWhatItDraws) {
  Stage stage;
  const auto dot = stage.sandbox.Spawn(R"({"SpriteRenderer": {"sprite": "white"}})");
  stage.camera->GetTransform().SetEulerAngles({10, -20, 30});
  for (const bool orthographic : {true, false}) {
    stage.camera->orthographic = orthographic;
    // Screen points are in pixels from the lower left, with z as the distance in front of the
    // camera. A y of 130 is 30 down from the top of 160, so the point is the middle of column 1 in
    // row 1, and a dot placed at the converted position must appear there in both projections.
    const Vec3 world = Camera::Main()->ScreenToWorldPoint({30, 130, 7});
    dot->GetTransform().SetPosition(world);
    EXPECT_EQ(Look(stage).substr(0, 20), "...... .W.... ......");
    EXPECT_LT(glm::distance(stage.camera->WorldToScreenPoint(world), Vec3(30, 130, 7)), 0.01);
    // The ray through the same pixel must meet the same point once it is followed for the distance
    // between the two.
    const Ray ray = stage.camera->ScreenPointToRay({30, 130});
    EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, world)), world), 0.01);
  }
}

// The view keeps its 120 by 160 pixels in a window 200 wide, which leaves 40 pixels, two cells, at
// each side. The bars' colour is none of the plain ones, hence "?".
TEST(Pictures, AWideWindowGetsBarsThatScreenCapturesLeaveOut) {
  Stage stage;
  stage.sandbox.Spawn(R"({"scale": 9, "SpriteRenderer": {"sprite": "halves"}})");
  stage.window.Resize({200, 160});
  stage.Show();
  EXPECT_EQ(stage.Cells().front(), "??BBBBBB??");
  // The rectangle counts from the lower left of the view, not of the window: x 0 gives picture and
  // no bar. It spans y 40 to 100 and the colours meet at 80, so one row is blue and two are red.
  EXPECT_THAT(Stage::Cells(stage.rendering.CaptureScreen({0, 40, 40, 60})), ElementsAre("BB", "RR", "RR"));
}

// A window that has just opened shows what its cameras clear to, with its bars, before its first frame.
TEST(Pictures, ABackdropShowsTheClearsAndBarsWithoutDrawing) {
  Stage stage;
  stage.sandbox.Spawn(R"({"scale": 2, "SpriteRenderer": {"sprite": "white"}})");
  stage.camera->backgroundColor = {0, 0, 1, 1};
  stage.window.Resize({200, 160});
  stage.rendering.BeginFrame();
  stage.window.visible = false;
  stage.rendering.ShowBackdrop();
  EXPECT_EQ(stage.window.presented, 0);

  stage.window.visible = true;
  stage.rendering.ShowBackdrop();
  EXPECT_EQ(stage.window.presented, 1);
  // The clear colour and the bars appear without a draw call; the white square is missing until
  // Show runs a full frame.
  EXPECT_EQ(stage.rendering.DrawCalls(), 0);
  EXPECT_EQ(Stage::Cells(stage.window.shown)[3], "??BBBBBB??");
  stage.Show();
  EXPECT_EQ(Stage::Cells(stage.window.shown)[3], "??BBWWBB??");
}

TEST(Pictures, OnlyAChangedAndVisiblePictureIsDrawn) {
  Stage stage;
  const auto sprite =
      stage.sandbox.Spawn<SpriteRenderer>(R"({"SpriteRenderer": {"sprite": "white", "material": {}}})");
  // A capture does not count as showing the picture: the frames that follow still present it once.
  stage.rendering.CaptureDisplay();
  // Runs three frames after the change and returns how often the window was presented, setting the
  // count back to 0. A result of 1 means that one frame showed the change and the others found
  // nothing new.
  const auto drawnAfter = [&](const std::function<void()>& change) {
    change();
    stage.Show(3);
    return std::exchange(stage.window.presented, 0);
  };
  EXPECT_EQ(drawnAfter([] {}), 1);
  EXPECT_EQ(drawnAfter([] {}), 0);
  EXPECT_EQ(drawnAfter([&] { sprite->color.g = 0; }), 1);
  EXPECT_EQ(drawnAfter([&] { sprite->material->SetFloat("_Glow", 1); }), 1);
  EXPECT_EQ(drawnAfter([&] { sprite->sprite->SetPixels(Bitmap({100, 100})); }), 1);
  EXPECT_EQ(drawnAfter([&] { stage.camera->backgroundColor.r = 1; }), 1);
  // Nothing is presented while the window is hidden, though the colour changes; making it visible
  // again then presents once.
  EXPECT_EQ(drawnAfter([&] { stage.window.visible = sprite->flipX = false, sprite->color.b = 0; }), 0);
  EXPECT_EQ(drawnAfter([&] { stage.window.visible = true; }), 1);
}

/// Whether the display keeps its picture, or a texture keeps it for the display.
class PaintingChanges : public testing::TestWithParam<bool> {};

// Whatever changes, the display shows what painting the whole picture would, and a change that stays in
// one place paints little more than that place.
TEST_P(PaintingChanges, AFramePaintsOnlyWhatChangedAndShowsTheWholePicture) {
  Stage stage;
  stage.window.keepsPicture = GetParam();
  const auto halves = stage.sandbox.Spawn<SpriteRenderer>(
      R"({"position": [-2, 3], "SpriteRenderer": {"sprite": "halves", "material": {}}})");
  const auto mask =
      stage.sandbox.Spawn(R"({"position": [1, -2], "SortingGroup": {}, "SpriteMask": {"sprite": "ring"},
      "children": [{"scale": 3, "SpriteRenderer": {"sprite": "white", "color": "#f00", "maskInteraction": "VisibleInsideMask"}}]})");
  const auto hidden = stage.sandbox.Spawn<SpriteRenderer>(
      R"({"position": [2, 3], "SpriteRenderer": {"sprite": "white", "color": "#f00"}})");
  // Reaches 0.25 units past `hidden` on each side, so what happens to that one cannot be seen
  // until the cover moves.
  const auto cover = stage.sandbox.Spawn<SpriteRenderer>(
      R"({"position": [2, 3], "scale": 1.5, "SpriteRenderer": {"sprite": "white", "sortingOrder": 1}})");
  float clipTop = 2;
  // The clip is lower than the quad's 3 units, so raising `clipTop` uncovers more green although
  // the quad stays the same.
  AddSketch([&](DrawList& list) {
    list.PushClip({0, 0, 3, clipTop});
    list.AddQuad(nullptr, {0, 0, 3, 3}, {0, 1, 0});
    list.PopClip();
  });
  stage.Show(3);
  const auto move = [](Transform& transform, Vec3 by) { transform.SetPosition(transform.Position() + by); };
  // 120 by 160, or 19200 pixels. The enumerator `kWhole_` below stands for this amount in the
  // cases.
  constexpr int kWhole = 6 * Stage::kCell * 8 * Stage::kCell;
  enum Painted { kNothing, kPart, kWhole_ };
  // The cases run in order on one stage and build on each other: the cover's move uncovers the top
  // of the square recoloured just before, and after "gone" the halves can no longer be used.
  const struct {
    const char* change;
    std::function<void()> make;
    Painted painted;
  } cases[] = {
      {"none", [] {}, kNothing},
      {"moved",
       [&] {
         move(halves->GetTransform(), {0.3F, 0, 0});
       },
       kPart},
      {"recoloured",
       [&] {
         halves->color = {0, 1, 1, 1};
       },
       kPart},
      {"its material", [&] { halves->material->SetFloat("_Glow", 1); }, kPart},
      {"new art",
       [&] {
         halves->sprite->SetPixels(Bitmap({200, 200}, {255, 255, 0, 255}));
       },
       kPart},
      {"the mask moved",
       [&] {
         move(mask->GetTransform(), {0.5F, 0.5F, 0});
       },
       kPart},
      {"a clip grew", [&] { clipTop = 3; }, kPart},
      {"recoloured under a cover",
       [&] {
         hidden->color = {0, 1, 0, 1};
       },
       kNothing},
      {"the cover moved",
       [&] {
         move(cover->GetTransform(), {0, -0.5F, 0});
       },
       kPart},
      {"gone", [&] { Destroy(halves); }, kPart},
      {"the camera moved",
       [&] {
         move(stage.camera->GetTransform(), {0.25F, 0, 0});
       },
       kWhole_},
      {"another background",
       [&] {
         stage.camera->backgroundColor = {0, 0, 0.5F, 1};
       },
       kWhole_},
      {"uncovered", [&] { stage.rendering.Invalidate(); }, kWhole_},
  };
  for (const auto& [change, make, painted] : cases) {
    const std::int64_t before = stage.rendering.PixelsPainted();
    stage.window.presented = 0;
    make();
    stage.Show();
    const std::int64_t pixels = stage.rendering.PixelsPainted() - before;
    EXPECT_EQ(stage.window.presented, painted == kNothing ? 0 : 1) << change;
    // A local change must paint something, but less than 9600 pixels. Moving the halves by 0.3
    // units, for instance, touches 2.3 by 2 units, or 1840 pixels.
    if (painted == kPart) {
      EXPECT_THAT(pixels, testing::AllOf(testing::Gt(0), testing::Lt(kWhole / 2))) << change;
    } else {
      EXPECT_EQ(pixels, painted == kWhole_ ? kWhole : 0) << change;
    }
    // `shown` holds the picture as it was last presented, and Read takes the framebuffer after the
    // repaint. A place wrongly left unpainted would differ. After a case that presents nothing,
    // the copy from an earlier frame must still match.
    stage.rendering.RepaintShown();
    EXPECT_TRUE(stage.window.shown == stage.window.Read()) << change;
  }
  // With this off, a small move of the mask costs the full 19200 pixels.
  stage.rendering.SetPaintsChangesOnly(false);
  const std::int64_t before = stage.rendering.PixelsPainted();
  move(mask->GetTransform(), {-0.5F, 0, 0});
  stage.Show();
  EXPECT_EQ(stage.rendering.PixelsPainted() - before, kWhole);
  stage.rendering.RepaintShown();
  EXPECT_TRUE(stage.window.shown == stage.window.Read());
}

INSTANTIATE_TEST_SUITE_P(Pictures, PaintingChanges, testing::Bool());

TEST(Pictures, StayRightWhenTheAtlasOverflows) {
  Stage stage;
  std::vector<std::shared_ptr<Artwork>> pictures;
  AddSketch([&](DrawList& list) {
    for (std::size_t index = 0; index < pictures.size(); ++index) {
      // Six to a row from the top: index 7 lands in column 1 of the second row, as index / 6 is a
      // whole-number division.
      list.AddQuad(pictures[index].get(), {index % 6 - 3.0F, 3.0F - index / 6, 1, 1}, Color::White());
    }
  });
  // A small screen's page holds 25 of these.
  for (const int count : {18, 18, 30}) {
    // The pictures made below are new artwork even where they look like the old, so the second 18
    // must find room on a page that cannot hold 36.
    pictures.clear();
    for (int index = 0; index < count; ++index) {
      const Color32 color = index % 2 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
      pictures.push_back(std::make_shared<BitmapArtwork>(Bitmap({390, 390}, color)));
    }
    EXPECT_EQ(std::ranges::count(stage.Cells(), "BRBRBR"), count / 6);
    // Eighteen fit on one page and go out in one call. Thirty do not and need more calls, yet the
    // rows above must still be right.
    EXPECT_EQ(stage.rendering.DrawCalls() == 1, count == 18);
  }
}

// The page keeps no pixels of ours: a fresh start copies those in view to the new page, and reads back the
// others, which come back later.
TEST(Pictures, StayRightAfterThePageStartsAfresh) {
  Stage stage;
  const auto square = [](Color32 color) {
    return std::make_shared<BitmapArtwork>(Bitmap({390, 390}, color));
  };
  std::vector<std::shared_ptr<Artwork>> kept, added;
  for (int index = 0; index < 24; ++index) {
    if (index < 18) kept.push_back(square(index % 2 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255}));
    added.push_back(square({0, 255, 0, 255}));
  }
  std::vector<Artwork*> shown;
  AddSketch([&](DrawList& list) {
    for (std::size_t index = 0; index < shown.size(); ++index)
      list.AddQuad(shown[index], {index % 6 - 3.0F, 3.0F - index / 6, 1, 1}, Color::White());
  });
  const auto show = [&](std::span<const std::shared_ptr<Artwork>> first,
                        std::span<const std::shared_ptr<Artwork>> then) {
    shown.clear();
    for (const auto& picture : first) shown.push_back(picture.get());
    for (const auto& picture : then) shown.push_back(picture.get());
    return Look(stage);
  };
  // Takes 18 places on the page. The next show needs 6 of these and 24 new ones, 30 in all, so the
  // page cannot hold them together and 12 old ones are out of view. The last show needs those 12
  // back with their pixels intact.
  EXPECT_EQ(show(kept, {}), "BRBRBR BRBRBR BRBRBR ...... ...... ...... ...... ......");
  // A small screen's page holds 25 of these.
  EXPECT_EQ(show(std::span(kept).first(6), added), "BRBRBR GGGGGG GGGGGG GGGGGG GGGGGG ...... ...... ......");
  EXPECT_EQ(show(kept, {}), "BRBRBR BRBRBR BRBRBR ...... ...... ...... ...... ......");
}

// When a scene goes, the page starts afresh with what is in view, and the rest is made again when it returns.
TEST(Pictures, StayRightWhenTheirPageStartsAfreshAfterASceneHasGone) {
  Stage stage;
  std::vector<std::shared_ptr<Artwork>> gone, staying;
  for (int index = 0; index < 18; ++index) {
    gone.push_back(std::make_shared<BitmapArtwork>(Bitmap({390, 390}, Color32{0, 0, 255, 255})));
    staying.push_back(std::make_shared<BitmapArtwork>(Bitmap({100, 100}, Color32{255, 0, 0, 255})));
  }
  const std::vector<std::shared_ptr<Artwork>>* shown = &gone;
  AddSketch([&](DrawList& list) {
    for (std::size_t index = 0; index < shown->size(); ++index)
      list.AddQuad((*shown)[index].get(), {index % 6 - 3.0F, 3.0F - index / 6, 1, 1}, Color::White());
  });
  stage.Show();
  // Calls the listeners as if a scene had gone. The stage's own objects stay, so the same sketch
  // goes on drawing.
  Scenes::Unloaded().Invoke();
  // The sketch reads this pointer at each drawing, so assigning it swaps the whole set.
  shown = &staying;
  stage.Show();
  EXPECT_EQ(Look(stage), "RRRRRR RRRRRR RRRRRR ...... ...... ...... ...... ......");
  shown = &gone;
  EXPECT_EQ(Look(stage), "BBBBBB BBBBBB BBBBBB ...... ...... ...... ...... ......");
}

TEST(Pictures, ABackdropStaysRightWhenATallerWindowGetsAnotherAtlas) {
  Stage stage;
  const auto backdrop = std::make_shared<BitmapArtwork>(Bitmap({600, 600}, Color32{255, 0, 0, 255}));
  AddSketch([&](DrawList& list) { list.AddQuad(backdrop.get(), kEverything, Color::White()); });
  // The three sizes share the view's shape of 3 to 4, so no bars appear and each cell should be
  // red.
  for (const Vec2Int& size : {Vec2Int(120, 160), Vec2Int(900, 1200), Vec2Int(120, 160)}) {
    stage.window.Resize(size);
    stage.Show();
    const std::string look = Look(stage);
    // The number of cells grows with the window, to 45 by 60 at the largest, so this counts R and
    // the spaces between rows instead of naming a fixed picture. Another letter makes the sum fall
    // short.
    EXPECT_EQ(std::ranges::count(look, 'R') + std::ranges::count(look, ' '), std::ssize(look)) << size.y;
  }
}

TEST(Pictures, ATrailFollowsItsObjectAndFades) {
  Stage stage;
  const auto trail = stage.sandbox.Spawn<TrailRenderer>(
      R"({"position": [-3, 3.5], "TrailRenderer": {"time": 0.5, "startWidth": 0.8, "endWidth": 0.8}})");
  // Each place gets a frame of its own; without one, the corner would never be seen. The trail
  // runs along y 3.5 to x 0.5 and then down to y 2: four cells in the first row, one in the second
  // and none in the third, whose middle is at 1.5.
  for (const Vec3& place : {Vec3(-3, 3.5, 0), Vec3(0.5, 3.5, 0), Vec3(0.5, 2, 0)}) {
    trail->GetTransform().SetPosition(place);
    stage.Show();
  }
  EXPECT_EQ(Look(stage).substr(0, 20), "WWWW.. ...W.. ......");
  stage.sandbox.RunSeconds(0.6);
  EXPECT_EQ(Look(stage).substr(0, 13), "...... ......");
}

TEST(Pictures, OverriddenGeometryReplacesTheRectangle) {
  Stage stage;
  const auto shape =
      stage.sandbox.Spawn<SpriteRenderer>(R"({"position": [-2.5, 2.5], "SpriteRenderer": {}})");
  const Bitmap green({1, 1}, {0, 255, 0, 255});
  shape->sprite = Sprite::Create(*Texture::Decode(green.EncodePng()), {0.5, 0.5}, 1);
  // Vertices count from the sprite's lower left corner, here (-3, 2), and may leave its rectangle.
  // At height h the triangle is 4 * (1 - h / 2) wide: 3 units at 0.5, which gives GGG, and 1 unit
  // at 1.5, which gives the single G above.
  shape->sprite->OverrideGeometry({{0, 0}, {4, 0}, {0, 2}}, {0, 1, 2});
  // Indexes 1 and 2 have no vertex here: the call logs one error and the earlier triangle stays.
  shape->sprite->OverrideGeometry({{0, 0}}, {0, 1, 2});
  EXPECT_EQ(stage.sandbox.log.TakeErrors().size(), 1U);
  EXPECT_EQ(Look(stage).substr(0, 13), "G..... GGG...");
}

TEST(Pictures, DebugDrawing) {
  Stage stage;
  // The scale makes the 1 by 1 texture 60 pixels wide and 20 high, and the turn about (20, 0) then
  // swings it down to x 0 to 20 and y 0 to 60, the first cell of three rows.
  Gui::pass.Add(stage.camera, [] {
    Gui::color = {1, 0, 0};
    Gui::ScaleAroundPivot({60, 20}, {20, 0});
    Gui::RotateAroundPivot(90, {20, 0});
    Gui::DrawTexture({20, 0, 1, 1}, *Assets::Load<Texture>("white"));
  });
  // Drawn before `shown` is set, so it does not appear later either, despite its duration of 1
  // second: its y falls in the pixel row that Cells samples, yet that row stays black.
  DebugLines::Draw({-3, -2.52, 0}, {3, -2.52, 0}, {0, 0, 1}, 1);
  DebugLines::shown = true;
  // The sampled pixel row spans y -3.5 to -3.55, and the line runs through its middle. At 60
  // frames a second its 0.1 seconds outlast the first 2 frames but not 6 more.
  DebugLines::Draw({-3, -3.525, 0}, {0, -3.525, 0}, {0, 1, 0}, 0.1F);
  stage.Show(2);
  EXPECT_EQ(Look(stage), "R..... R..... R..... ...... ...... ...... ...... GGG...");
  stage.Show(6);
  EXPECT_EQ(stage.Cells().back(), "......");
}

}  // namespace
}  // namespace engine
