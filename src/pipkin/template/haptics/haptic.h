#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/per_world.h"
#include "pipkin/template/haptics/haptic_pattern.h"

namespace Pipkin {

class BaseHapticWrapper;
struct HapticSave;

/// The template's vibrations, behind a saved switch that is off until `Init`.
class Haptic {
 public:
  static constexpr HapticData HAPTIC_LIGHT{0.05F, 0};
  static constexpr HapticData HAPTIC_MEDIUM{0.08F, 0.4F};
  static constexpr HapticData HAPTIC_HARD{0.12F, 0.6F};
  static inline const HapticPattern PATTERN_LIGHT{"light", {{.Intensity = 1, .Duration = 0.3F}}};

  // Listeners go with their owners, and so with their world.
  static inline engine::Event<bool> StateChanged;

  static void Init();
  static void UnloadStatic();
  static bool IsInitialized() { return world_->isInitialized; }

  static bool IsActive() { return world_->isActive; }
  static void SetIsActive(bool active);

  static bool VerboseLogging() { return world_->verboseLogging; }
  static void EnableVerboseLogging() { world_->verboseLogging = true; }

  static void Play(float duration, float intensity = 1);
  static void Play(HapticData data) { Play(data.Duration, data.Intensity); }
  /// A pattern plays only once it is registered.
  static void Play(const std::string& patternID);
  static void Play(const HapticPattern& pattern) { Play(pattern.ID); }
  static void RegisterPattern(const HapticPattern& pattern);

  /// A new one; null on a platform that cannot vibrate.
  static std::unique_ptr<BaseHapticWrapper> GetPlatformWrapper();

 private:
  /// Chosen on the world's first use.
  static BaseHapticWrapper* Wrapper();

  /// What it keeps of the world that runs.
  struct World {
    bool isActive = false;
    bool isInitialized = false;
    bool verboseLogging = false;
    std::shared_ptr<HapticSave> save;
    /// The platform's, chosen on first use.
    std::shared_ptr<BaseHapticWrapper> wrapper;
    bool isWrapperChosen = false;
  };
  static engine::PerWorld<World> world_;
};

inline engine::PerWorld<Haptic::World> Haptic::world_;

}  // namespace Pipkin
