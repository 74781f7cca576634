#include "backend/server.h"
#include "engine/host/application.h"
#include "online/firebase/firebase_manager.h"
#include "qa/cheats/vezirivezurev_cheats.h"
#include "qa/server/server_replies.h"
#include "support/loopback_server.h"
#include "support/qa_rig.h"

namespace {

using namespace testing;
using Hub = CheatsManager;
using test::QaRig;

const std::string kBase = "/api/v2/cheats/game";

// Builds the settings that point the game at the given server. The version holds a space and an
// ampersand on purpose: both must survive the query, as the download test checks.
std::string SettingsFor(const test::LoopbackServer& server) {
  return R"({"servers.qa": ")" + server.Url("") + R"(", "app.version": "1.0 a&b"})";
}

/// The name of the event that ended the last transfer.
struct Outcome : engine::Object {
  Outcome() {
    const auto note = [this](auto& event, const char* name) {
      event.Add(this, [this, name] { last += name; });
    };
    note(Hub::OnUploadSetSuccess, "uploaded");
    note(Hub::OnUploadSetFail, "not uploaded");
    note(Hub::OnUpdateSetSuccess, "updated");
    note(Hub::OnUpdateSetFail, "not updated");
    note(Hub::OnDownloadSetSuccess, "downloaded");
    note(Hub::OnDownloadSetFail, "not downloaded");
  }

  // Empties the record as it returns it, so that each transfer is judged on its own.
  std::string Take() { return std::exchange(last, ""); }

  std::string last;
};

TEST(QaServer, ADeviceEnrolsAndVerifiesAtTheStandIn) {
  const backend::Server server;
  QaRig game(server.GameSettings());
  // Without messaging, the missing token raises no question and registration goes straight
  // through.
  Glim::Firebase()->usesMessaging = false;
  VezirivezurevCheats::SubscribeUser("two words");
  // One digit too few, one too many, and a letter in the last place: each of the three keys is
  // refused with an error.
  for (const char* key : {"12345", "1234567", "12345a"}) VezirivezurevCheats::VerifyUser(key);
  EXPECT_THAT(game.log.TakeErrors(),
              ElementsAre("ñEnrolDevKit - Invalid email address: two words@puddlewhisk.example",
                          "VerifyUser - Invalid key: 12345", _, _));

  // Runs a cheat by its code and returns what is on screen four frames later, which leaves time
  // for the request and its reply.
  const auto run = [&](const char* code, const char* parameter) {
    VezirivezurevCheats::RunCheat(code, parameter);
    game.RunFrames(4);
    return game.Look().texts;
  };
  EXPECT_THAT(run("ñenroldevkit", ""), Contains("Missing parameters: %%1%% in the cheat ñenroldevkit"));
  EXPECT_THAT(run("ñenroldevkit", "Miso"), Contains("SubscribeMe: Registered. Your key is 500001"));
  EXPECT_EQ(game.Pref("dUIToServer"), "1");
  // The server gave out 500001, so a well-formed key that is one higher reaches the check and
  // fails there.
  EXPECT_THAT(run("ñverify", "500002"), Contains("VerifyMeError: Not subscribed (Wrong key)"));
  EXPECT_THAT(run("ñverify", "500001"), Contains("Verified"));
}

TEST(QaServer, RegistrationAsksAboutAMissingTokenAndNeverLogsOne) {
  test::LoopbackServer server;
  server.Answer(kBase + "/devices", {200, R"({"success": 2})"});
  QaRig game(SettingsFor(server));
  Glim::Firebase()->usesMessaging = true;
  FirebaseManager::tokenCM->clear();
  Hub::SubscribeMe("a@b.example", false);
  game.RunFrames(2);
  // With an empty token nothing may be sent until the player chooses Continue.
  EXPECT_THAT(server.Requests(), IsEmpty());
  game.TapButton("Continue");
  game.RunFrames(2);
  EXPECT_EQ(game.Pref("dUIToServer"), "1");

  *FirebaseManager::tokenCM = "a-token-of-some-length";
  // Now that there is a token, the request goes out without a question and carries it, while the
  // log must not contain even its beginning.
  Hub::SubscribeMe("a@b.example", false);
  game.RunFrames(2);
  EXPECT_THAT(server.Requests().back().fields, Contains(Pair("tokenCM", *FirebaseManager::tokenCM)));
  EXPECT_THAT(game.log.TakeInfos(), Each(Not(HasSubstr("a-token"))));
}

TEST(QaServer, EveryUploadEndsInOneEvent) {
  test::LoopbackServer server;
  QaRig game(SettingsFor(server));
  Outcome outcome;
  const auto record = game.Snap();
  // Success 2 means a new record and 1 an update. Without a success field, the message decides
  // that it was an update that failed. An empty body and one that is not JSON count as failed
  // uploads.
  const std::pair<const char*, const char*> cases[] = {{R"({"success": 2, "insertId": 5})", "uploaded"},
                                                       {R"({"success": 0})", "not uploaded"},
                                                       {R"({"success": 1, "message": "Updated"})", "updated"},
                                                       {R"({"message": "Update refused"})", "not updated"},
                                                       {"", "not uploaded"},
                                                       {"<html>", "not uploaded"}};
  for (const auto& [reply, expected] : cases) {
    server.Answer(kBase + "/snapshots", {200, reply});
    ASSERT_TRUE(Hub::UploadSnapshot(record.get()));
    game.RunFrames(2);
    EXPECT_EQ(outcome.Take(), expected) << reply;
  }
  EXPECT_THAT(game.log.TakeErrors(), SizeIs(1));
  // A record that already has a server id is not sent again; the call itself returns false.
  record->idServer = 5;
  EXPECT_FALSE(Hub::UploadSnapshot(record.get()));
}

TEST(QaServer, ADownloadIsCheckedBeforeItIsStored) {
  test::LoopbackServer server;
  QaRig game(SettingsFor(server));
  Outcome outcome;
  // Serves one reply for snapshot 7, asks for it as "007" and returns the event it led to. The
  // leading zeros must vanish, or the request would miss the prepared address. Doubled braces are
  // literal ones in the format text.
  const auto download = [&](int success, const char* time, const char* json) {
    server.Answer(
        kBase + "/snapshots/7",
        {200, fmt::format(
                  R"({{"success": {}, "bundle": {{"idSnapshot": 7, "creationTime": "{}", "json": "{}"}}}})",
                  success, time, json)});
    Hub::DownloadSnapshot("007");
    game.RunFrames(2);
    return outcome.Take();
  };
  game.SetCoins(9);
  EXPECT_FALSE(Hub::DownloadSnapshot("7/../8"));
  EXPECT_EQ(download(2, "2026-01-02", "[]"), "not downloaded");
  // The creation time becomes part of the file name, so a text that is a path and no date must be
  // refused.
  EXPECT_EQ(download(1, "../../settings", "[]"), "not downloaded");
  // The save has to be an array of objects: an empty text, null, an object and an array holding a
  // number all fail.
  for (const char* json : {"", "null", "{}", "[1]"})
    EXPECT_EQ(download(1, "2026-01-02", json), "not downloaded") << json;
  EXPECT_THAT(game.log.TakeErrors(), SizeIs(5));
  EXPECT_THAT(Hub::GetAllSnapShots(), IsEmpty());

  // The month comes first in this form: 01/02/2026 is the second of January, as the file name
  // below confirms.
  EXPECT_EQ(download(1, "01/02/2026 03:04:05", "[]"), "downloaded");
  EXPECT_THAT(server.Requests().back().fields, Contains(Pair("version", "1.0 a&b")));
  EXPECT_EQ((*Hub::SHDB)->ExistServerSnapshot(7)->Filename(), "Snapshot_2026-01-02T03-04-05.0000000");
  // Downloading stores the snapshot without applying it, so the 9 coins remain. Once it is
  // applied, its empty list of values brings Coins back to the initial 100.
  EXPECT_EQ(game.Coins(), 9);
  game.TapButton("Apply snapshot");
  game.AwaitRestore();
  EXPECT_EQ(game.Coins(), 100);
  EXPECT_FALSE(game.Pref("SnapShotDateTime"));
}

TEST(QaServer, AMacroComesBackAsItWasSent) {
  const backend::Server server;
  QaRig game(server.GameSettings());
  const std::string text = "Tap 1,2\nWait 100% & more";
  int id = 0;
  std::vector<std::string> received;
  const auto hub = Glim::GetCheatsManager();
  Hub::UploadMacro("first", "", text, engine::DateTime::Now(), {hub, [&](int given) { id = given; }});
  game.RunFrames(2);
  // The second id was never given out. Its callback must not run, so exactly one macro is
  // received, with its line break, percent sign and ampersand intact.
  for (const int asked : {id, id + 1})
    Hub::DownloadMacro(asked, {hub, [&](const Hub::Macro& macro) { received.push_back(macro.macro); }});
  game.RunFrames(3);
  EXPECT_THAT(received, ElementsAre(text));
}

}  // namespace
