#pragma once

#include "engine/scene/per_world.h"
#include "foundation/random/glim_random.h"
#include "narrative/scenes/n_scene_controller.h"

/// The saved random stream from which all scenes choose their activities. It takes a new seed at the first
/// scene change after each full hour.
class NSceneController::RuntimeData {
 public:
  class OverwrittenWaitActivity;
  class State;

  /// Before each scene change.
  static void Initialize();
  static void RegenerateSeed() { CheckForSeedRegeneration(true); }

  static bool Initialized() { return *initialized_; }
  static bool SeedChangedInLastLoad() { return *seedChangedInLastLoad_; }
  static int GenerationSeed() { return Stream().Seed(); }
  static engine::TimeSpan LeftTimeForGeneration() { return Stream().LeftTimeForRegeneration(); }
  /// Valid until the next scene change.
  static Glimmerbark::GlimRandom::Block& Stream();

  /// From a moment to the next full hour, not counting its fraction of a second.
  static engine::TimeSpan RestOfHour(engine::DateTime moment) {
    return {1, -moment.Minute(), -moment.Second()};
  }

 private:
  /// Starts the generator from its seed's first draw. A new seed also resets what every scene has saved.
  static void CheckForSeedRegeneration(bool forceReload);

  static inline engine::PerWorld<bool> initialized_;
  static inline engine::PerWorld<bool> seedChangedInLastLoad_;
};
