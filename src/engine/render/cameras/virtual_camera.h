#pragma once

#include "engine/core/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace engine {

class Camera;

/// A point of view that code moves freely. After the late steps of each frame, a real camera takes over its
/// position and size. Of several for one camera, the one that was enabled last counts.
class VirtualCamera final : public Component {
 public:
  static void Describe(Type<VirtualCamera>& type);

  /// None is the main camera.
  Ref<Camera> camera;
  float orthographicSize = 5;
  /// On a screen narrower than this, the view grows taller so as to keep its width.
  float narrowestAspect = 0;

 private:
  friend class VirtualCameraSystem;

  void OnEnable() override;
  void OnDisable() override;
  void Drive() const;
};

/// While enabled beside a `VirtualCamera`, keeps what the real camera sees inside an area of the world. The
/// virtual camera itself is never moved.
class CameraConfiner final : public Component {
 public:
  static void Describe(Type<CameraConfiner>& type);

  Rect bounds;

  /// The nearest centre at which a view of that size fits. Where it cannot fit, it is centred.
  Vec2 Confine(Vec2 center, Vec2 viewSize) const;
};

class VirtualCameraSystem final : public System {
 public:
  void Settle() override;
};

}  // namespace engine
