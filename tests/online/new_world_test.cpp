/*
 * Checks that static state changed in one world is back at its first value in the next. Each row
 * holds a name, an action that leaves something behind in a sandbox, and a check that it is gone;
 * one shared helper runs them all. New static state in the online code can be covered by adding a
 * row.
 */
#include <gmock/gmock.h>

#include "online/attribution/attribution_manager.h"
#include "online/attribution/skan_value_updater.h"
#include "online/cloud/google/play_games_manager.h"
#include "online/firebase/firebase_manager.h"
#include "online/privacy/consent_controller.h"
#include "support/analytics.h"
#include "support/leftover.h"

namespace {

using test::Leftover;

class ANewOnlineWorld : public testing::TestWithParam<Leftover> {};

TEST_P(ANewOnlineWorld, FindsItAsItWasFirst) { test::ExpectTheNextWorldFindsItAsItWasFirst(GetParam()); }

// Each row becomes a test of its own, named through LeftoverName. The price row expects a huge
// number because an unset minimum starts high, not at 0.
INSTANTIATE_TEST_SUITE_P(
    Online, ANewOnlineWorld,
    testing::Values(Leftover{"AttributionStarted",
                             [](test::Sandbox& game) {
                               const auto attribution =
                                   game.Spawn<AttributionManager>(R"({"AttributionManager": {}})");
                               attribution->StartRoutine(attribution->FirstConnect(true, nullptr));
                               // Gives the routine time to set the started flag; without it the
                               // check would pass with nothing to clear.
                               game.RunSeconds(2);
                             },
                             [] { return !*AttributionManager::started; }},
                    Leftover{"LowestPrice", [](test::Sandbox&) { SKANValueUpdater::SetMinPrice(0.99F); },
                             [] { return SKANValueUpdater::GetMinPrice() > 1e8F; }},
                    Leftover{"ConsentTesting", [](test::Sandbox&) { ConsentController::SetDebugMode(true); },
                             [] { return !*ConsentController::DEBUG; }},
                    Leftover{"SignInError",
                             [](test::Sandbox& game) {
                               // The error handler is reached through the manager, so Firebase is
                               // started before the error is raised.
                               test::StartAnalytics(game);
                               FirebaseManager::Instance()->GetErrorHandler().FirebaseErrorMSG(AuthError{19},
                                                                                               "as given");
                             },
                             [] { return FirebaseErrorHandler::errorMessage->empty(); }},
                    Leftover{"PlayGames", [](test::Sandbox&) { PlayGamesManager::InitPlayGames(); },
                             [] { return !*PlayGamesManager::IsInitialized; }}),
    test::LeftoverName);

}  // namespace
