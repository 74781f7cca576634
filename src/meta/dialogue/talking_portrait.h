#pragma once

#include "engine/scene/component.h"

/// Lets an animation move the mouth of whichever portrait its object's image shows. The drawing with the open
/// mouth is named as the portrait is, plus "_talk".
class TalkingPortrait final : public engine::Component {
 public:
  static void Describe(engine::Type<TalkingPortrait>& type);

  bool mouthOpen = false;

 private:
  void OnLateFrame() override;
};
