/*
 * Tells small stories as JSON, runs their blocks in a sandboxed game and judges them by what
 * reaches the log. Tell starts the block "Init" at once and drops earlier infos, while Story
 * leaves the start to the test. Blocks that wait go on only as the test runs frames or seconds, so
 * each expectation depends on how much game time was let pass before it. The value operators are
 * tested apart from this, without a game.
 */
#include "flowkit/commands/wait.h"
#include "flowkit/story_sandbox.h"

namespace {

using namespace Flowkit;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The text goes into the JSON as it is, so it must hold no quote or backslash of its own.
std::string Logs(const std::string& text) {
  return R"({"$type": "DebugLog", "logMessage": ")" + text + "\"}";
}

/// Continues as often as it is told to, and keeps its continuations.
struct Probe : Command {
  static void Describe(engine::Type<Probe>& type) {
    type.Base<Command>().Field("continues", &Probe::continues);
  }

  void OnEnter() override {
    // Each entry into a probe adds one continuation, before Continue is called, so an index into
    // the list tells which entry it belongs to.
    continuations.push_back(Continuation());
    for (int i = 0; i < continues; ++i) Continue();
    // Logged after the calls to Continue: its place before "next" shows that Continue does not run
    // the following command inside the call.
    engine::Log("probe returns");
  }

  // Static, so that the list outlives the run that filled it. In the test, 0 and 1 come from the
  // first run of "Init", 2 and 3 from the second.
  static inline std::vector<engine::Callback<>> continuations;
  int continues = 0;
};

TEST(Flowchart, ContinueOnlyMarksAndCountsOnce) {
  // The story names the type "Probe" in its JSON, so the type is registered before the story is
  // told.
  engine::Register<Probe>();
  test::StorySandbox game;
  const auto story = game.Tell(R"({"$type": "Probe", "continues": 2},)" + Logs("next") +
                               R"(, {"$type": "Probe"},)" + Logs("last"));
  // The first probe continues twice, yet "next" comes once. The second probe does not continue,
  // which holds back "last".
  EXPECT_THAT(game.log.TakeInfos(), ElementsAre("probe returns", "next", "probe returns"));

  story->StopAllBlocks();
  story->ExecuteBlock("Init");
  game.log.TakeInfos();
  // 0 and 1 belong to the stopped run, and 2 to a probe that the present run has already left.
  // None may move the block on.
  for (const int stale : {0, 1, 2}) Probe::continuations[stale]();
  game.RunFrames(3);
  EXPECT_THAT(game.log.TakeInfos(), IsEmpty());

  // 3 belongs to the probe that is waiting now. Calling it logs nothing by itself; the next frame
  // goes on to "last".
  Probe::continuations[3]();
  EXPECT_THAT(game.log.TakeInfos(), IsEmpty());
  game.RunFrames();
  EXPECT_THAT(game.log.TakeInfos(), ElementsAre("last"));
}

TEST(Flowchart, BlocksRunSideBySideAndStampTheClock) {
  test::StorySandbox game;
  const auto story = game.Story(R"("Slow": [{"$type": "Wait", "duration": 2},)" + Logs("slow") +
                                    R"(], "Quick": [{"$type": "Wait", "duration": {"variable": "t"}},)" +
                                    Logs("quick") + "]",
                                R"("FloatVariable": {"key": "t", "value": 0.5})");
  const auto start = engine::DateTime::Now();
  // The function given along is called when the block has run to its end, hence "done" after
  // "slow".
  story->ExecuteBlock("Slow", [] { engine::Log("done"); });
  story->ExecuteBlock("Quick");
  game.RunSeconds(0.2);
  EXPECT_FALSE(story->ExecuteBlock("Slow"));
  EXPECT_THAT(game.log.TakeWarnings(), ElementsAre(HasSubstr("already executing")));
  // The stamp is still that of the start: neither 0.2 seconds of waiting nor the refused second
  // call has moved it.
  EXPECT_EQ(*Block::lastBlockExcecution, start);

  game.log.TakeInfos();
  game.RunSeconds(3);
  EXPECT_THAT(game.log.TakeInfos(), ElementsAre("quick", "slow", "done"));
  // Once the slow block has waited its 2 seconds and ended, the stamp has moved on by as much.
  EXPECT_NEAR((*Block::lastBlockExcecution - start).TotalSeconds(), 2, 0.1);
  EXPECT_FALSE(story->ExecuteBlock("Missing"));
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("no block \"Missing\"")));
}

TEST(Flowchart, ABlockIsIdleOnceItIsCutShort) {
  test::StorySandbox game;
  const auto stopped =
      game.Tell(R"({"$type": "Invoke", "call": "Flowchart.StopAllBlocks"},)" + Logs("stopped"));
  const auto thrown = game.Tell(R"({"$type": "If", "variable": "nobody"},)" + Logs("thrown"));
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("no variable \"nobody\"")));
  const auto hidden = game.Story(R"("Init": [{"$type": "Wait"},)" + Logs("hidden") + "]");
  hidden->ExecuteBlock("Init");
  // Switching the object off ends the waiting block, and switching it on again does not resume it,
  // so "hidden" is not logged.
  hidden->GetObject().SetActive(false);
  hidden->GetObject().SetActive(true);
  game.RunSeconds(2);
  EXPECT_THAT(game.log.TakeInfos(), IsEmpty());
  for (const auto story : {stopped, thrown, hidden}) EXPECT_FALSE(story->HasExecutingBlocks());
}

TEST(Flowchart, ConditionsNest) {
  test::StorySandbox game;
  const auto story = game.Story(R"("Init": [
      {"$type": "If", "variable": "n", "compareOperator": "GreaterThan", "data": 0},
        {"$type": "If", "variable": "n", "data": 1},)" +
                                    Logs("one") + R"(, {"$type": "Else"},)" + Logs("{$n} is many") + R"(,
        {"$type": "End"},
      {"$type": "Else"},)" + Logs("none") +
                                    R"(,
      {"$type": "End"},
      {"$type": "SetVariable", "variable": "n", "setOperator": "Add", "data": 1}])",
                                R"("IntegerVariable": {"key": "n"})");
  game.log.TakeInfos();
  // The block has no waiting command, so each run ends within its call and raises n for the next.
  // With n at 0 the outer If skips the nested Else and finds its own, giving "none"; at 1 both
  // conditions hold; at 2 the inner Else is taken.
  for (int run = 0; run < 3; ++run) story->ExecuteBlock("Init");
  EXPECT_THAT(game.log.TakeInfos(), ElementsAre("none", "one", "2 is many"));
}

TEST(FlowchartValues, OperatorsWorkInTheVariablesType) {
  using enum SetOperator;
  using namespace std::string_literals;
  // The first value sets the type of the result: 7 / 2 is 3 for an integer and 3.5 for a float.
  // Negate ignores the old value and takes the negated operand. A product of 4,000,000,000 stops
  // at the largest int instead of wrapping round.
  const std::tuple<Value, SetOperator, Value, Value> cases[] = {
      {7, Divide, 2, 3},
      {7.0F, Divide, 2, 3.5F},
      {3, Negate, 4, -4},
      {3, Subtract, 4, -1},
      {2'000'000'000, Multiply, 2, std::numeric_limits<int>::max()},
      {true, Negate, true, false},
      {"n="s, Add, 5, "n=5"s},
      {engine::DateTime(), Assign, "2026-12-20"s, engine::DateTime(2026, 12, 20)}};
  for (const auto& [value, setOperator, operand, expected] : cases) {
    EXPECT_TRUE(Apply(value, setOperator, operand) == expected) << ValueText(expected);
  }
  // Division by zero, an operator the type does not have and a text that is no number are refused
  // by throwing.
  EXPECT_THROW(Apply(1, Divide, 0), std::invalid_argument);
  EXPECT_THROW(Apply(true, Add, true), std::invalid_argument);
  EXPECT_THROW(Apply(1, Assign, "one"s), std::invalid_argument);
  EXPECT_TRUE(Compare(2.5F, CompareOperator::GreaterThanOrEquals, 2));
}

TEST(Flowchart, ScopesDecideWhoSeesAVariable) {
  test::StorySandbox game;
  // "mine" names no scope and stays private to its chart. "ours" holds a reference to a string
  // table entry, which is resolved as well when another chart asks.
  const auto first = game.Story("", R"("StringVariable": {"key": "mine", "value": "secret"},
      "StringVariable#2": {"key": "ours", "scope": "Public", "value": "{$tea}"},
      "IntegerVariable": {"key": "all", "scope": "Global", "value": 1}, "StringTable": {"strings": {"tea": "mint"}})");
  const auto second = game.Story("", R"("IntegerVariable": {"key": "all", "scope": "Global"})");
  first->GetVariable<IntegerVariable>("all")->SetValue(9);
  EXPECT_EQ(second->GetVariable<IntegerVariable>("all")->Value(), 9);
  // A name the chart cannot see stays in the text as written.
  EXPECT_EQ(second->SubstituteVariables("{$mine} {$ours} {$all}"), "{$mine} mint 9");
  EXPECT_EQ(first->SubstituteVariables("{$mine}"), "secret");
}

// A global variable and the time of the last block belong to the world that runs: the next one starts from
// its own values.
TEST(Flowchart, ANewWorldStartsItsGlobalsAndBlockClockAfresh) {
  {
    // The braces end this world before the next is made, so what carries over would show below.
    test::StorySandbox last;
    const auto story =
        last.Tell(Logs("told"), R"("IntegerVariable": {"key": "all", "scope": "Global", "value": 1})");
    story->GetVariable<IntegerVariable>("all")->SetValue(9);
    // Makes sure that the clock was stamped here; otherwise finding it blank in the next world
    // would prove nothing.
    ASSERT_NE(*Block::lastBlockExcecution, engine::DateTime());
  }
  test::StorySandbox next;
  EXPECT_EQ(*Block::lastBlockExcecution, engine::DateTime()) << "no block has run in this world";
  const auto story = next.Story("", R"("IntegerVariable": {"key": "all", "scope": "Global", "value": 2})");
  EXPECT_EQ(story->GetVariable<IntegerVariable>("all")->Value(), 2);
}

}  // namespace
