#pragma once

#include "engine/scene/component.h"

class DockBase;
namespace engine {
class SpriteRenderer;
}

/// Widens the sliced picture on its object for the dock's extra slot. It is authored for the usual slots.
class DockTray : public engine::Component {
 public:
  static void Describe(engine::Type<DockTray>& type);

  engine::Ref<DockBase> dock;

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  engine::Ref<engine::SpriteRenderer> picture_;
  float usualWidth_ = 0;
};
