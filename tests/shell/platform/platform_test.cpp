/*
 * The platform bridges are checked where the real service is absent: a call must still answer, by
 * a default value, a logged error, an empty result or an exception. The saved-game tests play both
 * sides, making the requests and then calling the completion functions by hand, so that the order
 * of the answers can be followed.
 */
#include <gmock/gmock.h>

#include "shell/platform/ios/gk_native_extensions.h"
#include "shell/platform/ios/ios_plugin.h"
#include "shell/platform/native/installed_apps.h"
#include "shell/platform/native/vibrator.h"
#include "support/sandbox.h"

namespace {

using testing::ElementsAre;
using GK = GKNativeExtensions;

TEST(IosBridge, SaysThatItIsNotSupported) {
  test::LogCapture log;
  EXPECT_EQ(iOSPlugin::iCloudGetValue("coins"), "");
  EXPECT_FALSE(iOSPlugin::iCloudSaveIntValue("coins", 1));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("iCloudGetValue(key) not supported on this platform",
                                            "iCloudSaveIntValue(key, value) not supported on this platform"));
}

TEST(IosBridge, ABusyRequestFailsAtOnceAndLeavesTheFirstWaiting) {
  test::LogCapture log;
  std::vector<std::string> answers;
  // The name is captured by value because it is a parameter of this lambda and is gone by the time
  // an answer arrives; the list of answers outlives the requests and is captured by reference.
  const auto note = [&](std::string who) {
    return GK::RecordsCallback::Unowned([&answers, who](const auto& records) {
      answers.push_back(who + ": " + (records ? records->at(0).ToString() : "none"));
    });
  };
  const GK::Record record{"phone", "slot", 1.5};
  GK::GKFetchSavedGames(note("first"));
  // The first request is still waiting, so this one is answered with nothing on the spot. The
  // completion below goes to the first and frees the place for the third.
  GK::GKFetchSavedGames(note("second"));
  GK::fetchSavesWithErrorCompleteCalled(&record, 1, nullptr, 0);
  GK::GKFetchSavedGames(note("third"));
  GK::fetchSavesWithErrorCompleteCalled(nullptr, 0, "offline", 7);
  GK::GKInit(note("conflict"), {});
  GK::GKInit(note("again"), {});
  GK::conflictCallbackCalled(&record, 1);
  EXPECT_THAT(answers,
              ElementsAre("second: none", "first: deviceName: phone, name: slot, modificationDate: 1.5",
                          "third: none", "again: none", testing::StartsWith("conflict: deviceName")));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("GKFetchSavedGames error: offline (code: 7)"));
  std::string message;
  int code = 0;
  // The error outlives the refused GKInit call, so a refusal does not overwrite it.
  GK::GetLastError(message, code);
  EXPECT_EQ(std::pair(message, code), std::pair(std::string("offline"), 7));
}

TEST(NativeDevice, KnowsItsAppsAndRefusesAnImpossibleVibration) {
  test::Sandbox game({.settings = R"({"device": {"installedApps": "com.cats.one, com.cats.two"}})"});
  EXPECT_TRUE(IsAppInstalled("com.cats.two"));
  // The name must match in full: this one is a prefix of both installed names.
  EXPECT_FALSE(IsAppInstalled("com.cats"));

  int felt = 0;
  Vibrator::vibrated.Add(game.Spawn("{}"), [&] { ++felt; });
  Vibrator::PlayPreset(HapticPreset::LightImpact);
  // In turn: nothing at all, a strength of 256, two entries against one, and a negative entry. The
  // count stays at 1, so listeners hear nothing of a refused vibration.
  for (const Vibration& bad :
       {Vibration{}, Vibration{{10}, {256}}, Vibration{{10, 10}, {1}}, Vibration{{-1}, {1}}}) {
    EXPECT_THROW(Vibrator::Vibrate(bad), std::invalid_argument);
  }
  EXPECT_EQ(felt, 1);
}

}  // namespace
