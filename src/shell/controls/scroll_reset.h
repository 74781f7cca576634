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

  engine::Ref<engine::ScrollView> _scrollRect;
  float _initialScrollPosition = 0;
  bool _isHorizontal = true;
  engine::RoutineHandle hold_;
};
