#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Bitmap;
class Camera;
class Material;
class Texture;
}  // namespace engine

enum class TextureFormat { RGB24, RGBA32 };

/// The pixels as that format keeps them: without alpha they are opaque.
engine::Bitmap InFormat(engine::Bitmap pixels, TextureFormat format);

/// Takes pictures of the screen at the end of the frame. The callback owns the texture, and destroys it.
class ScreenTaker : public engine::Component {
 public:
  using Taken = engine::Callback<engine::Ref<engine::Texture>>;

  // It reads as none once its world has gone.
  static inline engine::Ref<ScreenTaker> instance;

  void CaptureScreen(Taken callback, TextureFormat format);
  /// As the main camera sees the area, whichever camera is given.
  void CaptureRect(const engine::RectTransform& area, Taken callback, TextureFormat format,
                   engine::Ref<engine::Camera> camera = {});
  /// `camera` is none for an area on an overlay.
  void CaptureRectPerspective(const engine::RectTransform& area, Taken callback, TextureFormat format,
                              engine::Ref<engine::Camera> camera);
  void CaptureRect(engine::Vec2 screenMin, engine::Vec2 screenMax, Taken callback, TextureFormat format,
                   engine::Ref<engine::Camera> camera = {});

 private:
  void OnCreate() override;
};

/// A sample: Space takes a picture of `rect`, and P one of the screen, for a material's main texture.
class ScreenTakerExample : public engine::Component {
 public:
  static void Describe(engine::Type<ScreenTakerExample>& type);

  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::Material> exampleMaterial;

 private:
  void OnFrame() override;
  void Use(engine::Ref<engine::Texture> picture);

  engine::Ref<engine::Texture> picture_;
};
