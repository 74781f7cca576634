#pragma once

#include "engine/scene/component.h"

namespace engine {
class ScrollView;
}

/// Holds a scroll view at one position for a moment after it appears, while its content settles.
class ScrollReset : public engine::Component {
 public:
  static void Describe(engine::Type<ScrollReset>& type);

  /// Starts the hold, unless one is under way.
  void ForceReset();

 private:
  void OnEnable() override { StartHolding(); }
  void OnDisable() override { hold_.Stop(); }
  void StartHolding();
  engine::Routine Hold();

  engine::Ref<engine::ScrollView> scrollRect_;
  float initialScrollPosition_ = 0;
  bool isHorizontal_ = true;
  engine::RoutineHandle hold_;
};
