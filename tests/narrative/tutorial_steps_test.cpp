/*
 * Walks tutorial steps through TutorialManager's static calls, then through scene objects bound to
 * a step and through story commands. Every test builds its sandbox first, because the manager
 * keeps its progress in that world's save. A step goes from triggered to finished, and finishing
 * one can set off a trigger that was waiting behind it. The last test leaves play aside and
 * compares the real step list with the save variables.
 */
#include "engine/ui/controls/button.h"
#include "flowkit/story_sandbox.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/variable_rev.h"
#include "narrative/tutorial/basic_tutorial_block.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "narrative/tutorial/tutorial_manager_controller.h"

namespace {

using testing::ElementsAre;

constexpr auto kFirst = TutorialKeys::FirstFurniDialogue;
constexpr auto kSecond = TutorialKeys::ClickOpenFurniStore;
// The block is tied to kFirst by its key. A bare "#" points okButton at the Button on this same
// object, and "#Hint" points at the child, which starts inactive so that showing it can be
// observed.
constexpr char kBoundObject[] = R"({
    "BasicTutorialBlock": {"key": "FirstFurniDialogue", "okButton": "#", "objectsToShow": ["#Hint"]}, "rect": {}, "Button": {},
    "children": [{"name": "Hint", "active": false}]})";

TEST(TutorialSteps, ATriggerWaitsBehindTheRunningStep) {
  test::Sandbox game;
  EXPECT_FALSE(TutorialManager::Trigger(kSecond)) << "its prerequisite is not finished";
  EXPECT_FALSE(TutorialManager::Finish(kFirst));
  EXPECT_TRUE(TutorialManager::Trigger(kFirst));
  // Empties the log, so that the callback's "second" is the only info left to find after the first
  // step finishes.
  game.log.TakeInfos();
  // The call returns false because the first step is still running, but the callback is kept and
  // runs inside Finish(kFirst).
  EXPECT_FALSE(TutorialManager::Trigger(kSecond, [] { engine::Log("second"); }));
  EXPECT_EQ(game.Saved("Tutorial/Triggered_5109"), "True");

  EXPECT_TRUE(TutorialManager::Finish(kFirst));
  EXPECT_THAT(game.log.TakeInfos(), ElementsAre("second"));
  EXPECT_FALSE(TutorialManager::AreAllStepsFinished());
  EXPECT_TRUE(TutorialManager::Finish(kSecond));
  EXPECT_TRUE(TutorialManager::AreAllStepsFinished());
  EXPECT_EQ(TutorialManager::LastFinishedBlock()->Key(), kSecond);
  EXPECT_FALSE(TutorialManager::Trigger(kFirst));

  TutorialManager::Reset(kSecond);
  // ForceFinish succeeds on a step that is already finished, whereas Trigger refused that same
  // step above.
  EXPECT_TRUE(TutorialManager::ForceFinish(kFirst));
  EXPECT_TRUE(TutorialManager::Triggered(kSecond)) << "the queued trigger stays";
  EXPECT_TRUE(TutorialManager::CancelAnyTriggered());
  EXPECT_FALSE(TutorialManager::AnyTriggered());
}

TEST(TutorialSteps, ALaunchDropsWhatWasTriggeredAndKeepsWhatWasFinished) {
  test::Sandbox game;
  game.Set("Tutorial/Finished_5109", "True");
  game.Set("Tutorial/Triggered_5054", "True");
  // The saved finish meets the second step's prerequisite, and the trigger left in the save does
  // not stand in its way.
  EXPECT_TRUE(TutorialManager::CanTrigger(kSecond));
  EXPECT_EQ(engine::FindComponents<TutorialManagerController>().size(), 1U);
  const auto bound = game.Spawn(kBoundObject);
  game.RunFrames();
  // The object's step is already finished, so it is gone after a frame and the reference turns
  // false.
  EXPECT_FALSE(bound);
}

TEST(TutorialSteps, BoundObjectsFollowTheirStepWhileTheyLive) {
  test::Sandbox game;
  const auto bound = game.Spawn<BasicTutorialBlock>(kBoundObject);
  TutorialManager::Trigger(kFirst);
  EXPECT_TRUE(bound->objectsToShow[0]->ActiveSelf());
  bound->okButton->Click();
  EXPECT_TRUE(TutorialManager::Finished(kFirst));
  EXPECT_FALSE(bound->objectsToShow[0]->ActiveSelf());
  engine::Destroy(bound->GetObject());
  // The frame lets the destruction take effect, so the forced finish has to manage without the
  // bound object.
  game.RunFrames();
  EXPECT_TRUE(TutorialManager::ForceFinish(kFirst));
}

TEST(TutorialSteps, CommandsActLaterWithoutHoldingUpTheirBlock) {
  test::StorySandbox game;
  // The first command has no state and triggers its step at once. Delays run side by side from the
  // start: the finish is due at 1 second and the second trigger at 2.
  const auto story = game.Tell(R"({"$type": "SetTutorialBlockState", "key": "FirstFurniDialogue"},
      {"$type": "SetTutorialBlockState", "key": "FirstFurniDialogue", "state": "Finish", "delay": 1},
      {"$type": "CallTutorialBlockFunction", "blockType": "MenuDialog", "blockFunction": "Clear"},
      {"$type": "SetTutorialBlockState", "key": "ClickOpenFurniStore", "delay": 2})");
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("There's no object in the scene of the type MenuDialog"));
  EXPECT_FALSE(story->HasExecutingBlocks());
  EXPECT_TRUE(TutorialManager::Triggered(kFirst));
  game.RunSeconds(1.5);
  // At 1.5 seconds the finish has happened and the last trigger is pending. Switching the story
  // off cancels it, so at 2.5 seconds the second step is still untriggered.
  story->GetObject().SetActive(false);
  game.RunSeconds(1);
  EXPECT_TRUE(TutorialManager::Finished(kFirst));
  EXPECT_FALSE(TutorialManager::Triggered(kSecond));
}

TEST(AllContent, TutorialStepsHaveTheSaveVariablesThatTheyDeclare) {
  test::Sandbox game;
  // Each step is copied, so validating and initializing it leaves the manager's own blocks as they
  // were.
  for (TutorialBlock step : TutorialManager::Instance()->blocks) {
    std::vector<TutorialBlock::VariableRev> declarations;
    step.ValidateKey();
    step.Initialize(0, declarations);
    for (const auto& wanted : declarations) {
      const VariableBase* defined = SaveManager::GetPersistentVariableBase(wanted.idVariable);
      ASSERT_TRUE(defined);
      EXPECT_EQ(defined->FullPath(), wanted.collectionName + ":" + wanted.variableName);
    }
  }
}

}  // namespace
