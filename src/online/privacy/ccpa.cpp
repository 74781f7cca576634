/*
 * Reads the player's age and the two opt-outs from the preferences, and derives the engine's
 * analytics switches from the opt-outs. An opt-out is stored first, then the switches are worked
 * out again from what is stored.
 */
#include "online/privacy/ccpa.h"

#include "engine/preferences/preferences.h"
#include "services/analytics/engine_analytics.h"

namespace {

using engine::Preferences;

constexpr std::string_view kGdprKey = "GDPROut";
constexpr std::string_view kCcpaKey = "CCPAOut";

auto& EngineSwitches() { return services::Get<services::EngineAnalytics>().switches; }

}  // namespace

// A stored age of 15 is enough for true. At 16, or with no age stored and so 99, the opt-outs
// decide.
bool CCPA::isMinor() { return Preferences::GetInt(kAgeKey, 99) < kAdultAge || isGDPRorCCPAOut(); }

bool CCPA::isGDPR() { return Preferences::GetInt(kGdprKey) != 0; }

bool CCPA::isCCPA() { return Preferences::GetInt(kCcpaKey) != 0; }

void CCPA::GDPROptOut(int value) {
  Preferences::SetInt(kGdprKey, value);
  SetMotorAnalytics();
}

void CCPA::CCPAOptOut(int value) {
  Preferences::SetInt(kCcpaKey, value);
  SetMotorAnalytics();
}

void CCPA::SetMotorAnalytics() {
  auto& switches = EngineSwitches();
  // Either opt-out turns all three off, so clearing one changes nothing while the other stands.
  switches.enabled = switches.deviceStatistics = switches.performanceReporting = !isGDPRorCCPAOut();
}

void DisableAnalyticsOnStartup::OnRuntimeMethodLoad() {
  if (CCPA::isMinor()) EngineSwitches().limitUserTracking = true;
}
