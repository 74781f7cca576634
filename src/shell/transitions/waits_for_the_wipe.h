#pragma once

#include "engine/ui/events/readiness.h"

namespace VantorFramework::SceneManagement {

/// On a button whose press plays the wipe in. The wipe refuses to play while it plays already, so while it
/// does, as when the button shows through the wipe's opening hole, the button waits and is drawn darker.
class WaitsForTheWipe final : public engine::PressCondition {
 public:
  static void Describe(engine::Type<WaitsForTheWipe>&) {}

  engine::Readiness::State PressState() const override;
};

}  // namespace VantorFramework::SceneManagement
