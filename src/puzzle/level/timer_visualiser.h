/*
 * Follows one countdown at a time, while the freeze fill is set separately by the caller.
 */
#pragma once

#include "engine/core/time_span.h"
#include "engine/scene/component.h"

class GameplayTimer;
namespace engine {
class Image;
class Label;
}  // namespace engine

/// Shows a level's countdown as minutes and seconds.
class TimerVisualiser : public engine::Component {
 public:
  static void Describe(engine::Type<TimerVisualiser>& type);

  engine::Ref<engine::Label> timerText;
  engine::Ref<engine::Image> fillImage;

  void Show(engine::Ref<GameplayTimer> timer);
  void Hide();
  void OnTimeChanged(engine::TimeSpan span);
  void SetFreezeFillAmount(float amount);

 private:
  void StopListening();

  // Null until the first `Show`. `Hide` keeps it, so a later `StopListening` may remove from the
  // same timer again.
  engine::Ref<GameplayTimer> timer_;
};
