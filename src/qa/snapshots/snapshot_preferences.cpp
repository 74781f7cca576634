/*
 * Keeps the snapshot settings, the branch and sequence counters and the state of a visit to the
 * past in the engine's preferences. `EnterPast` writes the four values of a visit and `LeavePast`
 * deletes them; in between, a filled `PresentFile` tells `SnapshotHub` that the present has been
 * kept.
 */
#include "qa/snapshots/snapshot_preferences.h"

#include "engine/preferences/preferences.h"
#include "foundation/clock/ostrel_time.h"
#include "qa/snapshots/snap_shot.h"

namespace {

using engine::Preferences;

// The stored settings are found by these exact spellings; a changed key would lose the value saved
// under the old one.
constexpr std::string_view kMaximumKey = "MasSnapShots";
constexpr std::string_view kPeriodKey = "timeToSnapshot";
constexpr std::string_view kCurrentBranchKey = "currBranchId";
constexpr std::string_view kLastBranchKey = "branchId";
constexpr std::string_view kSequenceKey = "lastSnapshotID";
constexpr std::string_view kPresentKey = "SnapShotOriginal";
constexpr std::string_view kRestoredKey = "SnapShotRestores";
constexpr std::string_view kGameTimeKey = "SnapShotDateTime";
constexpr std::string_view kRealTimeKey = "SnapShotRealTime";

// Reading has a side effect: a missing key is stored as 0, so it exists from then on.
int ReadOrStartAtZero(std::string_view key) {
  if (!Preferences::HasKey(key)) Preferences::SetInt(key, 0);
  return Preferences::GetInt(key);
}

}  // namespace

int SnapshotPreferences::MaxSnapShots() { return Preferences::GetInt(kMaximumKey, MaxDefault); }
void SnapshotPreferences::SetMaxSnapShots(int count) { Preferences::SetInt(kMaximumKey, count); }
int SnapshotPreferences::TimeToSnapshot() { return Preferences::GetInt(kPeriodKey, timeToSnapshotDefault); }
void SnapshotPreferences::SetTimeToSnapshot(int seconds) { Preferences::SetInt(kPeriodKey, seconds); }
int SnapshotPreferences::currentBranchId() { return ReadOrStartAtZero(kCurrentBranchKey); }
void SnapshotPreferences::SetCurrentBranchId(int id) { Preferences::SetInt(kCurrentBranchKey, id); }
// The highest branch number given out, which `SnapshotHub` raises by one for a new branch. The
// current branch may be a lower one.
int SnapshotPreferences::lastBranchId() { return ReadOrStartAtZero(kLastBranchKey); }
void SnapshotPreferences::SetLastBranchId(int id) { Preferences::SetInt(kLastBranchKey, id); }
// Holds the number for the next snapshot: at 5, `AddSnapshot` uses 5 in the name and stores 6.
int SnapshotPreferences::lastSnapshotID() { return Preferences::GetInt(kSequenceKey); }
void SnapshotPreferences::SetLastSnapshotID(int id) { Preferences::SetInt(kSequenceKey, id); }

std::string SnapshotPreferences::PresentFile() { return Preferences::GetString(kPresentKey); }
std::string SnapshotPreferences::RestoredFile() { return Preferences::GetString(kRestoredKey); }

// A further restore during a visit passes the same `presentFile` again, so just the restored file
// and the two times change.
void SnapshotPreferences::EnterPast(const SnapShot& restored, const std::string& presentFile) {
  Preferences::SetString(kGameTimeKey, SnapShot::DateText(restored.Timestamp()));
  Preferences::SetString(kPresentKey, presentFile);
  Preferences::SetString(kRestoredKey, restored.Filename());
  Preferences::SetString(kRealTimeKey, SnapShot::DateText(OstrelTime::Now()));
}

void SnapshotPreferences::LeavePast() {
  // Has to cover every key that `EnterPast` writes. If the present's key stayed, the next restore
  // would take it for a running visit and not keep the new present.
  for (const auto key : {kGameTimeKey, kPresentKey, kRestoredKey, kRealTimeKey}) Preferences::DeleteKey(key);
}
