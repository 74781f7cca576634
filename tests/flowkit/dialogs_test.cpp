/*
 * Runs story commands written as JSON in a StorySandbox and checks what the player would see, hear
 * and tap. Tell starts its commands straight away, while Story only builds blocks that
 * ExecuteBlock then runs. Look reports the screen as it stands, and ReadLine gives the current
 * line and moves the story past it, so the order of the calls is the order of reading.
 */
#include "engine/ui/events/player_action.h"
#include "flowkit/say/say_dialog.h"
#include "flowkit/story_sandbox.h"
#include "flowkit/writer/writer.h"
#include "support/samples.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Long enough to be still half written after 0.4 s, which the first test relies on.
constexpr char kLongLine[] = "The kettle is on and the scones are nearly out of the oven";
const std::string kSayLongLine = std::string(R"({"$type": "Say", "storyText": ")") + kLongLine + "\"}";

TEST(SayDialog, OneTapCompletesALineAndTheNextEndsIt) {
  test::StorySandbox game;
  const engine::PlayerAction asked;  // else the dialog would take no tap for a while
  const auto story =
      game.Tell(kSayLongLine + R"(, {"$type": "Say", "storyText": ", hooray", "extendPrevious": true})");
  game.RunSeconds(0.4);
  // Begun but not complete, so the next tap finishes the line instead of leaving it.
  EXPECT_THAT(game.Look().texts,
              ElementsAre(testing::AllOf(StartsWith("The kettle"), testing::Ne(kLongLine))));
  EXPECT_GT(test::Peak(game.GetHost().Audio().Listen(0.1F)), 0.01F);

  game.TapOn();
  EXPECT_THAT(game.Look().texts, ElementsAre(kLongLine));
  EXPECT_THAT(game.ReadLine(), ElementsAre(kLongLine));
  EXPECT_THAT(game.ReadLine(), ElementsAre(std::string(kLongLine) + ", hooray"));
  EXPECT_FALSE(story->HasExecutingBlocks());
  // The story is done before its dialog is: the dialog stays up for a moment and is gone 0.4 s
  // later.
  EXPECT_TRUE(game.Look().dialogue);
  game.RunSeconds(0.4);
  EXPECT_FALSE(game.Look().dialogue);
}

TEST(SayDialog, ALineOutlivesItsFlowchartAndGivesWayToTheNext) {
  test::StorySandbox game;
  // The flowchart goes right after its line has started, and the line can still be read to its
  // end.
  engine::Destroy(game.Tell(kSayLongLine)->GetObject());
  EXPECT_THAT(game.ReadLine(), ElementsAre(kLongLine));

  const auto interrupted = game.Tell(kSayLongLine);
  game.Tell(R"({"$type": "Say", "storyText": "Me first"})");
  EXPECT_THAT(game.ReadLine(), ElementsAre("Me first"));
  // The line that was pushed aside must also end its block, or its story would wait forever.
  EXPECT_FALSE(interrupted->HasExecutingBlocks());
}

TEST(SayDialog, ALineCanWaitForItsRecordingInsteadOfATap) {
  test::StorySandbox game;
  const auto story = game.Tell(
      R"({"$type": "Say", "storyText": "Hi", "voiceOverClip": "splash_jingle", "waitForVO": true, "waitForClick": false})");
  // Two letters are written long before this, so it is the recording that keeps the block running.
  // The clip has to end between 0.5 and 2.5 s.
  game.RunSeconds(0.5);
  EXPECT_TRUE(story->HasExecutingBlocks());
  game.RunSeconds(2);
  EXPECT_FALSE(story->HasExecutingBlocks());
}

TEST(Conversation, NamesItsSpeakersAndExpandsTags) {
  test::StorySandbox game;
  // The speaker is matched without regard to case, and Sad shows up in neither name nor text. Note
  // names no speaker, so that line keeps its prefix and stays with Miso. The blank line between
  // them is skipped.
  const auto story = game.Tell(R"({"$type": "Conversation",
      "conversationText": "miso Sad: Oh {cry}\n\nNote: still me\nBiscuit: {$n} more!"})",
                               R"("IntegerVariable": {"key": "n", "value": 3},
      "CustomTag": {"tagStartSymbol": "{cry}", "replaceTagStartWith": "no"})");
  EXPECT_THAT(game.ReadLine(), ElementsAre("Oh no", "Miso"));
  EXPECT_THAT(game.ReadLine(), ElementsAre("Note: still me", "Miso"));
  EXPECT_THAT(game.ReadLine(), ElementsAre("3 more!", "Biscuit"));
  EXPECT_FALSE(story->HasExecutingBlocks());
}

TEST(MenuDialog, AChoiceRunsItsBlockAndClosesTheDialogs) {
  test::StorySandbox game;
  const auto story = game.Story(R"(
      "Init": [{"$type": "Say", "storyText": "Which?", "waitForClick": false, "fadeWhenDone": false},
               {"$type": "Menu", "text": "Tea", "targetBlock": "Tea", "hideIfVisited": true},
               {"$type": "Menu", "text": "Cake", "targetBlock": "Tea", "interactable": false}],
      "Tea": [{"$type": "DebugLog", "logMessage": "tea"}])");
  story->ExecuteBlock("Init");
  game.RunSeconds(2);
  EXPECT_THAT(game.Look().texts, ElementsAre("Which?", "Tea", "Cake"));
  // Empties the log, so that "tea" below can only come from the choice.
  game.log.TakeInfos();
  game.TapButton("Tea");
  game.RunSeconds(1);
  EXPECT_THAT(game.log.TakeInfos(), testing::Contains("tea"));
  EXPECT_FALSE(game.Look().dialogue);

  story->ExecuteBlock("Init");
  game.RunSeconds(2);
  // Tea is hidden because its block has run. Cake leads to the same block but lacks hideIfVisited,
  // so it stays, as a text without a usable button.
  EXPECT_THAT(game.Look().texts, ElementsAre("Which?", "Cake"));
  EXPECT_THAT(game.Look().buttons, IsEmpty());
}

}  // namespace
