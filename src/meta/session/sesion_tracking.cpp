/*
 * Keeps a saved launch counter. Shortly after the component starts, ReportLaunch raises the
 * counter, sends the analytics event and then tells the listeners of OnInitialized.
 */
#include "meta/session/sesion_tracking.h"

#include "engine/host/application.h"
#include "engine/prelude.h"
#include "engine/scene/sole_instance.h"
#include "foundation/save/persistent_variable.h"
#include "online/analytics/gk_analytics_adapter.h"
#include "shell/framework/string_extentions.h"

namespace {

constexpr double kReportDelay = 0.3;
constexpr std::string_view gameSessionSaveKey = "abcdd26a-7807-44bd-b4f2-a3000059b1a2";

const PersistentVariable<int> kLaunches(gameSessionSaveKey, "User", "GameSession");

}  // namespace

engine::Ref<SesionTracking> SesionTracking::Instance() {
  return engine::FindOrCreateInstance(instance_, "SesionTracking");
}

int SesionTracking::GameSession() const { return kLaunches.Value(); }

void SesionTracking::SetGameSession(int session) { kLaunches.SetValue(session); }

void SesionTracking::OnCreate() { engine::ClaimInstance(instance_, *this); }

void SesionTracking::OnStart() { CallAfter(kReportDelay, {this, &SesionTracking::ReportLaunch}); }

void SesionTracking::ReportLaunch() {
  // Counting comes first, so the event includes the current launch: with 4 saved, it reports
  // session 5.
  SetGameSession(GameSession() + 1);
  const std::string version(engine::Application::Version());
  engine::Log(VantorFramework::StringExtentions::SetColor(
      fmt::format("Sending GameStart event, version: {} session: {}", version, GameSession()), "cyan"));
  GkAnalyticsAdapter::SendEvent("GameStart", {{"version", version}, {"session", GameSession()}});
  // Set before the event fires, so a listener that asks Initialized() gets true. Whoever
  // subscribes later has to check the flag, as a component reports only once.
  initialized_ = true;
  OnInitialized.Invoke();
}
