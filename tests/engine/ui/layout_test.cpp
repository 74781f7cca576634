/*
 * Builds small interfaces from JSON in a UiSandbox, lets layout run and compares the resulting
 * rectangles. The group cases force a rebuild on a box spawned by itself, while the other tests
 * show a canvas and run frames after a change of text, position or resolution. Places are written
 * from the top left corner, so the engine's upward y is turned around before comparing.
 */
#include "engine/ui/layout/layout.h"

#include <gmock/gmock.h>

#include "engine/text/label.h"
#include "engine/ui/ui_sandbox.h"

namespace engine {
namespace {

using test::UiSandbox;

/// Each child as "left,top widthxheight", from its parent's top left corner.
std::string Places(const RectTransform& parent) {
  std::vector<std::string> places;
  for (const auto child : parent.Children()) {
    const Rect box = BoundsIn(parent, *child->AsRect());
    // Y grows upwards, so the distance from the top is the parent's upper edge minus the child's.
    // Rounding keeps float noise out of the compared text.
    places.push_back(fmt::format("{},{} {}x{}", std::lround(box.x - parent.GetRect().x),
                                 std::lround(parent.GetRect().Max().y - box.Max().y), std::lround(box.width),
                                 std::lround(box.height)));
  }
  return fmt::format("{}", fmt::join(places, "; "));
}

TEST(Layout, GroupsPlaceTheirChildren) {
  // With controlled widths a child gets its minimum, grows towards its preferred width, and
  // flexible children take the rest: of 300, the first two use 100 and 50, leaving 150. With 190
  // of padding only 110 remain, between minimums of 70 and preferences of 150, so the first stops
  // halfway from 20 to 100, at 60. Forced expansion deals the spare 180 out as 60 a child and
  // centres each in its slot, so the first starts at (100 - 40) / 2 = 30.
  const std::pair<const char*, const char*> cases[] = {
      {R"("HorizontalLayoutGroup": {"spacing": 10, "padding": {"left": 5, "top": 7}})",
       "5,7 40x20; 55,7 60x40; 125,7 20x20"},
      {R"("VerticalLayoutGroup": {"childAlignment": "LowerCenter"})",
       "130,120 40x20; 120,140 60x40; 140,180 20x20"},
      {R"("HorizontalLayoutGroup": {"childAlignment": "MiddleCenter", "childForceExpandWidth": true})",
       "30,90 40x20; 130,80 60x40; 250,90 20x20"},
      {R"("HorizontalLayoutGroup": {"childControlWidth": true})", "0,0 100x20; 100,0 50x40; 150,0 150x20"},
      {R"("HorizontalLayoutGroup": {"childControlWidth": true, "padding": {"right": 190}})",
       "0,0 60x20; 60,0 50x40; 110,0 0x20"},
      {R"("VerticalLayoutGroup": {"childControlWidth": true})", "0,0 100x20; 0,20 50x40; 0,60 300x20"},
      {R"("GridLayoutGroup": {"cellSize": [100, 50], "spacing": [20, 10], "childAlignment": "UpperCenter"})",
       "40,0 100x50; 160,0 100x50; 100,60 100x50"},
      {R"("GridLayoutGroup": {"cellSize": [10, 10], "constraint": "FixedRowCount", "constraintCount": 3})",
       "0,0 10x10; 0,10 10x10; 0,20 10x10"},
  };
  UiSandbox ui;
  for (const auto& [group, places] : cases) {
    const auto box =
        ui.Spawn<RectTransform>(fmt::format(R"({{"rect": {{"size": [300, 200]}}, {}, {}}})", group,
                                            R"("children": [
      {"rect": {"size": [40, 20]}, "LayoutElement": {"minWidth": 20, "preferredWidth": 100}},
      {"rect": {"size": [60, 40], "pivot": [0, 1]}, "LayoutElement": {"minWidth": 50}},
      {"rect": {"size": [20, 20]}, "LayoutElement": {"flexibleWidth": 1}}])"));
    ForceRebuildLayout(*box);
    EXPECT_EQ(Places(*box), places) << group;
  }
}

TEST(Layout, ABubbleGrowsAroundWrappedTextWithinTheFrame) {
  UiSandbox ui;
  ui.Show(
      R"({"name": "Bubble", "rect": {"size": [400, 0]}, "ContentSizeFitter": {"verticalFit": "PreferredSize"},
    "VerticalLayoutGroup": {"childControlWidth": true, "childControlHeight": true, "padding": {"top": 30}},
    "children": [{"name": "Words", "Label": {"text": "Hello"}},
                 {"active": false, "LayoutElement": {"minHeight": 500}},
                 {"LayoutElement": {"minHeight": 500, "ignoreLayout": true}}]})");
  const float line = ui.Get("Words").Size().y;
  // The inactive child and the one with ignoreLayout both ask for 500 and must add nothing, which
  // leaves one line and the top padding.
  EXPECT_FLOAT_EQ(ui.Get("Bubble").Size().y, line + 30);
  ui.Get<Label>("Words").text = "Hello there, little kitten";
  ui.RunFrames();
  EXPECT_NEAR(ui.Get("Bubble").Size().y, 2 * line + 30, 1);
}

TEST(Layout, AMovedChildIsLeftAloneUntilItsPlaceChangesOrARebuildIsForced) {
  UiSandbox ui;
  ui.Show(R"({"name": "Row", "rect": {"size": [300, 100]}, "HorizontalLayoutGroup": {},
              "children": [{"name": "Card", "rect": {"size": [100, 100]}}]})");
  // This puts the card's middle at 250 and so its left edge at 200. Nothing that the group
  // computes from has changed, so a plain frame keeps it there.
  ui.Get("Card").SetAnchoredPosition({250, -50});
  ui.RunFrames();
  EXPECT_EQ(Places(ui.Get("Row")), "200,0 100x100");
  ForceRebuildLayout(ui.Get("Row"));
  EXPECT_EQ(Places(ui.Get("Row")), "0,0 100x100");
}

TEST(Layout, TheCanvasHoldsTheReferenceOnEveryShapeOfScreen) {
  UiSandbox ui;
  ui.Show(R"({"name": "Inside", "AspectRatioFitter": {"aspectRatio": 2}},
             {"name": "Around", "AspectRatioFitter": {"aspectMode": "EnvelopeParent"}})");
  // The canvas is scaled by the larger of 1080 / width and 1920 / height, so neither side falls
  // below the reference: 600x800 takes 2.4, and 360x840 takes 3.
  const std::pair<Vec2Int, Vec2> cases[] = {{{600, 800}, {1440, 1920}}, {{360, 840}, {1080, 2520}}};
  for (const auto& [screen, canvas] : cases) {
    ui.GetHost().SetResolution(screen);
    ui.RunFrames();
    EXPECT_LT(glm::distance(ui.Get("Canvas").Size(), canvas), 0.01F);
    EXPECT_LT(glm::distance(Vec2(ui.Get("Canvas").WorldCorners()[2]), Vec2(screen)), 0.01F);
    EXPECT_NEAR(ui.Get("Inside").Size().y, canvas.x / 2, 0.01F);
    EXPECT_NEAR(ui.Get("Around").Size().x, canvas.y, 0.01F);
  }
}

}  // namespace
}  // namespace engine
