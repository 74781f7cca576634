#pragma once

#include "engine/render/drawing/renderer.h"
#include "engine/ui/ui_component.h"

namespace engine {

enum class RenderMode {
  Overlay,  ///< Fills the screen, above all cameras. Its world units are screen pixels.
  Camera,   ///< Fills a camera's view, and is sorted among what that camera draws.
  World,    ///< Stays where it is put.
};

/// Draws the graphics on and below its object, parents first and siblings in order. A canvas inside another
/// takes its mode, camera and scale from the top one. While it is disabled, nothing below it is laid out,
/// drawn or tapped, and the objects run on.
class Canvas final : public Renderer {
 public:
  static void Describe(Type<Canvas>& type);

  /// Those that sort by themselves and can be seen, from the back to the front. Good until the next call.
  static const std::vector<Canvas*>& InDrawingOrder();
  /// Fits every top canvas, and lays out the enabled ones. It happens by itself in each frame.
  static void UpdateAll();

  Canvas() { UiComponent::AssignRole(*this, UiComponent::Role::Canvas); }

  RenderMode renderMode = RenderMode::Overlay;
  /// None is the main camera; without that either, a `Camera` canvas is an overlay.
  Ref<Camera> worldCamera;
  float planeDistance = 1;
  /// Lets a canvas inside another use its own sorting layer and order, and frees it from the masks above.
  bool overrideSorting = false;

  const Canvas& RootCanvas() const;
  /// The camera through which screen positions map onto it; none for an overlay.
  Ref<Camera> EventCamera() const;
  /// The size of the screen or of the camera's picture.
  Vec2 PixelSize() const;
  /// Pixels to a canvas unit.
  float ScaleFactor() const;

  /// Sizes and places a top canvas now, rather than at the end of the frame.
  void Fit();

  void Draw(DrawList& list) override;
  bool IsOverlay() const override;
  bool IsSeenBy(const Camera& camera) const override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  const Canvas* ParentCanvas() const;
  /// Whether it draws its graphics itself, and no canvas above is disabled.
  bool DrawsItself() const;
};

/// The switch for the input of what is on and below its object, up to the next one. Canvases take input
/// without it.
class GraphicRaycaster final : public UiComponent {
 public:
  GraphicRaycaster() : UiComponent(Role::Raycaster) {}
};

}  // namespace engine
