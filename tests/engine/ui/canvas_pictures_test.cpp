/*
 * Draws small pieces of authored UI and compares each with a picture of letters. Every case is set
 * into the same canvas under a 400 by 400 parent, rendered in two render modes and then destroyed.
 * Both modes must give the same picture.
 */
#include <gmock/gmock.h>

#include "engine/render/stage.h"
#include "engine/ui/canvas/canvas.h"

namespace engine {
namespace {

// The canvas is 600 by 800, so a cell of the stage is 100 units; the rows are those from 200 down to -200.
TEST(CanvasPictures, ShowWhatWasAuthored) {
  // Members go into the object under test, which fills its parent unless they give it a rect. Rows
  // are listed from the top. For example, a SlicedFill of 0.75 covers 300 of the 400 units, so
  // three of four columns are filled; the spotlight's hole, 200 wide around x = 100, clears the
  // two right-hand columns of the middle rows. A question mark appears where half-transparent
  // white is drawn.
  const std::pair<const char*, const char*> cases[] = {
      {R"("Image": {"color": "#f00"}, "children": [{"rect": {"size": [200, 200]}, "Image": {}}])",
       ".RRRR. .RWWR. .RWWR. .RRRR."},
      {R"("Image": {"color": "#f00"}, "children": [
            {"rect": {"size": [600, 200]}, "Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": -1}},
            {"Image": {}, "Canvas": {"enabled": false}}])",
       ".RRRR. WRRRRW WRRRRW .RRRR."},
      {R"("CanvasGroup": {"alpha": 0.5}, "Image": {}, "children": [
            {"rect": {"size": [200, 200]}, "Image": {}, "CanvasGroup": {"ignoreParentGroups": true}}])",
       ".????. .?WW?. .?WW?. .????."},
      {R"("rect": {"size": [600, 200]}, "Image": {"sprite": "halves", "preserveAspect": true})",
       "...... ..BB.. ..RR.. ......"},
      {R"("Image": {"sprite": "halves", "type": "Tiled"})", ".BBBB. .RRRR. .BBBB. .RRRR."},
      {R"("Image": {"sprite": "frame"})", ".GGGG. .GGGG. .GRRG. .GRRG."},
      {R"("Image": {"sprite": "frame", "type": "SlicedFill", "fillAmount": 0.75})",
       ".GGG.. .GGG.. .GRG.. .GRG.."},
      {R"("Image": {"sprite": "frame", "type": "SlicedFill", "fillAmount": 0.25, "fillOrigin": "Right"})",
       "....G. ....G. ....G. ....G."},
      {R"("Image": {"type": "Filled", "fillMethod": "Radial360", "fillOrigin": "Top", "fillAmount": 0.75})",
       "...WW. ...WW. .WWWW. .WWWW."},
      {R"("RawImage": {"texture": "halves", "uvRect": [0, 0.5, 1, 0.5]})", ".BBBB. .BBBB. .BBBB. .BBBB."},
      {R"("RectMask": {}, "children": [{"rect": {"size": [600, 200]}, "Image": {}}])",
       "...... .WWWW. .WWWW. ......"},
      {R"("Image": {"sprite": "ring"}, "Mask": {"showMaskGraphic": false},
          "children": [{"rect": {"size": [600, 200]}, "Image": {"color": "#0f0"}}])",
       "...... .G..G. .G..G. ......"},
      {R"("Spotlight": {"hole": "#Hole", "softness": 20},
          "children": [{"name": "Hole", "rect": {"position": [100, 0], "size": [200, 200]}}])",
       ".WWWW. .WW... .WW... .WWWW."},
      {R"("UiLine": {"thickness": 40, "points": [[-150, 150], [-150, -50], [50, -50]]})",
       ".W.... .W.... .WWW.. ......"},
      {R"("Image": {"sprite": "white", "disabledSprite": "halves"},
          "Button": {"interactable": false, "disabledTint": "#f00"})",
       "...... ...... .RRRR. .RRRR."},
  };
  test::Stage stage;
  for (const auto& [members, picture] : cases) {
    // Doubled braces are literal ones for fmt; the single pair near the end takes the members.
    const auto canvas = stage.sandbox.Spawn<Canvas>(fmt::format(
        R"({{"template": "parts/canvas", "CanvasScaler": {{"referenceResolution": [600, 800]}},
             "children": [{{"rect": {{"size": [400, 400]}}, "children": [{{{}}}]}}]}})",
        members));
    for (const RenderMode mode : {RenderMode::Overlay, RenderMode::Camera}) {
      canvas->renderMode = mode;
      stage.Show(2);
      const auto rows = stage.Cells();
      // Drops two of the eight rows at each end, leaving the four that the parent covers.
      EXPECT_EQ(fmt::format("{}", fmt::join(rows.begin() + 2, rows.end() - 2, " ")), picture) << members;
    }
    // The stage is shared by all cases, so a canvas left behind would show in the next picture.
    DestroyImmediate(canvas->GetObject());
  }
}

}  // namespace
}  // namespace engine
