#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"

/// Starts attribution after a delay, for a game whose splash does not.
class AttributionManager : public engine::Component {
 public:
  /// Each world's manager reads it from the setup as it starts.
  static inline std::string attributionKey;
  /// Whether `FirstConnect` has run in this world.
  static inline engine::PerWorld<bool> started;

  engine::Routine FirstConnect(bool firstTime, engine::Ref<engine::SceneObject> aTTPrePrompt);

  /// Stops all tracking for a minor, and resumes it for anyone else.
  static void ApplyMinorGate();

 private:
  void OnStart() override;
};
