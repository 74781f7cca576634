/*
 * Redraws the whole card from the mission manager and the player's Stars whenever either reports a
 * change. Nothing is kept between calls, so the order in which the events arrive does not matter.
 * A current mission has to exist by the time the card starts.
 */
#include "meta/object_store/mission_card.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "meta/missions/mision_manager.h"
#include "shell/currency/currency_manager.h"
#include "shell/localization/labels/localized_text.h"

using VantorFramework::CurrencyManager;

void MissionCard::Describe(engine::Type<MissionCard>& type) {
  type.Field("title", &MissionCard::title)
      .Field("finishedKey", &MissionCard::finishedKey)
      .Field("progressText", &MissionCard::progressText)
      .Field("fill", &MissionCard::fill)
      .Field("badge", &MissionCard::badge);
}

void MissionCard::OnStart() {
  MisionManager::OnMissionUpdated.Add(this, &MissionCard::Refresh);
  MisionManager::OnMissionProgress.Add(this, &MissionCard::Refresh);
  CurrencyManager::Instance()->GetCurrencyData()->OnCurrentCurrencyUpdated.Add(this, &MissionCard::Refresh);
  // The events tell only of later changes, so the first state has to be drawn here.
  Refresh();
}

void MissionCard::Refresh() {
  const MisionManager& missions = *MisionManager::Instance;
  const MissionsData& mission = *missions.CurrentMission();
  title->SetKey(missions.CheckIfAllSubMissionsAreCompleted() ? finishedKey : mission.title);
  progressText->text = missions.SavedData().ProgressText();
  fill->fillAmount = missions.SavedData().ProgressShare();

  const int stars = CurrencyManager::Instance()->GetCurrencyData()->CurrentStars();
  // With 2 Stars, an open goal priced 2 lights the badge; one priced 3 does not, nor does a goal
  // already reached, whatever its price.
  badge->SetActive(std::ranges::any_of(
      mission.subMissions, [stars](auto goal) { return !goal->IsGoalReached() && goal->price <= stars; }));
}
