/*
 * Exercises FirebaseManager from the start of its services through its token, database listener,
 * tutorial reports and debug log. Local services stand behind it, and a test changes their status
 * or settings before StartAnalytics when the start itself should meet them. Much of the manager's
 * state is static, so one test also checks that a new world begins without it. Waits are spelled
 * out in seconds because the token request and the database listener both work over time.
 */
#include <gmock/gmock.h>

#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "online/firebase/firebase_manager.h"
#include "services/firebase/local/local_firebase_app.h"
#include "services/firebase/local/local_messaging.h"
#include "services/firebase/local/local_remote_config.h"
#include "support/analytics.h"

namespace {

using namespace testing;
using services::Get;

TEST(Firebase, StartsEachServiceAndOpensTheAppOnlyOnce) {
  test::Sandbox game;
  FirebaseManager::SendEvents("Early");
  test::StartAnalytics(game);
  EXPECT_TRUE(FirebaseManager::MessagingInitialized() && FirebaseManager::DatabaseInitialized() &&
              FirebaseManager::RemoteConfigInitialized());
  EXPECT_THAT(Get<services::LocalRemoteConfig>().Defaults(), SizeIs(4));
  EXPECT_THAT(Get<services::LocalMessaging>().Topics(), ElementsAre("TestTopic"));

  // The second manager in the same world finds the app already opened, so it sends neither another
  // OnOpenApp nor the early event again.
  engine::DestroyImmediate(FirebaseManager::Instance()->GetObject());
  game.Spawn(R"({"template": "managers/firebase"})");
  game.RunFrames(3);
  EXPECT_THAT(game.Events(), IsEmpty());
}

TEST(Firebase, WithoutItsDependenciesNothingStarts) {
  test::Sandbox game;
  // Has to be set before StartAnalytics, since the start is what asks for the dependencies.
  Get<services::LocalFirebaseApp>().status = services::DependencyStatus::UnavailableDisabled;
  test::StartAnalytics(game);
  FirebaseManager::SendEvents("Held");
  EXPECT_THAT(game.log.TakeErrors(),
              ElementsAre("Could not resolve all Firebase dependencies: UnavailableDisabled"));
  // The event stays held back, because a failed start never counts as the app's opening.
  EXPECT_THAT(game.Events(), IsEmpty());
  EXPECT_FALSE(FirebaseManager::MessagingInitialized());
}

// The next world has started nothing, knows no token and no tutorial step, and starts each service again.
TEST(Firebase, ANewWorldStartsEachServiceAgain) {
  {
    test::Sandbox last;
    test::StartAnalytics(last);
    // A second is enough for the token to arrive, and the assertion below needs it: with an empty
    // token the later check would prove nothing.
    last.RunSeconds(1);
    *FirebaseManager::lastFinishedTutorialStep = 4;
    ASSERT_TRUE(FirebaseManager::MessagingInitialized() && FirebaseManager::DatabaseInitialized() &&
                FirebaseManager::RemoteConfigInitialized() && !FirebaseManager::tokenCM->empty());
  }
  test::Sandbox next;
  // These checks come before StartAnalytics, which would start the services again and hide
  // anything left over.
  EXPECT_FALSE(FirebaseManager::MessagingInitialized());
  EXPECT_FALSE(FirebaseManager::DatabaseInitialized());
  EXPECT_FALSE(FirebaseManager::RemoteConfigInitialized());
  EXPECT_EQ(*FirebaseManager::tokenCM, "");
  EXPECT_EQ(*FirebaseManager::lastFinishedTutorialStep, std::nullopt);

  test::StartAnalytics(next);
  EXPECT_THAT(Get<services::LocalRemoteConfig>().Defaults(), SizeIs(4));
  // Returning reports tutorial progress if a step is known, so a 4 left from the last world would
  // add an FTUE event here.
  next.Do("pause");
  next.Do("resume");
  EXPECT_THAT(test::EventNames(next), ElementsAre("OnFocusApp"));
}

TEST(Firebase, ATokenThatArrivesIsNotAskedForAndNeverLogged) {
  test::Sandbox game;
  test::StartAnalytics(game);
  // Six seconds go past the five after which a missing token is requested. No "token generated"
  // line may appear, since the token came by itself, and the log shows it only masked.
  game.RunSeconds(6);
  ASSERT_FALSE(FirebaseManager::tokenCM->empty());
  EXPECT_THAT(game.log.TakeInfos(), AllOf(Contains(StartsWith("Received Registration Token: ****")),
                                          Each(Not(HasSubstr("token generated"))),
                                          Each(Not(HasSubstr(*FirebaseManager::tokenCM)))));
}

TEST(Firebase, AMissingTokenIsAskedForAfterFiveSecondsAndAFailureKeepsIt) {
  test::Sandbox game;
  auto& messaging = Get<services::LocalMessaging>();
  // Keeps the token from arriving by itself, which leaves the manager's own delayed request as its
  // only source.
  messaging.tokenRegistrationOnInit = false;
  test::StartAnalytics(game);
  // 4.9 and then 0.2 seconds bracket the five-second delay: nothing has been asked for at 4.9, and
  // the token is there at 5.1.
  game.RunSeconds(4.9);
  EXPECT_EQ(*FirebaseManager::tokenCM, "");
  game.RunSeconds(0.2);
  const std::string token = *FirebaseManager::tokenCM;
  ASSERT_NE(token, "");
  EXPECT_THAT(game.log.TakeInfos(), Each(Not(HasSubstr(token))));

  // From here on requests fail. The token already held must survive the failed refresh; that
  // failure becomes a warning, while the failed unsubscribe is written to the manager's own log
  // text.
  messaging.outcome = {services::TaskStatus::Faulted, {"no signal"}};
  FirebaseManager::Instance()->GetCMToken(true);
  FirebaseManager::UnsubscribeNotification("TestTopic");
  game.RunFrames();
  EXPECT_EQ(*FirebaseManager::tokenCM, token);
  EXPECT_THAT(game.log.TakeWarnings(), ElementsAre("TokenAsync encountered an error: no signal"));
  EXPECT_THAT(FirebaseManager::Instance()->LogText(),
              EndsWith("UnsubscribeAsync encounted an error.\nno signal\n"));
}

/// Puts the record under this device in the database, and waits until the listener may have heard of it.
void StoreDeviceRecord(test::Sandbox& game, std::string_view record) {
  const auto& device = engine::Application::GetDevice().identifier;
  // Doubled braces are literal ones to fmt, so a record of 7 gives {"Users": {"<device>": 7}}.
  services::WriteServiceFile("database.json", fmt::format(R"({{"Users": {{"{}": {}}}}})", device, record));
  game.RunSeconds(1.1);
}

TEST(Firebase, OnlyACompleteDeviceRecordIsMirroredAndEachValueOnce) {
  test::Sandbox game;
  test::StartAnalytics(game);
  const auto store = [&](std::string_view record) { StoreDeviceRecord(game, record); };
  // In turn these lack sections, are no object, are null, have a null Firebase section, or hold a
  // value there that is not text. The last shows that one bad value rejects the whole record,
  // since its valid cohort is not stored either.
  for (const char* record :
       {R"({"Firebase": {"cohort": "a"}})", "7", "null",
        R"({"IronSource": {}, "Glimmerbark": {}, "Firebase": null})",
        R"({"IronSource": {}, "Glimmerbark": {}, "Firebase": {"cohort": "a", "b": []}})"}) {
    store(record);
    EXPECT_EQ(game.Pref("cohort"), std::nullopt) << record;
  }
  store("{broken");
  // The broken file lies there for about three seconds in all, yet its error is logged once and
  // not at every look.
  game.RunSeconds(2);
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("database.json")));

  store(R"({"IronSource": {}, "Glimmerbark": null, "Firebase": {"cohort": "b"}})");
  // Another section changes but the cohort does not, so the listener hears of a new record and
  // still reports the property a single time.
  store(R"({"IronSource": {"changed": "yes"}, "Glimmerbark": {}, "Firebase": {"cohort": "b"}})");
  EXPECT_EQ(game.Pref("cohort"), "b");
  EXPECT_THAT(test::ServiceFileLines("analytics.jsonl"), Contains(HasSubstr(R"({"cohort":"b"})")).Times(1));
}

TEST(Firebase, TheDeviceRecordIsNotMirroredWhileThePlayerIsOptedOut) {
  test::Sandbox game;
  test::StartAnalytics(game);
  const auto storeCohort = [&](std::string_view cohort) {
    StoreDeviceRecord(
        game, fmt::format(R"({{"IronSource": {{}}, "Glimmerbark": {{}}, "Firebase": {{"cohort": "{}"}}}})",
                          cohort));
  };
  // The settings' two opt-outs, and the age gate's slider.
  for (const auto& [key, value] : {std::pair{"GDPROut", 1}, {"CCPAOut", 1}, {"PlayerAge", 12}}) {
    // Set while the listener is already running, so the choice has to be read when a record
    // arrives and not just at the start.
    engine::Preferences::SetInt(key, value);
    storeCohort(fmt::format("while {}", key));
    // Compared by inequality because, from the second round on, the preference still holds the
    // "after" value of the round before.
    EXPECT_NE(game.Pref("cohort"), fmt::format("while {}", key));
    engine::Preferences::DeleteKey(key);
    storeCohort(fmt::format("after {}", key));
    EXPECT_EQ(game.Pref("cohort"), fmt::format("after {}", key));
  }
  EXPECT_THAT(test::ServiceFileLines("analytics.jsonl"), Each(Not(HasSubstr("while"))));
  EXPECT_THAT(test::ServiceFileLines("analytics.jsonl"), Contains(HasSubstr("after PlayerAge")));
}

TEST(Firebase, TheTutorialsProgressIsReportedUntilItIsFinished) {
  test::Sandbox game;
  test::StartAnalytics(game);
  // Leaving and returning makes the manager report; the result holds the events since they were
  // last taken.
  const auto leaveAndReturn = [&] {
    game.Do("pause");
    game.Do("resume");
    return game.Events();
  };
  const auto ftue = [](const char* complete, const char* step) {
    return FieldsAre("FTUE", IsSupersetOf({Pair("complete", complete), Pair("stepTutorial", step)}));
  };
  const auto focus = FieldsAre("OnFocusApp", _);
  EXPECT_THAT(leaveAndReturn(), ElementsAre(focus));
  *FirebaseManager::lastFinishedTutorialStep = 4;
  EXPECT_THAT(leaveAndReturn(), ElementsAre(ftue("false", "4"), focus));

  FirebaseManager::lastFinishedTutorialStep->reset();
  // Saving the finished flag sends the report by itself, without a pause. The step is "0" because
  // none is recorded at that moment.
  game.Set("Tutorial/hasFinishedTutorial", "True");
  EXPECT_THAT(game.Events(), ElementsAre(ftue("true", "0")));
  *FirebaseManager::lastFinishedTutorialStep = 5;
  // Step 5 is recorded, but the finished tutorial is no longer reported and only the focus event
  // remains.
  EXPECT_THAT(leaveAndReturn(), ElementsAre(focus));

  game.Do("clock +100");
  FirebaseManager::Instance()->AppStartEvent();
  EXPECT_NEAR(std::stod(game.Events().at(0).params.at("time_since_last_session")), 100, 1);
}

TEST(Firebase, TheDebugLogDropsWholeOldLines) {
  test::Sandbox game;
  const auto manager = FirebaseManager::Instance();
  EXPECT_EQ(manager->Name(), "Controller");
  // With their line breaks, "old" takes 4 characters and the filler the limit minus 4, which fills
  // the log exactly. Adding "n" needs 2 more, so the whole first line goes and the filler stays
  // uncut.
  const std::string filler(FirebaseManager::kMaxLogSize - 5, 'x');
  for (const std::string& line : {std::string("old"), filler, std::string("n")}) manager->DebugLog(line);
  EXPECT_EQ(manager->LogText(), filler + "\nn\n");
}

}  // namespace
