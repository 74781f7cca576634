/*
 * Runs single story commands on a small flowchart and checks what they leave in the save, the log,
 * the analytics and the scene. The variable tests follow a value from the command's JSON through
 * the flowchart's variable to where it is kept. The others check that commands run in order, wait
 * for a line where there is one, and do not disturb blocks they were not aimed at.
 */
#include "engine/preferences/preferences.h"
#include "flowkit/story_sandbox.h"
#include "flowkit/variables/variable_data.h"
#include "support/analytics.h"

namespace {

using namespace testing;
using engine::DateTime;
using test::StorySandbox;

// A variable with the save's scope stores the id of a saved value in its key field, and Key turns
// that id back into a readable name. The command can then add to the saved 5 and leave 7 there.
TEST(FlowchartVariables, ALinkedOneLivesInTheSave) {
  StorySandbox game;
  const auto story = game.Story(R"("Init": [
      {"$type": "SetVariable", "variable": "PowerUps:Hint", "setOperator": "Add", "integerData": 2},
      {"$type": "GlimSavePersistetData", "variables": ["502481e0-6fa2-4777-8be9-cb74100f7add"]}])",
                                R"("IntegerVariable": {"scope": "SaveManager", "key": "plain"})");
  const auto hints = story->GetVariable("plain");
  EXPECT_EQ(hints->Key(), "plain");
  // A readable name that the save does not know throws at once, and the variable can still be
  // linked afterwards.
  EXPECT_THROW(hints->SetKey("PowerUps:Nothing"), std::invalid_argument);
  // The link has to be made before the block runs, because the command asks for PowerUps:Hint and
  // until now the variable is called plain.
  hints->SetKey("PowerUps:Hint");
  EXPECT_EQ(hints->key, "502481e0-6fa2-4777-8be9-cb74100f7add");
  game.Set("PowerUps/Hint", "5");
  story->ExecuteBlock("Init");
  EXPECT_EQ(game.Saved("PowerUps/Hint"), "7");
  EXPECT_EQ(story->FindBlock("Init")->Commands()[0]->GetSummary(), "PowerUps:Hint += 2");
  EXPECT_EQ(story->FindBlock("Init")->Commands()[1]->GetSummary(), "PowerUps:Hint");

  // A key in the form of an id is taken without a throw even if nothing is saved under it. The
  // failure shows up as an error in the log, which names the key.
  hints->SetKey("00000000-0000-0000-0000-000000000001");
  EXPECT_EQ(hints->Key(), "");
  EXPECT_THAT(game.log.TakeErrors(),
              ElementsAre("Flowkit: Unable to get Save manager Variable: " + hints->key));
}

TEST(FlowchartVariables, DatesAreSetByFlagCodeTicksOrCalendar) {
  StorySandbox game;
  const DateTime eve(2026, 12, 24);
  // The clock reads 2026-12-20 10:00, so -4 is a code for today at midnight, not four days ago.
  // Where several fields are set, the later one in this order wins: data, Today, DateNow, MaxDate,
  // MinimumDate.
  const std::pair<std::string, DateTime> cases[] = {
      {R"("data": "2026-12-24")", eve},
      {fmt::format(R"("dateTimeData": "{}")", eve.Ticks()), eve},
      {R"("data": "-4")", {2026, 12, 20}},
      {R"("data": "2026-12-24", "Today": true, "DateNow": true)", {2026, 12, 20, 10}},
      {R"("DateNow": true, "MaxDate": true)", DateTime::MaxValue()},
      {R"("MaxDate": true, "MinimumDate": true)", DateTime::MinValue()},
  };
  for (const auto& [fields, date] : cases) {
    const auto story = game.Tell(R"({"$type": "SetVariable", "variable": "when", )" + fields + "}",
                                 R"("DateTimeVariable": {"key": "when", "value": "2000-01-01"})");
    EXPECT_EQ(story->GetDateTimeVariable("when"), date) << fields;
  }
  Flowkit::DateTimeData data{{"2026-12-24"}};
  // Reading also settles the form: afterwards the constant holds the ticks, not the calendar text
  // it was given.
  EXPECT_EQ(data.Get(*game.Story("")), eve);
  EXPECT_EQ(data.constant, std::to_string(eve.Ticks()));
}

TEST(GameCommands, SendAnalytics) {
  StorySandbox game;
  engine::Preferences::SetInt("PlayerAge", 30);
  test::StartAnalytics(game);
  game.Tell(
      R"({"$type": "SendAdjustAnalitics", "eventName": "Unsent"}, {"$type": "SendMotorAnalitic", "eventName": "Bare"},
      {"$type": "SendFirebaseAnalitics", "eventName": "Baked", "stringParameters": {"keys": ["what", ""], "values": ["pie", "x"]},
       "intParameters": {"keys": ["count"], "values": [{"variable": "n"}]}, "floatParameters": {"keys": ["heat"], "values": [0.5]}})",
      R"("IntegerVariable": {"key": "n", "value": 3})");
  // Events are collected only after two more frames. The Adjust one is not among them, and the
  // order of the other two is kept.
  game.RunFrames(2);
  const auto events = game.Events();
  ASSERT_THAT(events, ElementsAre(Field(&test::AnalyticsEvent::name, "Bare"),
                                  Field(&test::AnalyticsEvent::name, "Baked")));
  // Numbers arrive as text, and the count is taken from the variable n. The superset match leaves
  // open what happens to the pair with the empty key.
  EXPECT_THAT(events[1].params, IsSupersetOf({Pair("what", "pie"), Pair("count", "3"), Pair("heat", "0.5")}));
}

TEST(GameCommands, SpeakAndLogInTheChosenLanguage) {
  StorySandbox game;
  game.Tell(R"({"$type": "GlimSetLanguage", "_languageCode": 1},
               {"$type": "GlimConversation", "conversationsTexts": "Miso: {%Store_Sold}"},
               {"$type": "GlimDebugLog", "logType": "Warning", "_logMessage": "{%Store_Sold}!"})");
  // The warning comes after the conversation in the block, so it must not be logged until the line
  // has been read.
  EXPECT_THAT(game.log.TakeWarnings(), IsEmpty());
  EXPECT_THAT(game.ReadLine(), IsSupersetOf({"Miso", "Vendido"}));
  game.RunFrames(3);
  EXPECT_THAT(game.log.TakeWarnings(), ElementsAre("Vendido!"));
}

// Hush first uses the stop command without a block name, which must not end Hush itself. Its last
// command then raises the event at index 1, the one that hides the prop.
TEST(GameCommands, StopAnotherBlockInTheMiddleOfItsLineAndHideAProp) {
  StorySandbox game;
  const auto story =
      game.Story(R"(
      "Talk": [{"$type": "GlimSay", "storyText": "On and on"}, {"$type": "GlimDebugLog", "logType": "Error"}],
      "Hush": [{"$type": "GlimStopBlockAndResetActiveDialog"}, {"$type": "GlimStopBlockAndResetActiveDialog", "blockName": "Talk"},
               {"$type": "Invoke", "call": {"call": "MotorEventSummoner.RaiseEventWithIndex", "with": 1}}])",
                 R"("MotorEventSummoner": {"events": [[], "EnableDisableSceneObject.DisableGO"]},
      "EnableDisableSceneObject": {"objectToChange": "#Prop"}, "children": [{"name": "Prop"}])");
  story->ExecuteBlock("Talk");
  game.Wait(1);
  EXPECT_TRUE(game.Look().dialogue);
  story->ExecuteBlock("Hush");
  game.Wait(1);
  // Talk must stop inside its line, because going on would reach its error command.
  EXPECT_FALSE(story->HasExecutingBlocks());
  EXPECT_THAT(game.Look().texts, Not(Contains("On and on")));
  EXPECT_FALSE(engine::FindObject("Prop"));
}

}  // namespace
