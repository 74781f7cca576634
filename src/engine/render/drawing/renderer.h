#pragma once

#include "engine/render/drawing/sorted_component.h"

namespace engine {

class Camera;
class DrawList;
class Material;

/// Where a renderer shows, given the sprite masks around it.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// A component that draws while it is active and enabled: a sprite, a label, a whole canvas. It is asked
/// afresh for every picture, so its fields are plain and may change at any time.
class Renderer : public SortedComponent {
 public:
  static void Describe(Type<Renderer>& type);

  /// Shared with whatever else names it; none is the plain sprite material.
  Ref<Material> material;
  MaskInteraction maskInteraction = MaskInteraction::None;

  /// Makes `material` a copy that is this renderer's alone, unless it is already, and gives it.
  Ref<Material> OwnMaterial();

  /// Adds its shapes. The list comes with the object's transform and `material` set, and either may be
  /// replaced. It must not change the scene, and in a steady frame should not allocate. In a headless run it
  /// is called only for a screenshot.
  virtual void Draw(DrawList& list) = 0;

  /// An overlay is drawn after all cameras, with screen pixels for its world space.
  virtual bool IsOverlay() const { return false; }

  /// By default, whether the object's layer is in the camera's culling mask.
  virtual bool IsSeenBy(const Camera& camera) const;

 protected:
  // An override must call these.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ReleaseOwnMaterial();

  Ref<Material> ownMaterial_;
};

}  // namespace engine
