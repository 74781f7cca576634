#pragma once

#include "engine/core/ray.h"
#include "engine/scene/component.h"

namespace engine {

class Texture;

/// Draws the renderers that it sees, looking along its object's z axis. The object's scale does not count.
///
/// In screen and viewport points, x and y run from the bottom left (in pixels, or from 0 to 1), and z is the
/// distance in front of the camera.
class Camera final : public Component {
 public:
  static void Describe(Type<Camera>& type);

  /// The first enabled camera whose object has the tag "MainCamera".
  static Ref<Camera> Main();

  bool orthographic = true;
  /// Half the height of the view, in world units.
  float orthographicSize = 5;
  /// The vertical angle of a perspective view.
  float fieldOfView = 60;
  float nearClipPlane = 0.3F;
  float farClipPlane = 1000;
  /// Cameras draw by rising depth.
  float depth = 0;
  /// Whether it starts from `backgroundColor`, or draws over the cameras before it.
  bool clears = true;
  Color backgroundColor = Color::Black();
  /// A bit for each layer of objects that it sees.
  int cullingMask = -1;
  /// When set, the camera's picture replaces this texture's pixels, and stays off the screen.
  Ref<Texture> targetTexture;

  Vec2Int PixelSize() const;
  float Aspect() const;
  Vec3 Forward() const;
  bool Sees(const SceneObject& object) const { return cullingMask >> (object.layer & 31) & 1; }

  /// The width and height of the view in world units, at that distance.
  Vec2 ViewSizeAt(float distance) const;

  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const { return screen / Vec3(PixelSize(), 1); }
  Vec3 ViewportToScreenPoint(Vec3 viewport) const { return viewport * Vec3(PixelSize(), 1); }
  Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
  Vec3 WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

  Mat4 WorldToClip() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
