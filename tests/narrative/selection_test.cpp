/*
 * Tests how a scene's activities are chosen, and the gates and lookups behind the choice, with
 * small casts written as JSON. SceneOf turns a list of members into the config files of scene 0,
 * StageSandbox loads them, and Select filters that scene and returns ids in the order chosen.
 * Randomness comes from a seeded stream, so tests either repeat over twelve seeds or replay the
 * draws with a second generator. The gate tests change the clock, items and save variables of one
 * game step by step, so their checks depend on the order of the statements.
 */
#include "foundation/save/save_manager.h"
#include "narrative/activities/n_activity_database.h"
#include "narrative/actors/n_actor_activity_data.h"
#include "narrative/authoring/type_registries.h"
#include "narrative/gates/n_activities_appear_dates.h"
#include "narrative/gates/n_activity_exclusions_manager.h"
#include "narrative/selection/selection_state.h"
#include "narrative/stage_sandbox.h"
#include "narrative/tutorial/tutorial_manager.h"

namespace {

using engine::DateTime;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using Stream = NSceneController::RuntimeData;

// Conditions name a save variable by its GUID. The types matter below: coins compare as Int, music
// as Bool, and the date as a point in time.
constexpr char kCoins[] = "ebeb862a-0218-43e8-8ea9-870420c53936";
constexpr char kGems[] = "b1d2ada0-3df1-4658-a1c8-c27f23c3285d";
constexpr char kMusic[] = "9d231052-2da4-4e52-9ab3-4bb7f025c22f";
constexpr char kName[] = "61aeffa8-49c0-47b2-84cb-1b35c0eac918";
constexpr char kDate[] = "2b193a9e-4e8b-48db-afc0-2e3c5e04a768";
// Closes an activity until an appear date is set for it. Being forced or brought along by another
// activity still gets it shown, as ForcedOnce and Companions check.
constexpr char kLocked[] = R"("availabilityMode": "WaitForAppearDateSet")";

struct Member {
  /// Its rules, in which "@2" is the second member.
  std::string rules;
  // When empty the member becomes a Basic activity. Otherwise it is a Character activity, and
  // members with the same character compete for one place.
  std::string character;
};

/// Scene 0, whose activities have the ids 1, 2, 3...
test::SandboxOptions SceneOf(const std::vector<Member>& members, const std::string& sceneRules = "") {
  test::SandboxOptions options;
  std::vector<std::string> paths;
  for (const auto& [rules, character] : members) {
    // Ids follow the position in the list, starting at 1, so "@2" in a rule, the file cast/2 and
    // the id 2 all mean the second member.
    const int id = static_cast<int>(paths.size()) + 1;
    paths.push_back(fmt::format("\"cast/{}\"", id));
    // Each member gets the same blocks of the day, so the hour closes all of them together. The
    // comma after the rules is added here, so a rule must not end with one.
    options.files[fmt::format("config/cast/{}.json", id)] = fmt::format(
        R"({{"$type": "N{}ActivityData", "id": {}, "scene": "Cast", {} "exclusions": {{{}{}
            "timeInterval": {{"intervals": [{{"executionRange": {{"start": 9, "end": 11}}}}]}}}}}})",
        character.empty() ? "Basic" : "Character", id,
        character.empty() ? "" : fmt::format(R"("characters": ["FlowkitCharacters/{}"],)", character),
        engine::Replace(rules, "@", "cast/"), rules.empty() ? "" : ",");
  }
  // The guid is the one StageSandbox gives to the save variable "Cafe", so this scene refers to a
  // variable that is defined.
  options.files["config/Cast.json"] = fmt::format(
      R"({{"$type": "NBasicSceneData", "dataName": "Cast", "runtimeData": {{"guid": "7b0e5d52-3c1a-4f0e-9d55-2f6f0a61c001"}},
          "exclusions": {{{}}}, "activities": [{}]}})",
      sceneRules, engine::Join(paths, ","));
  // StageSandbox adds its own content with try_emplace, which leaves an existing path alone, so
  // this one-scene database wins over the one on disk.
  options.files["config/ActivityDatabase/ActivityDatabase.json"] =
      R"({"$type": "NActivityDatabase", "scenes": ["Cast"]})";
  return options;
}

ActivityIds IdsOf(const ActivityList& activities) {
  ActivityIds ids;
  for (const auto activity : activities) ids.push_back(activity->Id());
  return ids;
}

// Works on scene 0 with the stream as it stands. A test that depends on the draws must call
// RegenerateSeed just before.
ActivityIds Select(const ActivityIds& forced = {}) {
  return IdsOf(NActivitiesFilter(NActivityDatabase::GetSceneById(0), forced, true).AutomaticFilter(false));
}

const NNarrativeActivityExclusions& RulesOf(int id) {
  return NActivityDatabase::GetActivityById(id)->ExclusionDependencies();
}

struct Case {
  std::string name;
  std::vector<Member> members;
  // May repeat an id or name one that does not exist: {1, 2, 1, 77} shows 1 and 2 once each and
  // passes over 77.
  ActivityIds forced;
  ActivityIds shown;
  // How many numbers the selection takes from the stream. Chance needs 4: one for each of the two
  // members with alwaysShow off, even at probability 100, then one for each of the two places in
  // the order. Excluded needs 2 though one activity is shown, because the excluded one still takes
  // part in the ordering draws.
  int draws;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const Case& selection, std::ostream* out) { *out << selection.name; }

class Selection : public testing::TestWithParam<Case> {};

TEST_P(Selection, GivesTheSameCompanyWhateverTheSeed) {
  const Case& given = GetParam();
  test::StageSandbox game(SceneOf(given.members));
  for (int seed = 0; seed < 12; ++seed) {
    Stream::RegenerateSeed();
    const ActivityIds shown = Select(given.forced);
    // Compared without order, since the order changes with the seed. The assertion ends the test
    // at the first wrong company, before the draws are compared.
    ASSERT_THAT(shown, UnorderedElementsAreArray(given.shown));
    EXPECT_EQ(Stream::Stream().LastStep(), given.draws);
  }
}

// Ids in the expected lists are positions in the member list. In Options, 2 falls because its
// required 3 is locked; 1 stays because one of its options, 4, is there; 5 goes because both 2 and
// 3 are missing. BrokenChain drops 1 through 2, which lacks the locked 3, while the two members of
// Circle satisfy each other and both stay.
INSTANTIATE_TEST_SUITE_P(
    Narrative, Selection,
    testing::ValuesIn(std::vector<Case>{
        {"Chance",
         {{R"("alwaysShow": false)"}, {R"("alwaysShow": false, "showProbability": 100)"}, {}},
         {},
         {2, 3},
         4},
        {"ForcedOnce", {{}, {kLocked}, {}}, {1, 2, 1, 77}, {1, 2, 3}, 2},
        {"ForcedBeatsRivals",
         {{"", "Miso"}, {"", "Miso"}, {R"("overwrittenActivities": ["@4"])", "Miso"}, {kLocked}},
         {2},
         {2},
         3},
        {"DatePriority",
         {{"", "Miso"}, {R"("prioritizeWhenDateModifierIsInRange": true)", "Miso"}, {"", "Biscuit"}},
         {},
         {2, 3},
         2},
        {"Companions", {{R"("overwrittenActivities": ["@2", "@3"])"}, {kLocked}, {}}, {}, {1, 2, 3}, 2},
        {"BrokenChain",
         {{R"("requiredActivities": ["@2"])"}, {R"("requiredActivities": ["@3"])"}, {kLocked}, {}},
         {},
         {4},
         3},
        {"Circle", {{R"("requiredActivities": ["@2"])"}, {R"("requiredActivities": ["@1"])"}}, {}, {1, 2}, 2},
        {"Options",
         {{R"("optionalRequiredActivities": ["@2", "@4"])"},
          {R"("requiredActivities": ["@3"])"},
          {kLocked},
          {},
          {R"("optionalRequiredActivities": ["@2", "@3"])"}},
         {},
         {1, 4},
         4},
        {"Excluded", {{R"("excludedActivities": ["@2"])"}, {}}, {}, {1}, 2},
        {"ForcedIsNotExcluded", {{R"("excludedActivities": ["@2"])"}, {}}, {2}, {2}, 2},
    }));

TEST(ActivitySelection, DrawsInTheSavedOrder) {
  test::StageSandbox game(
      SceneOf({{R"("alwaysShow": false, "showProbability": 40)"}, {"", "Miso"}, {"", "Miso"}, {}}));
  for (int seed = 0; seed < 12; ++seed) {
    Stream::RegenerateSeed();
    // A separate generator with the same seed foretells the draws without using up the stream. It
    // must make the same calls in the same order as the filter: chance, then character, then
    // places.
    Glimmerbark::SubtractiveGenerator dice(Stream::GenerationSeed());
    // A probability of 40 passes when the draw is above 1 - 0.4 = 0.6, so 0.7 shows activity 1 and
    // 0.5 does not.
    ActivityIds left = dice.NextDouble() > 0.6 ? ActivityIds{1} : ActivityIds{};
    // One draw settles which of the two Miso activities stays, 2 or 3. Activity 4 has no rival and
    // needs none.
    Append(left, {2 + dice.Next(2), 4});
    ActivityIds expected;
    while (!left.empty()) {
      // Each place is drawn from those still left: with {1, 2, 4} a draw of 2 puts 4 first, and
      // the next draw is between 1 and 2.
      expected.push_back(left[dice.Next(static_cast<int>(left.size()))]);
      std::erase(left, expected.back());
    }
    EXPECT_EQ(Select(), expected);
    EXPECT_EQ(Stream::State::GetFilterResult(FilterType::CharacterGroupType)->removed.size(), 1U);
  }
}

TEST(ActivitySelection, ATutorialCutsInOnlyBesideForcedActivities) {
  test::StageSandbox game(
      SceneOf({{R"("tutorialMembers": [{"tutorialKey": "FirstFurniDialogue", "executionType": "Triggered",
      "activities": ["@3"]}])"},
               {},
               {kLocked}}));
  EXPECT_THAT(Select({2}), ElementsAre(2, 1));
  TutorialManager::Trigger(TutorialKeys::FirstFurniDialogue);
  // Once triggered, the tutorial of activity 1 brings in the locked 3 and pushes out the forced 2.
  // The next line forces nothing, and the same trigger then changes nothing.
  EXPECT_THAT(Select({2}), ElementsAre(1, 3));
  EXPECT_THAT(Select(), UnorderedElementsAreArray({1, 2}));
}

TEST(ActivitySelection, AMissingVipIsToppedUpOrReported) {
  test::StageSandbox game(
      SceneOf({{R"("excludedActivities": ["@2"])"}, {"", "Miso"}},
              R"("vipCharacters": ["FlowkitCharacters/Miso", "FlowkitCharacters/Biscuit"])"));
  // Activity 1 excludes 2, but 2 is the only one with the VIP Miso, so it is put back at the end.
  // Biscuit has no activity to fall back on, hence the error.
  EXPECT_THAT(Select(), ElementsAre(1, 2));
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("There's no backup activity with Biscuit as character"));
}

TEST(ActivityGates, EachGateLocksUnlessTheActivityIsForcedOpen) {
  test::StageSandbox game(
      SceneOf({{kLocked},
               {R"("dateModifierMode": "Preset")"},
               {R"("requiredItems": [{"itemData": "story/Scones", "mode": "GreaterThan"}])"},
               {R"("excludedItems": [{"itemData": "story/Scones"}])"},
               {fmt::format(R"("optionalSMVariables": [{{"variableGUID": "{0}", "comparedValue": "1"}},
                                                   {{"variableGUID": "{0}", "comparedValue": "2"}}])",
                            kCoins)}}));
  // Forcing 3 through Select does not get it past the item gate. With no scones, only 4, which is
  // barred by owning them, is let in.
  EXPECT_THAT(Select({3}), ElementsAre(4));
  EXPECT_THAT(game.log.TakeErrors(),
              ElementsAre(HasSubstr("The activity (2)  has Date Modifier Mode set to Preset")));

  // Unlike the ids given to Select, this forcing is stored in the preferences and opens activity 2
  // despite its faulty date mode.
  NActivityExclusionsManager::AddForcedActivity(NActivityDatabase::GetActivityById(2));
  EXPECT_EQ(game.Pref("NActivityExclusionsStoredData"), R"({"exclusions":[{"activityID":2}]})");
  EXPECT_THAT(IdsOf(NActivityExclusionsManager::ReadStoredData()), ElementsAre(2));
  // The window starts and ends now, so it holds for the next Select and has passed once the clock
  // moves. Two scones then open 3 and close 4, and two coins meet the second of the alternatives
  // of 5.
  RulesOf(1).SetAppearDateRange({DateTime::Now(), DateTime::Now()});
  engine::Assets::Load<InventoryItemData>("story/Scones")->SetAmount(2);
  game.Set("Currencies/Coins", "2");
  EXPECT_THAT(Select(), UnorderedElementsAreArray({1, 2, 3, 5}));
  game.Do("clock +7199");
  EXPECT_THAT(Select(), UnorderedElementsAreArray({2, 3, 5}));
  // This makes 7200 seconds in all: one second earlier the blocks still held, and now only the
  // forced 2 is left.
  game.Do("clock +1");
  EXPECT_THAT(Select(), ElementsAre(2)) << "its blocks of the day are over";
}

TEST(ActivityGates, SaveVariablesCompareByTheirType) {
  using enum VariableCompareOperator;
  test::Sandbox game;
  SaveManager::SetPersistentVariable(kDate, DateTime(2027, 3, 5, 14, 30, 0));
  // The first two rows pin the coins at exactly 100. A value that does not parse as the variable's
  // type fails even NotEquals, and Bool has no order. Dates with slashes put the day first, and
  // one without a time means midnight, so 14:30 on 5 March is later than "05/03/2027".
  const std::tuple<const char*, VariableCompareOperator, const char*, bool> cases[] = {
      {kCoins, GreaterThan, "99", true},
      {kCoins, LessThanOrEquals, "100", true},
      {kCoins, NotEquals, "many", false},
      {kMusic, Equals, "true", true},
      {kMusic, GreaterThan, "False", false},
      {kName, Equals, "", true},
      {kName, LessThan, "Zoe", false},
      {kDate, Equals, "05/03/2027 14:30:00", true},
      {kDate, GreaterThan, "05/03/2027", true},
      {kDate, LessThan, "2027-03-06", true},
      {"", NotEquals, "1", false},
  };
  for (const auto& [id, comparison, value, holds] : cases) {
    const NActivitySMVariable condition{
        .variableGUID = id, .compareOperator = comparison, .comparedValue = value};
    EXPECT_EQ(condition.Validate(), holds) << value;
  }
  const auto coinsExceed = [](const char* other) {
    return NActivitySMVariable{kCoins, GreaterThan, NActivitySMVariableComparisonMode::Variable, other}
        .Validate();
  };
  EXPECT_TRUE(coinsExceed(kGems));
  // Both calls must return false for this to pass, so neither is skipped and the two errors arrive
  // in this order.
  EXPECT_FALSE(coinsExceed(kMusic) || coinsExceed(""));
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("Cannot compare Int type with Bool type.",
                                                 "Cannot compare Int type with Null type."));
}

TEST(ActivityGates, BlocksOfTheDayAreKeptAsRuns) {
  test::Sandbox game;
  NTimeInterval day;
  for (const int block : {9, 7, 6, 8, 20, 10}) day.SetBlockState(block, true);
  // Taking 9 out of the run 6-10 splits it into 6-8 and 10; with 20 that makes three intervals.
  day.SetBlockState(9, false);
  EXPECT_THAT(day.GetAllBlocks(), ElementsAre(6, 7, 8, 10, 20));
  ASSERT_EQ(day.intervals.size(), 3U);
  EXPECT_EQ(day.intervals[0].ToString(), "Sunrrise, Day: 2 (6-8)");
}

TEST(ActivityGates, CommandsKeepAppearWindowsInTheSave) {
  test::StageSandbox game(SceneOf({{R"("prioritizeWhenAppearDateChange": true)"}, {}}));
  game.Set("Currencies/Coins", "1");
  SaveManager::Serialize();
  const std::string untouched = SaveManager::MakeBackup();
  // The commands run in order: the first reads "day" before the last overwrites it. NeverAgain
  // moves the start to the largest date, and the reset removes the entry of 2 and passes over 9,
  // which does not exist.
  const auto story = game.Tell(R"(
      {"$type": "SetActivityEndAppearDate", "activityId": 1, "mode": "Custom", "sourceVariable": "day"},
      {"$type": "SetActivityStartAppearDate", "activityId": 1, "mode": "NeverAgain"},
      {"$type": "SetActivityEndAppearDate", "activityId": 2}, {"$type": "ResetAppearDate", "activityId": [2, 9]},
      {"$type": "GetActivityStartAppearDate", "activityId": 1, "sourceVariable": "day"})",
                               R"("DateTimeVariable": {"key": "day", "value": "2027-01-02"})");
  EXPECT_EQ(game.Saved("Activities/ActivitiesAppearDates"),
            R"({"members":[{"activityId":1,"dateRange":"start: 9999-12-31 23:59:59.9999999, )"
            R"(end: 2027-01-02 00:00:00.0000000","recentlySet":true}]})");
  EXPECT_EQ(story->GetVariable<Flowkit::DateTimeVariable>("day")->Value(), DateTime::MaxValue());
  EXPECT_EQ(game.Pref("DialogAlert-1"), "1");
  EXPECT_THAT(NActivityDatabase::GetSceneById(0)->runtimeData.PriorityActivities(), ElementsAre(1));
  // Activity 1 has priority but its window starts at the end of time, so priority does not open
  // the gate.
  EXPECT_THAT(Select(), ElementsAre(2));

  ASSERT_TRUE(SaveManager::RestoreBackup(untouched));
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("Restore"));
  EXPECT_FALSE(NActivitiesAppearDates::IsDateSet(1));
  // The JSON is cut short on purpose: loading it must leave no windows instead of failing.
  game.Set("Activities/ActivitiesAppearDates", R"({"members": [)");
  SaveManager::OnDeserializeSave().Invoke();
  EXPECT_THAT(NActivitiesAppearDates::AppearDates(), IsEmpty());
}

TEST(ActivityDatabase, LooksUpByIdNameAndClass) {
  test::StageSandbox game;
  const auto cafe = NActivityDatabase::GetSceneByName("Cafe");
  EXPECT_EQ(NActivityDatabase::GetActivityByName("Picnic")->FullDataName(), "(2002) Picnic");
  // Puts 2002 into the cafe and empties its own scene, so a search through all scenes would still
  // find it. In these tests the thousands of an id match its scene.
  cafe->activities.push_back(NActivityDatabase::GetActivityById(2002));
  NActivityDatabase::GetSceneById(2)->activities.clear();
  EXPECT_FALSE(NActivityDatabase::GetActivityById(2002)) << "only scene 2 is searched";
  EXPECT_EQ(cafe->FindActivitiesOfSystemType<NActorActivityData>().size(), 1U) << "not the background";
  EXPECT_EQ(cafe->ActivitiesFolderFullPath(),
            "Assets/Resources/Prefabs/ActivityScenes/Scene (001)/Activities");

  NActivityUtility::Initialize();
  NSceneUtility::Initialize();
  EXPECT_EQ(NActivityUtility::requiredInfos.size(), 4U);
  EXPECT_EQ(NActivityUtility::GetActivityTypeFromSystemType(engine::TypeOf<NBackgroundActivityData>())->ID(),
            4);
  EXPECT_EQ(NSceneUtility::GetSystemTypesFromSceneTypes({NSceneType::Basic})[0]->name, "NBasicSceneData");
}

TEST(ActivityDatabase, NamesAreNumberedAndMatchedLiterally) {
  test::LogCapture log;
  EXPECT_EQ(NActivityDatabase::ValidateName("Chat", {"Chat", "Chat (3)"}), "Chat (4)");
  // The number follows the last match in the list, not the highest: "Chat" comes last here, so the
  // result is 1 although 3 is taken.
  EXPECT_EQ(NActivityDatabase::ValidateName("Chat", {"Chat (3)", "Chat"}), "Chat (1)");
  EXPECT_EQ(NActivityDatabase::ValidateName("C.at", {"Chat (3)"}), "C.at");
  // An unclosed bracket would break a regular expression built from the raw name, just as the dot
  // above would match any letter.
  EXPECT_EQ(NActivityDatabase::ValidateName("Chat (", {"Chat ( (2)"}), "Chat ( (3)");
  // An id needs digits, then an underscore, at the start; other names give -1 without an error.
  // The last one has that shape but is too large for a 32-bit int, so it gives 0 and logs the one
  // error.
  const std::pair<const char*, int> scenes[] = {
      {"12_Kitchen", 12}, {"Kitchen_12", -1}, {"12Kitchen", -1}, {"12", -1}, {"99999999999_", 0}};
  for (const auto& [name, id] : scenes) EXPECT_EQ(NSceneData::GetIdFromSceneName(name), id) << name;
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot parse the id of this scene, check naming."));
}

}  // namespace
