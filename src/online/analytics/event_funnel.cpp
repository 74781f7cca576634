/*
 * Sends events and user properties to the analytics service, or queues them while
 * `analyticsInitialized` is false. `SendEvents` and `SetUserProperty` first check `IsEnabled`, so
 * nothing is queued for a player who isn't an adult. The queues are filled here and read by
 * `FirebaseAnalyticsManager`, which also sets the flag. `EventLogin`, `GroupJoin` and `SendEvent`
 * go through `SendDirectly`, which checks the player but not the flag.
 */
#include "online/analytics/event_funnel.h"

#include "engine/core/log.h"
#include "foundation/save/save_manager.h"
#include "services/analytics/analytics.h"

namespace {

using services::Analytics;

services::AnalyticsParameters CommonParameters() {
  // The store is read first, since it brings the culture that the time is written in.
  const int level = SaveManager::GetPersistentVariable("System", "Level", 0);
  return {{"timeStamp", engine::DateTime::Now().ToString()},
          {"Level", std::to_string(level)},
          {"userID", *EventFunnel::UserID}};
}

void SendDirectly(const services::AnalyticsEvent& event) {
  if (EventFunnel::IsEnabled()) services::Get<Analytics>().LogEvent(event);
}

}  // namespace

void EventFunnel::SendEvents(const std::string& eventName, const services::AnalyticsParameters& parameters) {
  if (!IsEnabled()) return;
  // The common values are read now, so a queued event keeps the time, level and user of the moment
  // it was raised.
  services::AnalyticsEvent event{eventName, CommonParameters()};
  // Appending merges nothing: a caller's own "Level" would follow the common one, not replace it.
  event.parameters.insert(event.parameters.end(), parameters.begin(), parameters.end());
  if (*analyticsInitialized) {
    services::Get<Analytics>().LogEvent(event);
    engine::Log("Analytic: {} Data: {}", eventName, services::ParametersToJson(event.parameters));
  } else {
    FIFOEvents->push_back(std::move(event));
    engine::Log("analyticsInitialized = false");
  }
}

void EventFunnel::SetUserProperty(const std::string& property, const std::string& value) {
  if (!IsEnabled()) return;
  if (*analyticsInitialized) return services::Get<Analytics>().SetUserProperty(property, value);
  FIFOProperties->emplace_back(property, value);
}

void EventFunnel::EventLogin() { SendDirectly({Analytics::kEventLogin}); }

void EventFunnel::GroupJoin(const std::string& groupName) {
  SendDirectly({Analytics::kEventJoinGroup, {{Analytics::kParameterGroupId, groupName}}});
}

void EventFunnel::SendEvent(const std::string& eventName, const std::string& subName, float value) {
  SendDirectly({eventName, {{subName, value}}});
}
