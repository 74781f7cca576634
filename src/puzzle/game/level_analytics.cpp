/*
 * Writes an event to the log in magenta and hands it to the analytics adapter, with the current
 * level's id as a parameter for level events and with none for tutorial events.
 */
#include "puzzle/game/level_analytics.h"

#include "engine/core/log.h"
#include "meta/chapters/chapters_manager.h"
#include "online/analytics/gk_analytics_adapter.h"
#include "shell/framework/string_extentions.h"

void SendLevelEventAlways(std::string_view name, std::string_view logPrefix) {
  // Read once, so the log and the event carry the same id.
  const std::string levelId = ChaptersManager::Instance->CurrentLevelId();
  engine::Log(VantorFramework::StringExtentions::SetColor(std::string(logPrefix) + levelId, "magenta"));
  GkAnalyticsAdapter::SendEvent(std::string(name), {{"level_id", levelId}});
}

void SendTutorialEvent(const std::string& eventId) {
  engine::Log(VantorFramework::StringExtentions::SetColor("Send Tutorial event: " + eventId, "magenta"));
  GkAnalyticsAdapter::SendEvent(eventId);
}
