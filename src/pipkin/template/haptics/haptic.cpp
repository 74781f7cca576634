/*
 * Passes vibrations to the platform's wrapper while the saved switch is on. `Init` reads the
 * switch, starts the wrapper and registers the light pattern; the other calls reach the wrapper
 * through `Wrapper`, which may give null.
 */
#include "pipkin/template/haptics/haptic.h"

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "pipkin/save/save_controller.h"
#include "pipkin/template/haptics/android_haptic_wrapper.h"

namespace Pipkin {

struct HapticSave final : ISaveObject {
  static void Describe(engine::Type<HapticSave>& type) { type.Field("IsActive", &HapticSave::IsActive); }

  bool IsActive = true;
};

void Haptic::Init() {
  world_->save = SaveController::GetSaveObject<HapticSave>("haptic");
  // Without a save the switch counts as on.
  world_->isActive = !world_->save || world_->save->IsActive;
  if (!Wrapper()) return engine::LogWarning("[Haptic]: Unsupported platform");
  world_->isInitialized = true;
  // The wrapper starts before the pattern is registered, because the Android one clears its
  // patterns in `Init`.
  Wrapper()->Init();
  RegisterPattern(PATTERN_LIGHT);
}

// The chosen wrapper is kept; only the switch, the flags, the save and the listeners go.
void Haptic::UnloadStatic() {
  world_->isActive = world_->isInitialized = world_->verboseLogging = false;
  world_->save = nullptr;
  StateChanged.Clear();
}

void Haptic::SetIsActive(bool active) {
  world_->isActive = active;
  if (world_->save) world_->save->IsActive = active;
  SaveController::MarkAsSaveIsRequired();
  if (world_->verboseLogging)
    engine::Log("[Haptic]: Haptic state changed: {0}", active ? "Active" : "Disabled");
  StateChanged.Invoke(active);
}

void Haptic::Play(float duration, float intensity) {
  if (world_->isActive && duration > 0 && Wrapper()) Wrapper()->Play(duration, intensity);
}

void Haptic::Play(const std::string& patternID) {
  if (world_->isActive && Wrapper()) Wrapper()->Play(patternID);
}

// Does not look at the switch, so a pattern registered while vibration is off can be played once
// it is on.
void Haptic::RegisterPattern(const HapticPattern& pattern) {
  if (Wrapper()) Wrapper()->RegisterPattern(pattern);
}

std::unique_ptr<BaseHapticWrapper> Haptic::GetPlatformWrapper() {
  using engine::Application;
  if (Application::IsEditor()) return std::make_unique<EditorHapticWrapper>();
  if (Application::GetPlatform() == engine::Platform::Android)
    return std::make_unique<AndroidHapticWrapper>();
  if (Application::GetPlatform() == engine::Platform::IOS) return std::make_unique<AppleHapticWrapper>();
  return nullptr;
}

BaseHapticWrapper* Haptic::Wrapper() {
  // The flag, not the pointer, tells whether the choice was made, so a null for an unsupported
  // platform is not looked for again.
  if (!std::exchange(world_->isWrapperChosen, true)) world_->wrapper = GetPlatformWrapper();
  return world_->wrapper.get();
}

}  // namespace Pipkin
