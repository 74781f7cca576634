/*
 * Keeps one random block under the activities' key and rebuilds it at each check. When the block
 * comes out with a new seed, the runtime data of the scenes in the database is reset.
 */
#include "narrative/scenes/activity_stream.h"

#include "narrative/activities/n_activity_database.h"
#include "narrative/scenes/n_scene_data.h"

using Glimmerbark::GlimRandom;

void NSceneController::RuntimeData::Initialize() {
  *initialized_ = true;
  CheckForSeedRegeneration(false);
}

GlimRandom::Block& NSceneController::RuntimeData::Stream() {
  if (!GlimRandom::GetBlock(ActivitiesRandomBlockKey)) CheckForSeedRegeneration(false);
  return *GlimRandom::GetBlock(ActivitiesRandomBlockKey);
}

void NSceneController::RuntimeData::CheckForSeedRegeneration(bool forceReload) {
  // A forced check has a zero period; otherwise a seed of 14:20:30 gets 39 minutes and 30 seconds.
  const auto period = [forceReload](engine::DateTime last) {
    return forceReload ? engine::TimeSpan() : RestOfHour(last);
  };
  GlimRandom::SetBlock(
      std::make_shared<GlimRandom::Block>(ActivitiesRandomBlockKey, period, *seedChangedInLastLoad_));
  if (!*seedChangedInLastLoad_) return;
  for (const auto scene : NActivityDatabase::Scenes()) scene->runtimeData.ResetData(forceReload);
}
