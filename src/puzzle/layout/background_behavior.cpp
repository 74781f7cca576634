/*
 * Sets a sprite square to the main camera, just in front of its far plane, and sizes it to cover
 * the view. The same fitting runs on creation and in each late frame, so nothing has to report a
 * change of the view.
 */
#include "puzzle/layout/background_behavior.h"

#include "engine/render/cameras/camera.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "puzzle/layout/screen_anchor.h"

void BackgroundBehavior::Describe(engine::Type<BackgroundBehavior>& type) {
  type.Field("spriteRendererBackground", &BackgroundBehavior::spriteRendererBackground)
      .Field("spriteRendererPattern", &BackgroundBehavior::spriteRendererPattern);
}

void BackgroundBehavior::Fit() {
  const auto camera = engine::Camera::Main();
  // The 0.01 keeps the picture on the near side of the far plane, beyond which nothing is drawn.
  GetTransform().SetPosition(camera->GetTransform().Position() +
                             camera->Forward() * (camera->farClipPlane - 0.01F));
  GetTransform().SetRotation(camera->GetTransform().Rotation());

  const engine::Vec2 picture = spriteRendererBackground->sprite->Size();
  // The larger ratio covers both axes and keeps the picture's shape: a 10 by 10 picture in a 10 by
  // 20 view has ratios 1 and 2, becomes 20 by 20, and hangs over at the sides.
  const engine::Vec2 toCover = MainViewSize() / picture;
  spriteRendererBackground->size = picture * std::max(toCover.x, toCover.y);
  if (spriteRendererPattern) spriteRendererPattern->size = spriteRendererBackground->size;
}
