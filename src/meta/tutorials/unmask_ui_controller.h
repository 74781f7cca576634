#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Graphic;
class Tween;
}  // namespace engine

/// A spotlight: it dims the screen but for a hole, at which a hand points.
class UnmaskUIController : public engine::Component {
 public:
  static void Describe(engine::Type<UnmaskUIController>& type);

  engine::Ref<engine::Graphic> Screen;
  engine::Ref<engine::RectTransform> Mask;
  /// Optional.
  engine::Ref<engine::RectTransform> HandTutorial;

  float ShowDelay() const { return showDelay_; }
  void SetShowDelay(float seconds) { showDelay_ = seconds; }
  float HiddenAlpha() const { return hiddenAlpha_; }
  void SetHiddenAlpha(float alpha) { hiddenAlpha_ = alpha; }
  float ShowingAlpha() const { return showingAlpha_; }
  void SetShowingAlpha(float alpha) { showingAlpha_ = alpha; }

  /// Activates its object and fades in, unless it is showing.
  void InitUnmask();
  /// Fades out and deactivates its object, if it is showing.
  void Disable();
  // Each sets an anchored position.
  void MoveMask(engine::Vec3 position);
  void MoveHand(engine::Vec3 position);

 private:
  void OnEnable() override { Rest(); }
  void OnDisable() override;

  void Rest();
  engine::Tween FadeTo(float alpha, float seconds, bool withHand);
  void ShowHand(bool shown);

  float showTime_ = 0.5F;
  float hideTime_ = 0.3F;
  float showDelay_ = 0;
  float hiddenAlpha_ = 0.2F;
  float showingAlpha_ = 0.8F;
  int loops_ = 4;
  bool showing_ = false;
};
