/*
 * Follows saved values to and from the preferences: the delayed write, repair of damaged text,
 * backups, migration of an older format, and the saves at a pause and at the quit. The store loads
 * its text on first use, so tests put text into the preferences before they touch a variable. A
 * later change to that text has to be loaded explicitly.
 */
#include <gmock/gmock.h>

#include "engine/preferences/preferences.h"
#include "foundation/locator/glim.h"
#include "foundation/locator/glim_manager.h"
#include "foundation/save/save_controller.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/test_definitions.h"

namespace {

using namespace Glimmerbark::VeziRivezurev;
using engine::Preferences;
using test::SaveId;
using testing::ElementsAre;
using testing::HasSubstr;

// The fallback of -1 differs from the defined default of 7, so a missing definition would not pass
// for an unset value.
int Cups() { return SaveManager::GetPersistentVariable("Shop:Cups", -1); }
void SetCups(int cups) { SaveManager::SetPersistentVariable("Shop:Cups", cups); }
std::string Stored() { return Preferences::GetString("CollectionN"); }
// The exact text of a save that holds this one value; tests compare it byte for byte, so the order
// of the keys matters.
std::string SaveOf(int cups) {
  return fmt::format(R"([{{"value":"{}","IdVariable":"{}"}}])", cups, SaveId(1));
}

TEST(SavePersistence, WritesThreeSecondsAfterTheLastChange) {
  test::Sandbox game(test::WithTestDefinitions());
  SetCups(9);
  game.RunSeconds(2);
  // The second change restarts the wait. After 2.9 more seconds, 4.9 after the first change, there
  // is still nothing saved.
  SetCups(10);
  game.RunSeconds(2.9);
  EXPECT_EQ(SaveManager::MakeBackup(), "[]");
  game.RunSeconds(0.1);
  EXPECT_EQ(Stored(), SaveOf(10));
  EXPECT_FALSE(SaveController::dirty);
}

TEST(SavePersistence, KeepsOrphansAndNullsAndWritesThemCanonically) {
  test::Sandbox game(test::WithTestDefinitions());
  // The first record belongs to no definition, and its id lacks dashes and is in capitals; the
  // second has a null value. Key names differ in case as well, and "x" is unknown.
  Preferences::SetString("CollectionN",
                         R"([{"idVariable": "ABCDEF00000000000000000000000009", "Value": "é\n", "x": 1},
      {"value": null, "IdVariable": "abcdef00-0000-0000-0000-000000000001"}])");
  // A null value reads as the default.
  EXPECT_EQ(Cups(), 7);
  SaveManager::Serialize();
  // Both records survive with ids and keys in their standard form; the unknown key is dropped.
  EXPECT_EQ(Stored(),
            fmt::format(R"([{{"value":"é\n","IdVariable":"{}"}},{{"value":null,"IdVariable":"{}"}}])",
                        SaveId(9), SaveId(1)));
}

TEST(SavePersistence, SalvagesADamagedSaveAndSetsItsTextAside) {
  test::Sandbox game(test::WithTestDefinitions());
  // The first record has no id, while the second is whole and must still be read.
  const std::string damaged = R"([{"value": "1"},)" + SaveOf(10).substr(1);
  Preferences::SetString("CollectionN", damaged);
  EXPECT_EQ(Cups(), 10);
  EXPECT_EQ(Stored(), SaveOf(10));

  Preferences::SetString("CollectionN", "[{");
  // The store is already loaded by now, so the new text has to be read on request.
  SaveManager::Deserialize();
  EXPECT_EQ(Cups(), 7);
  // The text set aside earlier is not overwritten; the next one goes under a numbered key.
  EXPECT_EQ(Preferences::GetString("UnreadableCollectionN"), damaged);
  EXPECT_EQ(Preferences::GetString("UnreadableCollectionN2"), "[{");
  EXPECT_EQ(game.log.TakeErrors().size(), 2U);
}

TEST(SavePersistence, WhateverIsSalvagedFromAMangledSaveReadsBackWhole) {
  const std::string whole =
      PrintUserValues({{SaveId(1), "10"}, {SaveId(2), std::nullopt}, {SaveId(3), "\"é\""}});
  for (std::size_t at = 0; at < whole.size(); ++at) {
    // A save cut off at any length, even to nothing, must be reported as damaged.
    EXPECT_TRUE(ParseUserValues(whole.substr(0, at)).damaged);
    // Puts each character that has a meaning in JSON, and a byte that is not valid UTF-8, at every
    // position. Whatever is then read must print to text that reads back without damage.
    for (const char byte : std::string_view("\"\\[]{},:1n\xff")) {
      std::string mangled = whole;
      mangled[at] = byte;
      EXPECT_FALSE(ParseUserValues(PrintUserValues(ParseUserValues(mangled).values)).damaged) << mangled;
    }
  }
}

TEST(SavePersistence, RestoresOnlyAWholeBackup) {
  test::Sandbox game(test::WithTestDefinitions());
  static std::vector<std::string> heard;
  SaveManager::OnSaveRestoreBackUp().Add([] { heard.push_back("restored"); });
  SaveManager::OnDeserializeSave().Add([] { heard.push_back(fmt::format("loaded {}", Cups())); });
  SetCups(3);
  // The last text is well-formed JSON, but its id cannot be read. A restore is all or nothing, so
  // the current value stays and no event is raised.
  for (const char* bad : {"", "null", "{}", "[1]", R"([{"value": "1", "IdVariable": "?"}])"}) {
    EXPECT_FALSE(SaveManager::RestoreBackup(bad)) << bad;
  }
  EXPECT_EQ(Cups(), 3);
  EXPECT_EQ(Stored(), "[]");
  game.log.TakeErrors();

  EXPECT_TRUE(SaveManager::RestoreBackup(SaveOf(20)));
  // The load event comes first, and its listener already sees the restored value.
  EXPECT_THAT(heard, ElementsAre("loaded 20", "restored"));
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("Restore"));
  // The restored values reach the preferences through the same three-second delay as an ordinary
  // change.
  game.RunSeconds(3);
  EXPECT_EQ(Stored(), SaveOf(20));
}

TEST(SavePersistence, MigratesAnOldSaveOnce) {
  test::Sandbox game;
  // Keys and values are parallel lists: "Coins" is the second key, so it takes the second value,
  // 250. The case of the field names varies. Fish and Hats have no place in the current
  // definitions and are reported.
  const std::string old = R"({"database": {"m_keys": ["Currencies", "Hats"], "M_values": [
      {"Collection": {"m_keys": ["Fish", "Coins"], "m_values": [{"defaultData": "1"}, {"DefaultData": "250"}]}},
      {"Collection": {"m_keys": ["Red"], "m_values": [{"Type": 3, "defaultData": "True"}]}}]}})";
  Preferences::SetString("Collection", old);
  EXPECT_EQ(SaveManager::GetPersistentVariable("Currencies:Coins", 0), 250);
  EXPECT_THAT(Stored(), HasSubstr(R"("value":"250")"));
  EXPECT_FALSE(SaveManager::CheckCollection());
  // The old text is kept in full after the migration, so it can be put back.
  EXPECT_EQ(SaveManager::OldSaveBackup(), old);
  EXPECT_THAT(game.log.TakeInfos(),
              testing::IsSupersetOf({HasSubstr("The Variable \"Currencies:Fish\" don't"),
                                     HasSubstr("The Collection \"Hats:Red\" don't")}));
  SaveManager::RestoreOldSave();
  EXPECT_EQ(SaveManager::OldSavePlayerPref(), old);

  // One key but no values: the lists do not match, so the old save is refused and the value
  // already migrated stays.
  SaveManager::SetOldSavePlayerPref(R"({"DataBase": {"m_keys": ["Currencies"], "m_values": []}})");
  SaveManager::Deserialize();
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("The old save cannot be read")));
  EXPECT_EQ(SaveManager::GetPersistentVariable("Currencies:Coins", 0), 250);
}

TEST(SavePersistence, ReportsFaultyDefinitions) {
  test::Sandbox game({.files = {{"config/SaveManager/CollectionsNew.json", R"({
      "$type": "VeziRivezurev.SaveController", "Collections": [{"name": "Shop"}, {"name": "Shop"}]})"}}});
  // Two collections share a name, which would make their paths ambiguous. Loading throws and the
  // store stays uninitialised.
  EXPECT_THROW(SaveManager::Initialize(), engine::ContentError);
  EXPECT_FALSE(SaveManager::Initialized());
}

// Writes at the latest moments a component can, so a save made before these callbacks would miss
// the values.
struct LastWords : engine::Component {
  void OnAppPause(bool) override { SetCups(1); }
  void OnDestroy() override { SetCups(Cups() + 10); }
};

TEST(Glim, SavesWhatLaterComponentsWriteAtAPauseAndAtTheQuit) {
  const test::TemporaryFolder data;
  auto options = test::WithTestDefinitions();
  options.dataFolder = data.Path();
  test::InOwnProcess([&] {
    test::Sandbox game(options);
    game.Spawn<LastWords>(R"({"Glim": {}, "children": [{"LastWords": {}}]})");
    game.GetEngine().SetPaused(true);
    EXPECT_EQ(Stored(), SaveOf(1));
    SetCups(2);
    // Losing focus saves too, without waiting for the delay. The value stays 2, so the pause
    // callback, which would write 1, has not run again.
    game.GetEngine().SetFocused(false);
    EXPECT_EQ(Stored(), SaveOf(2));
    game.GetEngine().Quit();
  });
  test::Sandbox game(options);
  // The quit destroys the component, which adds 10 to the 2; the sum is found in a new world that
  // shares nothing but the data folder.
  EXPECT_EQ(Cups(), 12);
}

struct CountingTool : Glimmerbark::RivirevarerManager::GlimToolManager {
  void Init() override { ++inits; }
  int inits = 0;
};

TEST(Glim, StartsWithoutItsOptionalManagers) {
  // With nothing spawned yet, asking for a manager gives an empty result rather than an error.
  test::Sandbox game;
  EXPECT_FALSE(Glim::TimeManager());
  game.Spawn(R"({"NTimeManager": {}, "Glim": {"timeManager": "#"}})");
  game.RunFrames();
  EXPECT_TRUE(Glim::TimeManager());
  EXPECT_FALSE(Glim::Ads() || Glim::PopUp());
  EXPECT_THAT(game.log.TakeWarnings(), ElementsAre(HasSubstr("<color=red>")));
  EXPECT_THAT(game.log.TakeInfos(), testing::Contains(testing::StartsWith("Puddlewhisk 1.")));
}

TEST(Glim, TheRegistryInitialisesEveryToolManager) {
  test::Sandbox game;
  const auto tool = game.Spawn<CountingTool>(R"({"GlimManager": {}, "children": [{"CountingTool": {}}]})");
  // The tool sits on a child object and must still be found, and initialised exactly once.
  EXPECT_EQ(tool->inits, 1);
  EXPECT_EQ(Glimmerbark::RivirevarerManager::GlimManager::GetManager<CountingTool>(), tool);
}

}  // namespace
