#pragma once

#include "engine/scene/component.h"

namespace engine {
class ScrollView;
}

/// Rolls a list to its bottom. A press anywhere stops it for a while.
class SmoothAutoScroll : public engine::Component {
 public:
  static void Describe(engine::Type<SmoothAutoScroll>& type);

  engine::Ref<engine::ScrollView> scrollRect;
  /// The share of the whole way, each second.
  float scrollSpeed = 0.1F;
  float delayBeforeAutoScroll = 3;

 private:
  void OnFrame() override;

  bool isAutoScrolling_ = true;
  float timeSinceLastUserInteraction_ = 0;
};
