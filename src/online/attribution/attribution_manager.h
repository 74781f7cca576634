#pragma once

#include <string>

#include "engine/scene/component.h"

/// Starts attribution after a delay, for a game whose splash does not.
class AttributionManager : public engine::Component {
 public:
  static inline std::string attributionKey;
  /// Whether `FirstConnect` has run.
  static inline bool started = false;

  engine::Routine FirstConnect(bool firstTime, engine::Ref<engine::SceneObject> aTTPrePrompt);

  /// Stops all tracking for a minor, and resumes it for anyone else.
  static void ApplyMinorGate();

 private:
  void OnStart() override;
};
