#include <gmock/gmock.h>

#include "../flowkit/story_sandbox.h"
#include "engine/ui/events/readiness.h"

// A mission's story holds every tap beneath it until it ends. Its cover's canvas stands at order 19, which
// the screens' topmost things share (a level's tips, the furniture lesson's spotlights): the cover holds what
// draws at its own order as well as what draws under it, and shows it, darker.
namespace {

using engine::Readiness;

/// The orders of what the cover must hold: a screen, and the tips and spotlights beside the cover.
constexpr int kHeld[] = {0, 19};

std::string ButtonAt(int order) { return fmt::format("At{}", order); }

TEST(AStorysCover, HoldsWhatDrawsAtItsOwnOrderAndUnder) {
  test::StorySandbox game;
  for (const int order : kHeld) {
    game.Spawn(fmt::format(R"({{"template": "parts/canvas", "Canvas": {{"sortingOrder": {}}},
                                "children": [{{"name": "{}", "template": "parts/button"}}]}})",
                           order, ButtonAt(order)));
  }
  const auto story = game.Spawn(R"({"template": "stories/mission_story", "GlimFlowchart": {"blocks": {
                                      "Init": [{"$type": "Say", "storyText": "Hello"}]}}})");
  story->GetComponent<Flowkit::Flowchart>()->ExecuteBlock("Init");
  game.RunSeconds(1);
  for (const int order : kHeld) {
    const Readiness held = Readiness::Of(*engine::FindObject(ButtonAt(order)));
    EXPECT_EQ(EnumName(held.Now()), "Waiting") << "at order " << order;
    EXPECT_LT(held.Brightness(), 1) << "at order " << order << " it looks ready";
  }
  engine::Destroy(story);
  game.RunFrames(2);
  for (const int order : kHeld) {
    EXPECT_TRUE(Readiness::Of(*engine::FindObject(ButtonAt(order))).TakesPress())
        << "at order " << order << ", once the story has gone";
  }
}

}  // namespace
