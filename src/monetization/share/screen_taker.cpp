/*
 * Copies a part of the screen into a texture and hands it to a callback. The public methods turn
 * their area into two screen corners, directly or through a camera, and start a routine. All of
 * them end in `Capture`, which waits for the end of the frame, reads the pixels, applies the
 * format and makes the texture. The result therefore comes later, not when the method returns.
 * `ScreenTakerExample` shows the caller's side, including freeing the old picture.
 */
#include "monetization/share/screen_taker.h"

#include "engine/core/rounding.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/images/texture.h"
#include "engine/render/materials/material.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas_space.h"

namespace {

using engine::Camera;
using engine::Log;
using engine::Ref;
using engine::Vec2;

std::string PointText(Vec2 point) { return fmt::format("({}, {})", point.x, point.y); }

engine::Routine Capture(Vec2 screenMin, Vec2 screenMax, ScreenTaker::Taken callback, TextureFormat format) {
  // The size is rounded to whole pixels: from 10.4 to 110.2 is 99.8, which becomes 100. The corner
  // itself is passed on unrounded.
  const Vec2 size(engine::RoundToInt(screenMax.x - screenMin.x),
                  engine::RoundToInt(screenMax.y - screenMin.y));
  // By then the frame has been drawn, so the picture is complete.
  co_await engine::EndOfFrame{};
  // With nobody to receive the texture, none is made, since nobody would destroy it.
  if (!callback) co_return;
  auto pixels =
      engine::GetSystem<engine::RenderSystem>().CaptureScreen({screenMin.x, screenMin.y, size.x, size.y});
  callback(engine::Texture::Create(InFormat(std::move(pixels), format)));
}

engine::Routine CaptureSeenByMainCamera(std::string name, std::array<engine::Vec3, 4> corners,
                                        ScreenTaker::Taken callback, TextureFormat format) {
  Log("{}-RectCapture A", name);
  Log("{}-RectCapture B {} {}", name, PointText(corners[0]), PointText(corners[2]));
  // Corners 0 and 2 are opposite ones, used as the lower and upper ends of the rectangle. They are
  // projected before the wait for the end of the frame.
  const Vec2 screenMin = Camera::Main()->WorldToScreenPoint(corners[0]);
  const Vec2 screenMax = Camera::Main()->WorldToScreenPoint(corners[2]);
  Log("{}-RectCapture C {} {}", name, PointText(screenMin), PointText(screenMax));
  auto capture = Capture(screenMin, screenMax, callback, format);
  Log("{}-RectCapture D", name);
  co_await capture;
  Log("{}-RectCapture E", name);
}

}  // namespace

engine::Bitmap InFormat(engine::Bitmap pixels, TextureFormat format) {
  // RGB24 has no alpha, so its pixels are made opaque below; RGBA32 keeps the alpha that was
  // captured.
  if (format == TextureFormat::RGBA32) return pixels;
  for (engine::Color32& pixel : std::span(pixels.Data(), std::size_t(pixels.Width()) * pixels.Height()))
    pixel.a = 255;
  return pixels;
}

void ScreenTaker::OnCreate() {
  // The first one created stays the instance while it lives; later ones do not replace it.
  if (!instance) instance = this;
}

void ScreenTaker::CaptureScreen(Taken callback, TextureFormat format) {
  Log("{}-CaptureScreen", LogName());
  // The empty first corner is (0, 0), so the rectangle covers the whole screen.
  StartRoutine(Capture({}, engine::Screen::Size(), std::move(callback), format));
}

void ScreenTaker::CaptureRect(const engine::RectTransform& area, Taken callback, TextureFormat format,
                              Ref<Camera>) {
  Log("{}-CaptureRect", LogName());
  // The corners are taken now and passed by value, so the routine does not need `area` to stay
  // alive.
  StartRoutine(CaptureSeenByMainCamera(LogName(), area.WorldCorners(), std::move(callback), format));
}

void ScreenTaker::CaptureRectPerspective(const engine::RectTransform& area, Taken callback,
                                         TextureFormat format, Ref<Camera> camera) {
  Log("{}-RectCapturePerspective", LogName());
  // Here the given camera projects the corners, unlike in `CaptureRect`, which uses the main one.
  const auto corners = area.WorldCorners();
  StartRoutine(Capture(WorldToScreenPoint(camera, corners[0]), WorldToScreenPoint(camera, corners[2]),
                       std::move(callback), format));
}

// The corners are already in screen pixels, so the camera is ignored.
void ScreenTaker::CaptureRect(Vec2 screenMin, Vec2 screenMax, Taken callback, TextureFormat format,
                              Ref<Camera>) {
  Log("{}-RectCapture {} {}", LogName(), PointText(screenMin), PointText(screenMax));
  StartRoutine(Capture(screenMin, screenMax, std::move(callback), format));
}

void ScreenTakerExample::Describe(engine::Type<ScreenTakerExample>& type) {
  type.Field("rect", &ScreenTakerExample::rect)
      .Field("exampleMaterial", &ScreenTakerExample::exampleMaterial);
}

void ScreenTakerExample::OnFrame() {
  if (engine::Input::KeyPressed(engine::Key::Space)) {
    // Needs a `ScreenTaker` in the world, as `instance` is used unchecked. The log line below
    // comes before the picture does.
    ScreenTaker::instance->CaptureRect(*rect, {this, &ScreenTakerExample::Use}, TextureFormat::RGB24);
    Log("Rect taken");
  }
  if (engine::Input::KeyPressed(engine::Key::P)) {
    ScreenTaker::instance->CaptureScreen({this, &ScreenTakerExample::Use}, TextureFormat::RGB24);
    Log("screen taken");
  }
}

void ScreenTakerExample::Use(Ref<engine::Texture> picture) {
  // The callback owns each texture, so the previous one is destroyed as the new one is stored.
  // Without this, every key press would leave a texture behind.
  engine::Destroy(std::exchange(picture_, picture));
  exampleMaterial->SetTexture("_MainTex", picture);
}
