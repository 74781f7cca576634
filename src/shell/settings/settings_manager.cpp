/*
 * Reads and writes a haptics switch directly in the preferences, with no copy in memory, through a
 * component that is made on demand.
 */
#include "shell/settings/settings_manager.h"

#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "engine/scene/sole_instance.h"

namespace {

constexpr std::string_view kHapticsKey = "HapticsOn";

}  // namespace

engine::Ref<SettingsManager> SettingsManager::Instance() {
  // Nothing is assigned here because the new component claims `instance_` for itself in
  // `OnCreate`.
  if (!instance_) engine::SceneObject::Create("SettingsManager")->AddComponent<SettingsManager>();
  return instance_;
}

// A missing key reads as 1 and so as on; zero or less is off.
bool SettingsManager::AreHapticsOn() const { return engine::Preferences::GetInt(kHapticsKey, 1) > 0; }

void SettingsManager::SetAreHapticsOn(bool on) { engine::Preferences::SetInt(kHapticsKey, on ? 1 : 0); }

void SettingsManager::OnCreate() { engine::ClaimInstance(instance_, *this); }
