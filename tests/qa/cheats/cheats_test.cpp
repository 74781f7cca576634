/*
 * Tests the cheat system from its method registry up to the hub that redeems whole bundles. Most
 * tests run with a small class of probe cheats, which write their arguments to a shared list
 * instead of changing the game. The registry tests call these through JSON records, as a bundle
 * would. The hub tests spawn the manager in a sandbox, hand it bundles directly or as push files,
 * and then compare saved coins, stored counts, logs and files on disk.
 */
#include <gmock/gmock.h>

#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "foundation/locator/glim.h"
#include "qa/cheats/cheat_method_invoker.h"
#include "qa/cheats/cheat_system_utility.h"
#include "qa/cheats/cheats_manager.h"
#include "qa/snapshots/snap_shot_db.h"
#include "support/analytics.h"
#include "support/qa_rig.h"

namespace {

using namespace testing;
using engine::Preferences;
namespace fs = std::filesystem;

// Global because the probes are static functions with no fixture to write to. It outlives a test,
// so the fixture clears it before each one.
std::vector<std::string> calls;

struct ProbeCheats : CheatDefinition {
  // The GUIDs here are what the JSON records refer to. `Give` is marked as internal, and only its
  // `amount` has a default value. `Many` takes a list, which keeps it out of the listing, though
  // it can still be invoked.
  static void Declare(CheatDeclaration<ProbeCheats>& cheats) {
    cheats.Class({"C1A55", "Probes"})
        .Method("Give", &Give, {"A1", "Gives", true}, {{"amount", 100}, {"what"}})
        .Method("Rest", &Rest, {"B2", "The other types"}, {{"flag"}, {"share"}, {"exact"}, {"date"}})
        .Method("Many", &Many, {"C3", "Takes a list"}, {{"items"}});
  }

  static void Give(int amount, const std::string& what) {
    calls.push_back(fmt::format("{} {}", amount, what));
  }
  static void Rest(bool flag, float share, double exact, engine::DateTime date) {
    calls.push_back(fmt::format("{} {} {} {}", flag, share, exact, date.Day()));
  }
  static void Many(const std::vector<int>& items) { calls.push_back(fmt::format("{} items", items.size())); }
};

/// Lists the probes for one test, which sees only its own calls of them, and takes them out again after it.
class WithProbes : public Test {
 protected:
  WithProbes() {
    calls.clear();
    CheatSystemUtility::Register<ProbeCheats>();
  }
  ~WithProbes() override { CheatSystemUtility::Unregister<ProbeCheats>(); }
};
using CheatMethods = WithProbes;
using CheatHub = WithProbes;

std::vector<CheatMethodInfo> ListedProbes() {
  auto methods = CheatMethodInvoker::GetAllCheatMethods();
  // Other cheat classes are registered as well, so the counts in the tests hold only for the
  // probes.
  std::erase_if(methods, [](const CheatMethodInfo& method) { return method.ClassName() != "ProbeCheats"; });
  return methods;
}

// `parameters` is the inside of a JSON array, and an empty string means no arguments. The class
// GUID is in lower case although it was declared in upper case, so every call through here also
// relies on the lookup ignoring case.
void Invoke(std::string_view method, std::string_view parameters) {
  CheatMethodInvoker::Invoke(engine::FromJson<CheatMethodInvokeInfo>(fmt::format(
      R"({{"classGUID": "c1a55", "methodGUID": "{}", "parameters": [{}]}})", method, parameters)));
}

void StartHub(test::Sandbox& game) {
  game.Spawn(R"({"template": "managers/glim"})");
  game.RunFrames(3);
}

// A bundle that changes the coins and calls two methods. The first belongs to an unknown class and
// must be passed over without stopping the second, which leaves "7 fish" in `calls`. The amount
// goes in as text, so a test can also pass a fraction or a placeholder.
std::string AddCoins(std::string_view amount) {
  return fmt::format(
      R"({{"Variables": [{{"idVariable": "ebeb862a-0218-43e8-8ea9-870420c53936", "value": "{}", "operation": 2}}],
           "Methods": [{{"classGUID": "other game's", "methodGUID": "A1"}},
                       {{"classGUID": "C1A55", "methodGUID": "A1", "parameters": [
                         {{"type": "System.Int32", "value": "7"}}, {{"type": "System.String", "value": "fish"}}]}}]}})",
      amount);
}

TEST_F(CheatMethods, ThoseThatCanBeTypedAreListedAndRunFromTheirRecords) {
  test::Sandbox game;
  const auto methods = ListedProbes();
  ASSERT_THAT(methods, SizeIs(2));
  EXPECT_EQ(engine::ToJson(methods[0]),
            R"({"classGUID":"C1A55","className":"ProbeCheats","classDescription":"Probes","methodGUID":"A1",)"
            R"("methodName":"Give","methodDescription":"Gives","isInternal":true,"parameters":[)"
            R"({"internalType":"System.Int32","type":"Int32","name":"amount","hasDefaultValue":true,)"
            R"("defaultValue":"100"},{"internalType":"System.String","type":"String","name":"what",)"
            R"("hasDefaultValue":false,"defaultValue":""}]})");

  // The arguments go to JSON and back before the call. The integer 3 is given for a double and the
  // date arrives whole, as its day, 9, shows.
  const auto request =
      CheatMethodInvoker::GetInvokeInfo(methods[1], {true, 0.5F, 3, engine::DateTime(2027, 1, 9)});
  CheatMethodInvoker::Invoke(engine::FromJson<CheatMethodInvokeInfo>(engine::ToJson(request)));
  EXPECT_THAT(calls, ElementsAre("true 0.5 3 9"));
  // A lower-case GUID finds its method too, while an unknown one throws on construction.
  EXPECT_EQ(CheatMethodInfo("c1a55", "b2", false).MethodName(), "Rest");
  EXPECT_THAT([] { CheatMethodInfo("C1A55", "Z", false); },
              ThrowsMessage<engine::EmptyRefError>(
                  "There's no Cheat Method in the class ProbeCheats with the GUID Z"));
}

TEST_F(CheatMethods, AnUnreadableArgumentIsTheDefaultButAMisfitIsAnError) {
  test::Sandbox game;
  // "12a" becomes 0, the default of the type and not the declared 100. The text keeps its leading
  // space, hence the two spaces in "0  fish".
  Invoke("a1", R"({"type": "System.Int32", "value": "12a"}, {"type": "System.String", "value": " fish"})");
  // The list can't be read from "1,2", so `Many` still runs, with no items. This is the second of
  // the two errors expected below.
  Invoke("C3", R"({"type": "List", "value": "1,2"})");
  // An unknown method GUID does nothing and logs no error.
  Invoke("unknown", "");
  EXPECT_THAT(game.log.TakeErrors(), AllOf(SizeIs(2), Each("The value cannot be parsed.")));
  // Too few arguments, or one of the wrong type, throw before the method is called, so `calls`
  // stays at two entries.
  EXPECT_THROW(Invoke("A1", ""), std::invalid_argument);
  EXPECT_THROW(Invoke("A1", R"({"type": "System.String"}, {"type": "System.String"})"),
               std::invalid_argument);
  EXPECT_THAT(calls, ElementsAre("0  fish", "0 items"));
}

TEST_F(CheatMethods, AClassTakenOutIsNeitherListedNorFoundUntilItIsRegisteredAgain) {
  test::Sandbox game;
  CheatSystemUtility::Unregister<ProbeCheats>();
  EXPECT_THAT(ListedProbes(), IsEmpty());
  EXPECT_EQ(CheatSystemUtility::GetClassByGuid("C1A55"), nullptr);
  // Another class must still be found, so taking out the probes touches nothing but them.
  EXPECT_NE(CheatSystemUtility::GetClassByGuid("F95DD097-01B6-49FE-9173-C8303DAE263C"), nullptr);
  CheatSystemUtility::Register<ProbeCheats>();
  // The second registration must not list the methods twice.
  CheatSystemUtility::Register<ProbeCheats>();
  EXPECT_THAT(ListedProbes(), SizeIs(2));
}

// The next world, on another data folder, has redeemed nothing, keeps no snapshots and takes them on time;
// until its own hub starts, a pushed bundle is left alone.
TEST_F(CheatHub, ANewWorldKnowsOnlyWhatItsOwnDataFolderSays) {
  {
    // This world ends with the block, before the next one starts. The manager's state is static
    // and could outlive it, so each value set or checked here is checked again in the new world.
    test::QaRig last;
    *CheatsManager::disableSnapShotsTimer = true;
    ASSERT_TRUE(*CheatsManager::SHDB);
    ASSERT_EQ(CheatsManager::GetCheatUses("ñvaultkeyzx"), 1);
  }
  test::Sandbox next;
  test::StartAnalytics(next);
  const auto coins = next.Saved("Currencies/Coins");
  services::WriteServiceFile(
      "push/1.json",
      fmt::format(R"({{"data": {}}})",
                  engine::ToJson(std::map<std::string, std::string>{{"cheats", AddCoins("5")}})));
  // Long enough for a push to be picked up if a hub were running; the coins must not move.
  next.RunSeconds(3);
  EXPECT_EQ(next.Saved("Currencies/Coins"), coins);

  StartHub(next);
  EXPECT_EQ(CheatsManager::GetCheatUses("ñvaultkeyzx"), 0);
  EXPECT_FALSE(*CheatsManager::SHDB);
  EXPECT_FALSE(*CheatsManager::disableSnapShotsTimer);
}

TEST_F(CheatHub, ABundleIsAppliedAndCountedUnlessItIsUnfilledOrMalformed) {
  test::Sandbox game;
  StartHub(game);
  CheatsManager::RedeemJSONCheats(AddCoins("2.9"), "abc");
  // Two digits between the signs don't count as an unfilled placeholder, so this bundle passes and
  // brings the count of "abc" to 2.
  CheatsManager::RedeemJSONCheats(R"({"note": "%%12%%"})", "abc");
  // `%%1%%` stands here twice, with `%2%%` between them, which is not reported. The bundle is
  // refused as a whole: no coins, no call and no count.
  CheatsManager::RedeemJSONCheats(AddCoins("%%1%%%2%%%%1%%"), "Abc");
  // The extra brace makes the text invalid JSON. It throws before anything is applied, so the
  // coins stay at 102 and "7 fish" is heard only once.
  EXPECT_THROW(CheatsManager::RedeemJSONCheats(AddCoins("1") + "}", "abc"), engine::JsonError);
  game.Wait(0.5);
  EXPECT_THAT(game.Look().texts, Contains("Missing parameters: %%1%%,%%1%% in the cheat Abc"));
  EXPECT_EQ(game.Saved("Currencies/Coins"), "102");
  EXPECT_EQ(game.Pref("CEMS"), R"({"abc":2})");
  EXPECT_THAT(calls, ElementsAre("7 fish"));
}

TEST_F(CheatHub, PushMessagesBringBundlesAndABadOneCostsOnlyItself) {
  test::Sandbox game;
  StartHub(game);
  const auto push = [](const char* file, const char* topic, std::map<std::string, std::string> data) {
    services::WriteServiceFile(file,
                               fmt::format(R"({{"topic": "{}", "data": {}}})", topic, engine::ToJson(data)));
  };
  // The bundle can't be read, so its counter "bad" is not stored, but the remaining data of the
  // message is still logged.
  push("push/1.json", "", {{"cheats", "{oops"}, {"cheatCounter", "bad"}, {"later", "still logged"}});
  services::WriteServiceFile("push/2.json", "not JSON");
  push("push/3.json", "TestTopic", {{"cheats", AddCoins("1")}, {"cheatCounter", "gift"}});
  push("push/4.json", "", {{"cheats", AddCoins("10")}});
  push("push/5.json", "TestCheats", {{"cheats", AddCoins("1000")}});
  game.RunSeconds(3);
  EXPECT_THAT(game.log.TakeErrors(), SizeIs(1));
  EXPECT_THAT(game.log.TakeInfos(), Contains("  later: still logged"));
  // The coins go from 100 to 111 through the 1 and the 10; the 1000 under the topic "TestCheats"
  // is ignored. The push without a counter is applied but leaves no count.
  EXPECT_EQ(game.Saved("Currencies/Coins"), "111");
  EXPECT_EQ(game.Pref("CEMS"), R"({"gift":1})");
}

TEST_F(CheatHub, OnlyTheGateCheatKeepsSnapshots) {
  const test::TemporaryFolder data;
  // The snapshot files are written anew for each launch, while the data folder is shared, so a
  // redeemed code carries over to the next launch. The separate process keeps static state from
  // doing the same.
  const auto launch = [&](const char* settings, auto check) {
    data.WriteAll({{"SnapShots/one.txt", "[]"}, {"SHDB.txt", R"({"snapShot": [{"file": "one"}]})"}});
    test::InOwnProcess([&] {
      test::Sandbox game({.settings = settings, .dataFolder = data.Path()});
      StartHub(game);
      // At the start the files survive exactly when the snapshot database is there.
      EXPECT_EQ(fs::exists(data.Path() / "SnapShots/one.txt"), *CheatsManager::SHDB != nullptr);
      check();
      game.Do("pause");
    });
  };
  // Nothing is redeemed yet, so the start wipes the files. Redeeming the code then opens the
  // database at once, without a restart.
  launch("{}", [&] {
    EXPECT_FALSE(fs::exists(data.Path() / "SHDB.txt"));
    CheatsManager::RedeemJSONCheats("{}", "ñvaultkeyzx");
    EXPECT_TRUE(*CheatsManager::SHDB && fs::is_directory(data.Path() / "SnapShotsToAdd"));
  });
  launch("{}", [] {
    ASSERT_TRUE(*CheatsManager::SHDB);
    EXPECT_THAT((*CheatsManager::SHDB)->snapShot, SizeIs(1));
    CheatsManager::Counts counts;
    EXPECT_FALSE(CheatsManager::CheckSubscribeMe(counts));
    Preferences::SetInt("dUIToServer", 1);
    EXPECT_TRUE(CheatsManager::CheckSubscribeMe(counts));
  });
  // With another gate code in the settings, the code redeemed earlier no longer opens the
  // database.
  launch(R"({"qa.gateCode": "changed"})", [] { EXPECT_FALSE(*CheatsManager::SHDB); });
}

TEST_F(CheatHub, DamagedCountsAreSetAsideOnceAndTheSnapshotsStillWiped) {
  const test::TemporaryFolder data;
  test::Sandbox game({.dataFolder = data.Path()});
  StartHub(game);
  // Three kinds of damage: text that isn't JSON, JSON that isn't an object, and an object whose
  // count isn't a number.
  for (const char* counts : {"{oops", "[1, 2]", R"({"abc": "many"})"}) {
    SCOPED_TRACE(counts);
    data.WriteAll({{"SnapShots/one.txt", "[]"}, {"SHDB.txt", "{}"}});
    Preferences::SetString("CEMS", counts);
    // Runs the hub's start again, so that it reads the counts just stored.
    Glim::GetCheatsManager()->Init();
    CheatsManager::Counts stored;
    EXPECT_FALSE(CheatsManager::CheckSubscribeMe(stored));
    EXPECT_FALSE(fs::exists(data.Path() / "SnapShots") || fs::exists(data.Path() / "SHDB.txt"));
    // A single warning for `Init` and the check after it. The damaged text is kept under another
    // key, and counting starts again from 1.
    EXPECT_THAT(game.log.TakeWarnings(), ElementsAre(StartsWith("The cheat counts are damaged")));
    EXPECT_THAT(game.log.TakeErrors(), IsEmpty());
    EXPECT_EQ(game.Pref("UnreadableCEMS"), counts);
    CheatsManager::RedeemJSONCheats("{}", "abc");
    EXPECT_EQ(game.Pref("CEMS"), R"({"abc":1})");
  }
}

TEST_F(CheatHub, TheMenuButtonIsForThisDeviceOnlyAndOpensThePopup) {
  test::Sandbox game(
      {.files = {{"templates/Popups/CheatsPopup.json", R"({"template": "Popups/ModalWithClosePopup"})"}}});
  game.Spawn(R"({"template": "parts/event_system"})");
  Preferences::SetString("QA_MENU", "another device");
  StartHub(game);
  EXPECT_THAT(game.Look().buttons, IsEmpty());
  Preferences::SetString("QA_MENU", engine::Application::GetDevice().identifier);
  // The button depends on the stored device identifier, which is compared again only when the
  // manager is initialised.
  Glim::GetCheatsManager()->Init();
  game.TapButton("QA");
  game.Wait(1);
  EXPECT_THAT(game.Look().popups, SizeIs(1));
  game.TapButton("CloseButton");
  Glim::GetCheatsManager()->HideButtonMenu();
  game.Wait(1);
  EXPECT_THAT(game.Look().buttons, IsEmpty());
}

TEST_F(CheatHub, ParametersAreTheFirstRowsTrimmedFields) {
  std::string clean;
  // The comma inside the quotes doesn't split the field, and the second row is ignored. `clean` is
  // the fields joined again, without their quotes.
  EXPECT_THAT(CheatsManager::CleanParameters(" a ,\"b, c\" \nnext", clean),
              Optional(ElementsAre("a", "b, c")));
  EXPECT_EQ(clean, "a,b, c");
  EXPECT_EQ(CheatsManager::CleanParameters("", clean), std::nullopt);
  // `clean` still held the last result, so an empty input has to clear it.
  EXPECT_EQ(clean, "");
}

}  // namespace
