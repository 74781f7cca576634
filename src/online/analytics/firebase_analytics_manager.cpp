/*
 * Starts the analytics service for a world and hands the funnel's queues over to it.
 * `InitializeAnalytics` configures the service, sets the flag that makes `EventFunnel` send
 * directly, watches the tutorial variable, and only then sends the opening event and the queued
 * items. `SendMotorAnalitics` is a separate path: it reaches the engine's analytics with a check
 * of the player's age, but with neither the flag nor a queue.
 */
#include "online/analytics/firebase_analytics_manager.h"

#include "engine/core/log.h"
#include "engine/host/clock.h"
#include "engine/host/host.h"
#include "foundation/save/save_manager.h"
#include "online/firebase/firebase_manager.h"
#include "services/analytics/analytics.h"
#include "services/analytics/engine_analytics.h"
#include "shell/localization/language_detect.h"

namespace {

using engine::DateTime;
using services::Analytics;

/// The zone's offset without daylight saving, which falls in January or in July but never in both.
engine::TimeSpan BaseUtcOffset() {
  const engine::Clock& clock = engine::Host::Current().GetClock();
  const int year = clock.UtcNow().Year();
  // The smaller offset is the one without the summer hour in either hemisphere: +1 in January and
  // +2 in July give +1, while +11 and +10 give +10.
  return std::min(clock.UtcOffset(DateTime(year, 1, 1)), clock.UtcOffset(DateTime(year, 7, 1)));
}

void Configure(Analytics& analytics) {
  analytics.SetCollectionEnabled(true);
  analytics.SetUserProperty(Analytics::kPropertySignUpMethod, "Google");
  // The id is read once here, so `UserID` has to be set before analytics start for the service to
  // receive it by this call.
  analytics.SetUserId(*EventFunnel::UserID);
  analytics.SetUserProperty("userTimeZone", BaseUtcOffset().ToString());
  analytics.SetUserProperty("Language", Lexiwell::LanguageDetect::GetISODevice());
  analytics.SetSessionTimeout(engine::TimeSpan::FromMinutes(30));
}

void SendToEngine(const services::AnalyticsEvent& event) {
  if (CloudUtils::IsUserAdult()) services::Get<services::EngineAnalytics>().CustomEvent(event);
}

}  // namespace

void FirebaseAnalyticsManager::InitializeAnalytics(const engine::Guid& finishedTuto) {
  // For a minor the flag stays false, so a later call can still start analytics if the answer has
  // changed.
  if (CCPA::isMinor() || *EventFunnel::analyticsInitialized) return;
  Configure(services::Get<Analytics>());
  *EventFunnel::analyticsInitialized = true;
  engine::Log("Firebase Analitics Initialized");
  VariableBase* finished = SaveManager::GetPersistentVariableBase(finishedTuto);
  // A tutorial that is already finished gets no handler, so it isn't reported again in later
  // sessions.
  if (finished && !finished->GetValue<bool>()) finished->ChangeVariableEvent.Add(&FirebaseManager::FTUE);
  // The flag is already true, so this goes straight to the service instead of joining the queue.
  EventFunnel::SendEvents("OnOpenApp");
  SendPendingEvents();
  SendPendingUserProperties();
}

void FirebaseAnalyticsManager::SendMotorAnalitics(const std::string& name, const EventData& data) {
  SendToEngine({name, ToParameters(data)});
}

void FirebaseAnalyticsManager::SendMotorAnalitics(const std::string& name, float x, float y, float z) {
  SendToEngine({name, {{"x", x}, {"y", y}, {"z", z}}});
}

void FirebaseAnalyticsManager::SendPendingEvents() {
  for (const auto& event : *EventFunnel::FIFOEvents) services::Get<Analytics>().LogEvent(event);
}

void FirebaseAnalyticsManager::SendPendingUserProperties() {
  // The exchange leaves the queue empty before the first property is sent, so each held property
  // goes out once.
  for (const auto& [property, value] : std::exchange(*EventFunnel::FIFOProperties, {})) {
    services::Get<Analytics>().SetUserProperty(property, value);
  }
}
