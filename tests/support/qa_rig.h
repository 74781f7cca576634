/*
 * Boots a sandbox into a small scene of managers, redeems an empty set of cheats, and lets a test
 * take a snapshot, change the save and restore it. A restore is confirmed through the log.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/preferences/preferences.h"
#include "foundation/locator/glim.h"
#include "qa/cheats/cheats_manager.h"
#include "support/sandbox.h"

namespace test {

/// A tester's device whose first scene holds only the locator, with the hub and the popups.
class QaRig : public Sandbox {
 public:
  explicit QaRig(const std::string& settings = "{}")
      : Sandbox({.files = {{"scenes/Boot.json", kScene}}, .scene = "Boot", .settings = settings}) {
    RunFrames(2);
    CheatsManager::RedeemJSONCheats("{}", "ñvaultkeyzx");
  }

  void SetCoins(int coins) { Set("Currencies/Coins", std::to_string(coins)); }
  // Throws when no coins have been saved yet, so set them first.
  int Coins() { return std::stoi(Saved("Currencies/Coins").value()); }

  // The clock moves on before each snapshot, so that two in a row differ in time.
  SnapShotDB::Record Snap() {
    Do("clock +1");
    return CheatsManager::MakeSnapshot(SnapShot::TypeSH::demand);
  }

  void Restore(const SnapShotDB::Record& record) {
    EXPECT_TRUE(Glim::GetCheatsManager()->RestoreSnapshot(record->Filename()));
    AwaitRestore();
  }

  // A restore logs exactly one error, "Restore". Taking it here also keeps the log's destructor
  // from failing the test over it.
  void AwaitRestore() {
    RunFrames(4);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Restore"));
  }

 private:
  static constexpr const char* kScene = R"({"objects": [
    {"template": "parts/event_system"},
    { "name": "Glim", "HttpRequestCore": {},
      "Glim": {"cheatsManager": "#Cheats", "popUpManager": "#Popups", "firebaseManager": "#Firebase"},
      "children": [{"template": "managers/firebase"}, {"template": "managers/cheats"}, {"template": "managers/popups"}] }]})";
};

}  // namespace test
