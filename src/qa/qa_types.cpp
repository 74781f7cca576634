#include "qa/qa_types.h"

#include "monetization/mediation/level_play_ads.h"
#include "qa/cheats/cheats_manager.h"

void RegisterQaTypes() {
  LevelPlayAds::checkSubscribeMe = &CheatsManager::CheckSubscribeMe;
  engine::Register<CheatsManager>();
}
