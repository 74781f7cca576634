/*
 * Checks how quest progress is counted, reported, redeemed and saved. The fixture supplies four
 * quest definitions as files before the manager is spawned, and turns the manager's static events
 * into short marks, so the order and number of reports compare as one string. All-time progress is
 * kept apart from the active quests and can grow before a quest is started.
 */
#include <gmock/gmock.h>

#include "online/quests/quest_manager.h"
#include "support/sandbox.h"

namespace {

const Quest kBake(1), kSweep(2), kServe(3), kFamous(4);

// Quests 1 to 3 are Repeatable, 4 is a Milestone, and their goal is 5. The title is a parameter so
// that two worlds can be told apart. Doubled braces are how fmt writes a literal brace.
test::SandboxOptions Definitions(std::string_view title = "Quest") {
  test::SandboxOptions options;
  for (int id = 1; id <= 4; ++id) {
    options.files[fmt::format("config/Data/Quests/{}.json", id)] = fmt::format(
        R"({{"$type": "QuestData", "questId": {0}, "type": "{1}", "title": "{2} {0}", "goal": 5}})", id,
        id < 4 ? "Repeatable" : "Milestone", title);
  }
  return options;
}

// A small letter marks progress and a capital marks completion, r for repeatable and m for
// milestone, followed by the quest's id: r1R1 means quest 1 advanced and then completed.
class Quests : public testing::Test {
 protected:
  Quests() {
    Hear(QuestManager::OnRepeatableQuestProgressed, "r");
    Hear(QuestManager::OnRepeatableQuestComplete, "R");
    Hear(QuestManager::OnMilestoneQuestProgressed, "m");
    Hear(QuestManager::OnMilestoneQuestComplete, "M");
  }

  void Hear(QuestManager::QuestDelegate& event, std::string mark) {
    event.Add(quests, [this, mark](const Quest& quest) { heard += mark + std::to_string(quest.ID()); });
  }
  // Reading empties the record, so an expectation sees just what was reported since the last read.
  std::string Heard() { return std::exchange(heard, ""); }
  std::string Add(const Quest& quest, int progress) {
    quests->UpdateQuestProgress(quest, progress);
    return Heard();
  }

  test::Sandbox game{Definitions()};
  engine::Ref<QuestManager> quests = game.Spawn<QuestManager>(R"({"QuestManager": {}})");
  std::string heard;
};

TEST_F(Quests, ARepeatableQuestCountsFromItsStart) {
  // Counted towards the all-time total but not reported, since no quest is active yet.
  EXPECT_EQ(Add(kBake, 7), "");
  quests->StartCustomActiveQuests({kBake});
  EXPECT_EQ(game.Saved("Quests/TrackedQuests"),
            R"({"repeatableQuests":[{"questId":{"id":1},"progressOnStart":7,"isRedeemed":false,"goal":5}],)"
            R"("milestoneQuests":[],"allQuests":[{"questId":{"id":1},"allTimeProgress":7}]})");
  // The total is now 11, and less the 7 at the start that makes 4 of 5. One more reaches the goal.
  EXPECT_EQ(Add(kBake, 4), "r1");
  EXPECT_FALSE(quests->AreAllRepeatableActiveQuestsCompleted());
  EXPECT_EQ(Add(kBake, 1), "r1R1");
  EXPECT_TRUE(quests->IsRepeatableActiveQuestRedeemable(kBake));
  // With false the redeemed quest stays on the active list, so its progress is still heard below.
  quests->FinishRepeatableActiveQuest(kBake, false);
  EXPECT_TRUE(quests->AreAllRepeatableActiveQuestsRedeemed());
  // Past the goal, progress is heard as another completion and without an r. The total of 2
  // matches the two R1 marks.
  EXPECT_EQ(Add(kBake, 1), "R1");
  EXPECT_EQ(QuestManager::TotalQuestsFinished(), 2);
  // 8 less the starting 7 is 1, below the goal again, so this is heard as plain progress.
  quests->OverrideQuestProgress(kBake, 8);
  EXPECT_EQ(Heard(), "r1");
  // With true the quest leaves the list, so finishing it a second time finds nothing and throws.
  quests->FinishRepeatableActiveQuest(kBake, true);
  EXPECT_THROW(quests->FinishRepeatableActiveQuest(kBake, true), std::logic_error);
}

TEST_F(Quests, AMilestoneCountsAllTimeAndKeepsItsGoal) {
  Add(kFamous, 60);
  quests->GenerateActiveMilestoneQuests({kFamous}, {100});
  // Generating the same quest again must not replace the goal of 100 with the defined 5. The 60
  // gained beforehand counts too: 60 + 39 is 99, and one more completes it.
  quests->GenerateActiveMilestoneQuests({kFamous});
  EXPECT_EQ(Add(kFamous, 39), "m4");
  EXPECT_EQ(Add(kFamous, 1), "m4M4");
  EXPECT_EQ(QuestManager::TotalQuestsFinished(), 0);

  quests->StartCustomActiveQuests({kSweep, kBake});
  Add(kBake, 5);
  Add(kSweep, 5);
  // A check reports one completion, the first that is not yet redeemed, in the order the quests
  // were started. Redeeming moves on to the next, and the milestone comes after both repeatables.
  for (const Quest& quest : {kSweep, kBake}) {
    quests->CheckActiveQuestsStatus();
    quests->FinishRepeatableActiveQuest(quest, false);
  }
  quests->CheckActiveQuestsStatus();
  EXPECT_EQ(Heard(), "R2R1M4");
}

TEST_F(Quests, NewQuestsKeepThePreservedAndAvoidTheExcluded) {
  quests->StartCustomActiveQuests({kBake});
  Add(kBake, 5);
  // Nine are asked for but three repeatables exist. Quest 1 is both preserved and excluded, and
  // being preserved wins.
  quests->GenerateNewRepeatableQuests(9, {kBake}, {QuestDatabase::GetQuestByName("Quest 1")});
  EXPECT_EQ(quests->GetAllRepeatableActiveQuests().size(), 3);
  EXPECT_TRUE(quests->IsRepeatableActiveQuestRedeemable(kBake));
  EXPECT_TRUE(quests->GetRepeatableActiveQuest(kSweep) && quests->GetRepeatableActiveQuest(kServe));
  // An unknown id must throw before the active list is touched, so the three quests are still
  // there.
  EXPECT_ANY_THROW(quests->StartCustomActiveQuests({Quest(99)}));
  EXPECT_EQ(quests->GetAllRepeatableActiveQuests().size(), 3);
}

// The first world ends with its scope before the second is built, so definitions held by the
// static database must not outlive their world.
TEST(QuestDefinitions, ANewWorldReadsItsOwn) {
  {
    test::Sandbox last(Definitions("Old"));
    ASSERT_TRUE(QuestDatabase::GetQuestByName("Old 1"));
  }
  test::Sandbox next(Definitions("New"));
  EXPECT_FALSE(QuestDatabase::GetQuestByName("Old 1"));
  ASSERT_TRUE(QuestDatabase::GetQuestById(kFamous));
  EXPECT_EQ(QuestDatabase::GetQuestById(kFamous)->title, "New 4");
}

}  // namespace
