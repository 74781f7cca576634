#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

/// Tells the player whether today's reward is still to be had, or how long it is until the next.
class DailyRewardStatus : public engine::Component {
 public:
  static void Describe(engine::Type<DailyRewardStatus>& type);

  // One of the two is shown.
  engine::Ref<engine::SceneObject> ready, waiting;
  engine::Ref<engine::Label> timeLeft;

 private:
  void OnStart() override;
  void Refresh();
};
