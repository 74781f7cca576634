#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace Glimmerbark::Particles {

/// One flying sprite. It follows an arc that bulges sideways at random, in fixed steps.
class CurvedAnimation : public engine::Component {
 public:
  using CurrencyDelegate = engine::Event<engine::Ref<CurvedAnimation>>;

  static void Describe(engine::Type<CurvedAnimation>& type);

  /// Raised one fixed step after the arrival.
  CurrencyDelegate AnimationEnd;
  /// Raised after `AnimationEnd`, and by `Interrupt`.
  CurrencyDelegate AnimationReset;
  /// Called once, when the present flight arrives. Hidden on the way, with its canvas for one, it arrives at
  /// once.
  engine::Callback<> endCall;
  /// The share of the way that one fixed step covers. No flight takes more than 3 seconds.
  float speed = 0.04F;

  engine::Ref<engine::Image> mRenderer();

  /// Between two world positions, in place of any flight under way.
  void Play(engine::Vec3 StartPosition, engine::Vec3 TargetPosition);
  void PlayOnLayer(engine::Vec3 StartPosition, engine::Vec3 TargetPosition, bool customLayer = false,
                   std::string_view customLayerName = "");
  /// Puts it away without its arrival, and drops the listeners of `AnimationEnd`.
  void Interrupt();
  /// Ends the flight under way, if any, as if it had arrived.
  void Land();

 private:
  void OnCreate() override;
  void OnDisable() override;
  /// Calls back, and hands the sprite back.
  void Arrive();
  engine::Routine Fly(engine::Vec3 start, engine::Vec3 target);
  /// Moves there, and gives the local position that it then has.
  engine::Vec2 PlaceAt(engine::Vec3 world);

  engine::Ref<engine::Image> renderer_;
  engine::Ref<engine::Canvas> canvas_;
  engine::RoutineHandle animatedNum_;
  /// From the start of a flight until it has been handed back or interrupted.
  bool flying_ = false;
};

}  // namespace Glimmerbark::Particles
