#pragma once

#include "engine/scene/component.h"
#include "engine/text/character_pose.h"

namespace engine {

/// Animates the characters that effect tags enclose in its object's label, on real time: pend, dangle, fade,
/// rainb, rot, bounce, slide, swing, wave, incr, shake and wiggle. While it is disabled they stand still.
class TextEffects : public Component, public ITextAnimator {
 public:
  bool KnowsTag(std::string_view name) const override;
  void Animate(const RichText& text, std::span<CharacterPose> poses) const override;

 protected:
  /// Becomes the label's `animator`. An override must call this.
  void OnCreate() override;
};

}  // namespace engine
