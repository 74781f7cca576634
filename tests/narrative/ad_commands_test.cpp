/*
 * Plays ads from a flowchart and checks how the story goes on when an ad is watched, refused or
 * already open. The block puts the ad command between an availability check and a counter, so the
 * counter tells whether the block was held or went on. Tests read it together with the values the
 * command wrote.
 */
#include "monetization/ads/tool_ads_manager.h"
#include "monetization/customer.h"
#include "narrative/activities/n_interaction_controller.h"
#include "narrative/dialogue/flowcharts/glim_flowchart.h"

namespace {

using namespace testing;

/// Plays an ad, and counts how often the block went on.
class Advert : public test::Customer {
 public:
  // The fields are pasted in as JSON members, without a comma at either end. The variable
  // completed starts as true, so a later False was written by the command. Each call puts a new
  // flowchart into story.
  void Play(const std::string& fields) {
    story = Spawn<GlimFlowchart>(R"({"GlimFlowchart": {"blocks": {"Init": [
        {"$type": "AdAvailability", "availability": {"variable": "ready"}, "AdMode": "Video"},
        {"$type": "PlayAdvert", "Completed": {"variable": "completed"}, "PlacementNameReturn": {"variable": "placement"}, )" +
                                 fields + R"(},
        {"$type": "SetVariable", "variable": "went", "setOperator": "Add", "data": 1}]}},
      "BooleanVariable": {"key": "completed", "value": true}, "BooleanVariable#2": {"key": "ready"},
      "StringVariable": {"key": "placement"}, "IntegerVariable": {"key": "went"}})");
    story->ExecuteBlock("Init");
    RunFrames(3);
  }

  // Without a placement the text ends in a space, as in "0 False ".
  std::string Told() { return story->SubstituteVariables("{$went} {$completed} {$placement}"); }

  engine::Ref<GlimFlowchart> story;
};

TEST(AdCommands, AVideoHoldsItsBlockUntilItCloses) {
  Advert game;
  game.Start();
  game.Play(R"("AdMode": "Video", "inPlacementName": "Treat")");
  EXPECT_EQ(game.story->SubstituteVariables("{$ready}"), "True");
  EXPECT_EQ(game.Told(), "0 False ");
  game.TapButton("Collect");
  game.Wait(1.5);
  EXPECT_EQ(game.Told(), "1 True Treat");
}

TEST(AdCommands, AnInterstitialIsShownWhetherItWasLoadedOrNot) {
  Advert game;
  game.Start();
  game.Play(R"("AdMode": "Interstitial")");
  EXPECT_EQ(game.Told(), "0 False ");
  // Kept because Play replaces story while this flowchart still waits for its ad.
  const auto first = game.story;
  game.Play(R"("AdMode": "Interstitial")");  // One at a time.
  EXPECT_EQ(game.Told(), "1 False ");
  game.TapButton("LeaveAd");
  game.RunFramesUntil([&] { return !first->HasExecutingBlocks(); }, 1800);
  // No interstitial is ready, yet the next request must bring one, or LeaveAd could not be tapped.
  EXPECT_FALSE(Glim::Ads()->IsInterstitialReady());
  game.Play(R"("AdMode": "Interstitial")");
  EXPECT_EQ(first->SubstituteVariables("{$went} {$completed}"), "1 True");
  game.TapButton("LeaveAd");
  game.Wait(10);
  EXPECT_EQ(game.Told(), "1 True ");
  EXPECT_FALSE(game.Sees("LeaveAd"));
}

TEST(AdCommands, ARefusalContinuesAtOnceAndNoAdComesLater) {
  Advert game;
  // A refusal has to let the block go on within Play's three frames, with completed set to False.
  const auto expectRefusals = [&] {
    for (const std::string mode : {"Interstitial", "Offerwall", "Video"}) {
      game.Play(R"("AdMode": ")" + mode + '"');
      EXPECT_THAT(game.Told(), StartsWith("1 False")) << mode;
    }
  };
  expectRefusals();  // There is no ads manager.
  game.Do("network off");
  game.Start();
  expectRefusals();  // It could not start.
  game.Do("network on");
  game.Wait(20);
  game.Do("network off");
  expectRefusals();  // It cannot load.
  game.Do("network on");
  game.Wait(20);
  EXPECT_FALSE(game.Sees("LeaveAd"));
  game.log.TakeErrors();
}

TEST(AdCommands, ThePlacementCanBeNamedAfterTheActivity) {
  Advert game;
  game.Play(R"("AdMode": "Video", "placementNameAuto": true)");
  // The name is the activity's id, followed for the two character types by an underscore and a
  // name: CharacterUnnamed when none is given, else the last part of the character's path.
  const std::pair<std::string, std::string> cases[] = {
      {R"("$type": "NBasicActivityData")", "1002"},
      {R"("$type": "NActorActivityData")", "1002_CharacterUnnamed"},
      {R"("$type": "NCharacterActivityData", "type": "Actor", "characters": ["FlowkitCharacters/Miso"])",
       "1002_Miso"},
  };
  for (const auto& [activity, placement] : cases) {
    game.story->SetInteractionController(game.Spawn<NInteractionController>(
        R"({"BoxCollider": {}, "NInteractionController": {}, "NActivityController": {"data": {"id": 1002, )" +
        activity + "}}}"));
    // Index 1 is the ad command, behind the availability check.
    EXPECT_EQ(game.story->FindBlock("Init")->Commands()[1]->GetSummary(), "Video \"" + placement + '"');
  }
}

}  // namespace
