/*
 * Sets the orthographic size of the main camera from the change in distance between two fingers.
 * They come from VirtualTouch while a replay is being read, otherwise from the real input.
 */
#include "qa/macros/pan_zoom.h"

#include "engine/input/input.h"
#include "engine/render/cameras/camera.h"
#include "qa/macros/read_replay_inputs.h"
#include "qa/macros/virtual_touch.h"

namespace {

using Pair = std::array<VirtualTouch::Finger, 2>;

constexpr float kSizePerPixel = 0.01F;

std::optional<Pair> TwoFingers() {
  const auto real = engine::Input::Touches();
  if (VirtualTouch::TouchCount() != 2 && real.size() != 2) return std::nullopt;
  const auto player = ReadReplayInputs::Instance();
  if (player && player->IsReading()) return VirtualTouch::Touches();
  // Two virtual touches can pass the first check with no replay running, so the real ones are
  // counted again.
  if (real.size() < 2) return std::nullopt;
  return Pair{{{real[0].position, real[0].delta}, {real[1].position, real[1].delta}}};
}

}  // namespace

void PanZoom::Describe(engine::Type<PanZoom>& type) {
  type.Field("zoomOutMin", &PanZoom::zoomOutMin).Field("zoomOutMax", &PanZoom::zoomOutMax);
}

void PanZoom::OnFrame() {
  const auto fingers = TwoFingers();
  if (!fingers) return;
  const auto& [zero, one] = *fingers;
  const float now = glm::distance(zero.position, one.position);
  const float before = glm::distance(zero.position - zero.deltaPosition, one.position - one.deltaPosition);
  float& size = engine::Camera::Main()->orthographicSize;
  // Fingers that move from 200 to 300 pixels apart take a size of 5 to 4.
  size = glm::clamp(size - (now - before) * kSizePerPixel, zoomOutMin, zoomOutMax);
}
