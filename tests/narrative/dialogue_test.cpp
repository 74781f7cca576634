/*
 * Plays short stories whose blocks are JSON commands and checks their events, nested flowcharts,
 * text substitution and say dialogs. A typical test tells a story, moves time on by frames or
 * seconds, reads the line on the screen, and then looks at what still runs or was logged.
 * Flowcharts, characters and dialogs come from NarrativeAssets, which keeps one object per name
 * and makes it on first request. Several tests therefore reset, destroy or clean that store and
 * then speak again, to show that nothing holds on to an object that is gone.
 */
#include "engine/animation/machines/animator.h"
#include "engine/assets/streaming.h"
#include "engine/core/strings.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/player_action.h"
#include "flowkit/story_sandbox.h"
#include "flowkit/writer/writer.h"
#include "foundation/save/save_manager.h"
#include "narrative/dialogue/flowcharts/flowchart_event_handler.h"
#include "narrative/dialogue/registry/asset_records.h"
#include "narrative/dialogue/registry/narrative_assets.h"
#include "narrative/dialogue/say/glim_say_dialog.h"
#include "narrative/dialogue/text/substitute_text.h"

namespace {

using engine::Ref;
using Flowkit::Flowchart;
using testing::ElementsAre;
using testing::HasSubstr;

// The listener destroys the flowchart while its own command is still raising the event, so the
// command must not touch the story once the event returns. If the block went on, the error command
// after it would run.
TEST(FlowchartEvents, AStreamedStoryIsReleasedFromInsideItsLastCommand) {
  test::StorySandbox game({.files = {{"templates/Tale.json",
                                      R"({"template": "dialogue/story", "GlimFlowchart": {"blocks": {"Init": [
      {"$type": "SendFlowchartEvent", "eventName": "Intro"}, {"$type": "PuddleSay_UsingVariables", "storyText": "Bye"},
      {"$type": "SendFlowchartEvent", "eventName": "End"}, {"$type": "DebugLog", "logType": "Error"}]}}})"}}});
  const auto load = engine::StreamAsset("Tale");
  // Streaming takes some frames, and the result is read straight afterwards without a further
  // wait.
  game.RunFrames(3);
  const auto story = engine::Instantiate(load->Result<Flowchart>());
  std::vector<std::string> heard;
  story->GetVariable<FlowchartEventHandler>("event_handler")
      ->OnEventReceived.Add(story, [&](const std::string& name) {
        // The name is copied before anything is destroyed, and is not read again after that, since
        // it may belong to the story.
        heard.push_back(name);
        if (name != "End") return;
        // The instance goes first and the asset it was made from second, both within the call.
        engine::DestroyImmediate(story->GetObject());
        load->Release();
      });
  story->ExecuteBlock("Init");
  EXPECT_THAT(game.ReadLine(), ElementsAre("Bye", "Miso"));
  game.RunSeconds(1);
  EXPECT_THAT(heard, ElementsAre("Intro", "End"));
  EXPECT_FALSE(story);
}

TEST(FlowchartEvents, AMisconfiguredEventIsReportedAndPassedOver) {
  test::StorySandbox game;
  // The first story lacks a name for its event, the second lacks the handler. Each gives its own
  // error, and the info "on" shows that the block carries on with its next command.
  game.Tell(R"({"$type": "SendFlowchartEvent"})");
  game.Tell(
      R"({"$type": "SendFlowchartEvent", "eventName": "End"}, {"$type": "DebugLog", "logMessage": "on"})",
      R"("FlowchartEventHandler": null)");
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("Event name is not assigned.",
                                                 "FlowchartEventHandler is not found or not assigned."));
  EXPECT_THAT(game.log.TakeInfos(), ElementsAre("on"));
}

// The id is the number at the end of a child's name: 7 finds Flowchart_7, while 8 matches no child
// and returns false.
TEST(GlimFlowchart, RunsAChildByIdAndStopsAllItsDescendants) {
  test::StorySandbox game;
  const auto top =
      game.Spawn<GlimFlowchart>(R"({"GlimFlowchart": {"childFlowcharts": ["#Flowchart_7"]}, "children": [
      {"name": "Flowchart_7", "GlimFlowchart": {"childFlowcharts": ["#Deep"], "blocks": {"Init": [
         {"$type": "Invoke", "call": {"call": "Flowchart.ExecuteBlock", "on": "#Deep", "with": "Init"}}, {"$type": "Wait"}]}}},
      {"name": "Deep", "Flowchart": {"blocks": {"Init": [{"$type": "Wait"}]}}}]})");
  // Counts through the object tree, not through the lists of child flowcharts, so it still sees
  // the descendants once those lists are emptied.
  const auto running = [&] {
    return std::ranges::count_if(top->GetComponentsInChildren<Flowchart>(), &Flowchart::HasExecutingBlocks);
  };
  EXPECT_FALSE(top->ExecuteFlowchartById(8));
  EXPECT_TRUE(top->ExecuteFlowchartById(7));
  // Flowchart_7 waits in its own block after starting Deep, which waits too, and that makes two.
  EXPECT_EQ(running(), 2);
  top->StopAllBlocks();
  EXPECT_EQ(running(), 0);

  top->ExecuteFlowchartById(7);
  // With the list emptied, stopping through NarrativeAssets must still reach the running
  // descendants. It also forgets the last flowchart.
  top->SetChildFlowcharts({});
  NarrativeAssets::AssignLastFlowchart(top);
  NarrativeAssets::StopAllBlocksInLastFlowcharts();
  EXPECT_EQ(running(), 0);
  EXPECT_FALSE(NarrativeAssets::lastFlowChart);
}

TEST(NarrativeAssets, MakesEachTemplateOnceAndFallsBackToDefaults) {
  test::StorySandbox game({.files = {{"templates/FlowkitFlowcharts/Chat.json", R"({"GlimFlowchart": {}})"},
                                     {"templates/FlowkitCharacters/Draft.json",
                                      R"({"GlimCharacter": {"nameText": "CatTEMP"}})"}}});
  const auto chat = NarrativeAssets::GetActiveFlowchart("Chat");
  ASSERT_TRUE(chat);
  // A second request returns the object made by the first, not another copy of the template.
  EXPECT_EQ(NarrativeAssets::GetActiveFlowchart("Chat"), chat);
  EXPECT_FALSE(NarrativeAssets::GetActiveFlowchart("Nothing"));
  EXPECT_FALSE(NarrativeAssets::GetCharacter("CatTEMP"));
  EXPECT_THAT(*NarrativeAssets::GetDialogNames(), ElementsAre("_DefaultSay_"));

  // No template is called A, so a default dialog is made, kept inactive and remembered under that
  // name. B gets one of its own, so two names do not share a dialog.
  const auto fallback = NarrativeAssets::GetSayDialogue("A");
  EXPECT_EQ(fallback->Name(), "SayDialog");
  EXPECT_FALSE(fallback->GetObject().ActiveSelf());
  EXPECT_EQ(NarrativeAssets::GetSayDialogue("A"), fallback);
  EXPECT_NE(NarrativeAssets::GetSayDialogue("B"), fallback);
  EXPECT_EQ(NarrativeAssets::GetMenuDialog("A")->Name(), "MenuDialog");
  EXPECT_TRUE(NarrativeAssets::GetMenuDialog("GlimMenuDialog").As<GlimMenuDialog>());

  // The character is fetched before the cleaning because it is the one that has to outlive it. The
  // flowchart and the dialog must be gone, which is checked a frame later.
  const auto miso = NarrativeAssets::GetCharacter("Miso");
  NarrativeAssets::CleanSceneNarrativeAssets();
  game.RunFrames();
  EXPECT_TRUE(miso && !chat && !fallback);
}

// Stops a line halfway and resets the dialogs, then destroys the default dialog outright. The
// store must notice that its remembered dialog is dead and supply another for the next line.
TEST(NarrativeAssets, AResetOrDestroyedDialogServesTheNextLine) {
  test::StorySandbox game;
  game.Tell(R"({"$type": "GlimSay", "storyText": "One"})")->StopAllBlocks();
  NarrativeAssets::ResetAllActiveSayDialogs();
  game.RunSeconds(1);
  EXPECT_FALSE(game.Look().dialogue);
  engine::DestroyImmediate(NarrativeAssets::GetSayDialogue("_DefaultSay_")->GetObject());
  game.Tell(R"({"$type": "GlimSay", "storyText": "Two"})");
  EXPECT_THAT(game.ReadLine(), ElementsAre("Two"));
}

TEST(SubstituteText, FillsInKeysAndVariables) {
  test::StorySandbox game({.files = {{"text/Texts/trial.json", R"({"$type": "TextSheet", "texts": {
      "k": {"en": "Have {$n}"}, "loop": {"en": "x{%loop}"}, "burst": {"en": "{%burst}{%burst%}{%burst}"}}})"}}});
  const auto story = game.Story("", R"("IntegerVariable": {"key": "n", "value": 5},
                                       "IntegerVariable#2": {"key": "open", "scope": "Public"})");
  SaveManager::SetPersistentVariable("Currencies", "Coins", 42);
  // The saved variable can be reached by its id, so the id is read back from the save and not
  // written into the test.
  const std::string coins =
      SaveManager::GetPersistentVariableBase("Currencies:Coins")->IdVariable().ToString();
  const std::string shouted = "{$" + engine::ToUpper(coins) + "}";
  // Text found for a key is searched again, so {%k} becomes "Have {$n}" and then "Have 5". A text
  // in which nothing can be filled comes back unchanged, but once something is filled the
  // leftovers turn into square brackets. The loop adds one x per pass and stops after 16, which
  // leaves 16 of them and [%loop]. A space inside the braces means that it is no key at all.
  const std::pair<std::string, std::string> cases[] = {
      {"{%k%}", "Have 5"},
      {"{%k}", "Have 5"},
      {"{%no}", "{%no}"},
      {"{%no} {$none} {$open} {$n}", "[%no] [$none] [$open] 5"},
      {"{$Coins_" + coins + "}", "42"},
      {shouted, shouted},
      {"{% k} {$n }", "{% k} {$n }"},
      {"{%loop}", std::string(16, 'x') + "[%loop]"}};
  for (const auto& [input, expected] : cases)
    EXPECT_EQ(SubstituteText::SubstituteVariables(input, *story), expected);
  // Each pass turns one burst into three, so 16 passes would give 3 to the 16th, about 43 million
  // pieces. The length must be limited as well as the number of passes.
  EXPECT_LT(SubstituteText::SubstituteVariables("{%burst}", *story).size(), 100'000U);
}

// A {-} at the start of a line opens a variant, while one in the middle of a line stays as text.
// The set ignores the order in which the variants were drawn, and all 12 permitted runs go into
// it.
TEST(GlimSay, PicksAVariantAndKeepsToItsShowCount) {
  test::StorySandbox game;
  const auto story = game.Story(R"("Init": [
      {"$type": "GlimSay", "storyText": "{-}Hi {-} you\n{-}Hello", "showAlways": false, "showCount": 12}])");
  std::set<std::string> said;
  for (int run = 0; run < 12; ++run) {
    story->ExecuteBlock("Init");
    said.insert(game.ReadLine().at(0));
  }
  EXPECT_THAT(said, ElementsAre("Hello\n", "Hi {-} you\n"));
  // The thirteenth run is over the show count, so the block must pass the line by and end, not
  // wait for a tap.
  story->ExecuteBlock("Init");
  EXPECT_FALSE(story->HasExecutingBlocks());
  EXPECT_EQ(story->FindBlock("Init")->Commands()[0]->GetSummary(), " Random say");
}

TEST(GlimSayDialog, AFinishedLineFadesAtOnceOrClosesOverItsFadeTime) {
  // Builds the path and content of a template that swaps the plain dialog for a Glim one and
  // differs from its sibling only in name and fade time. The doubled braces are for fmt.
  const auto dialogFile = [](const char* name, const char* fade) {
    return std::pair(fmt::format("templates/SayDialogs/{}.json", name),
                     fmt::format(R"({{"name": "{}", "template": "Prefabs/SayDialog",
        "GlimSayDialog": {{"$replaces": "SayDialog", "fadeDuration": {}}},
        "Animator": {{"machine": {{"layers": {{"Base": {{"states": {{"open": {{}}, "close": {{}}}}}}}}}}}}}})",
                                 name, fade));
  };
  test::StorySandbox game({.files = {dialogFile("Sudden", "0"), dialogFile("Slow", "0.5")}});
  // The character chooses the dialog through its template path, but the store files it under its
  // bare name, so the name given inside the template has to match the one looked up here.
  const auto sayThrough = [&](const std::string& name) {
    game.Tell(R"({"$type": "GlimSay", "character": "#", "storyText": "Hi"})",
              R"("GlimCharacter": {"setSayDialog": "SayDialogs/)" + name + R"("})");
    EXPECT_THAT(game.ReadLine(), ElementsAre("Hi"));
    return NarrativeAssets::GetSayDialogue(name).As<GlimSayDialog>();
  };
  const auto alpha = [](const GlimSayDialog& dialog) {
    return dialog.GetComponent<engine::CanvasGroup>()->alpha;
  };

  const auto sudden = sayThrough("Sudden");
  ASSERT_TRUE(sudden);
  game.RunSeconds(0.3);
  EXPECT_EQ(alpha(*sudden), 0) << "without a fade time the line goes at once";

  const auto slow = sayThrough("Slow");
  ASSERT_TRUE(slow);
  // 0.3 seconds lie within the fade of 0.5, so the dialog is still closing. The further 0.5
  // seconds below take it past the end, where it must be inactive.
  game.RunSeconds(0.3);
  EXPECT_EQ(alpha(*slow), 1) << "the animator fades it, not the canvas";
  EXPECT_EQ(slow->UIAnimator->CurrentState().name, "close");
  EXPECT_TRUE(slow->GetObject().ActiveSelf());
  game.RunSeconds(0.5);
  EXPECT_FALSE(slow->GetObject().ActiveSelf());
}

TEST(GlimTypewriter, OneTapCompletesTheTextAndTheNextEndsTheLine) {
  test::StorySandbox game(
      {.files = {{"templates/SayDialogs/Typed.json", R"({"name": "Typed", "template": "Prefabs/SayDialog",
      "GlimTypewriterSayDialog": {"$replaces": "SayDialog", "textAnimator": "#Story", "fadeDuration": 0},
      "GlimTypewriterWriter": {"$replaces": "Flowkit.Writer", "textAnimator": "#Story"},
      "overrides": {"Story": {"GlimTypewriterPlayer": {"$replaces": "TextEffects"}}}})"}}});
  // A conversation that the player began by a tap, which its first line then answers at once.
  const engine::PlayerAction asked;
  const auto story = game.Tell(
      R"({"$type": "GlimSay", "character": "#", "storyText": "A <wave>rather</wave> long first line"},
                                  {"$type": "GlimSay", "character": "#", "storyText": "Two"})",
      R"("GlimCharacter": {"setSayDialog": "SayDialogs/Typed"})");
  // The whole line has 24 visible letters and spaces, so fewer than 10 shows that it is still
  // being typed.
  game.RunSeconds(0.2);
  EXPECT_LT(game.Look().texts.at(0).size(), 10U);
  // The first tap only completes the text, and the wave tags must not show up in it. It takes a
  // second tap to move on to the next line.
  game.TapOn();
  EXPECT_THAT(game.Look().texts, ElementsAre("A rather long first line"));
  game.TapOn();
  EXPECT_THAT(game.ReadLine(), ElementsAre("Two"));
  game.RunSeconds(0.3);
  EXPECT_FALSE(story->HasExecutingBlocks() || game.Look().dialogue);

  // The writers' signals are static, and must not reach what is gone.
  NarrativeAssets::CleanSceneNarrativeAssets();
  // The frame lets the cleaning finish before a default dialog speaks.
  game.RunFrames();
  game.Tell(R"({"$type": "GlimSay", "storyText": "Three"})");
  EXPECT_THAT(game.ReadLine(), ElementsAre("Three"));
}

}  // namespace
