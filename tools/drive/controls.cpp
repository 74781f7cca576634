/*
 * Turns a player's actions into input events and runs the game forward to meet them. Touches,
 * wheel, keys and text go through Post, which follows an event with one frame, and RunFrames moves
 * the device's clock along with the engine. While the game is paused the clock still moves, but
 * input is refused.
 */
#include "drive/controls.h"

#include "engine/engine.h"
#include "engine/host/headless/headless_host.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

namespace drive {
namespace {

using engine::FingerAction;
using engine::Vec2;

/// Any time at all takes a frame.
int FramesIn(double seconds) { return int(std::ceil(seconds * Controls::kFramesPerSecond - 1e-4)); }

/// A frame is no whole number of ticks, so each is given the difference of two totals, and none are lost.
engine::TimeSpan LengthOf(std::int64_t frames) {
  return engine::TimeSpan(frames * engine::TimeSpan::kTicksPerSecond / Controls::kFramesPerSecond);
}

}  // namespace

void Controls::RunFrames(int count) {
  for (; count > 0 && !host_.IsClosing() && !engine_.IsQuitting(); --count, ++frames_) {
    host_.GetClock().Advance(LengthOf(frames_ + 1) - LengthOf(frames_));
    if (engine_.IsPaused()) {
      ++framesWhilePaused_;
    } else {
      // The first frame after a pause is given the time that it missed: after 30 paused frames it
      // gets 31/60 of a second.
      engine_.RunFrame(double(1 + std::exchange(framesWhilePaused_, 0)) / kFramesPerSecond);
    }
  }
}

void Controls::Wait(double seconds) { RunFrames(FramesIn(seconds)); }

void Controls::Tap(Vec2 pixel) { Drag(pixel, pixel, 0); }

void Controls::Drag(Vec2 from, Vec2 to, double seconds) {
  PostFinger(FingerAction::Down, from);
  // Half a second gives 30 moves, besides a frame each for press and release. A drag to another
  // place has at least one move; a tap has none.
  const int frames = std::max(FramesIn(seconds), from == to ? 0 : 1);
  for (int frame = 1; frame <= frames; ++frame) {
    PostFinger(FingerAction::Move, engine::Lerp(from, to, float(frame) / float(frames)));
  }
  PostFinger(FingerAction::Up, to);
}

void Controls::Wheel(float steps) {
  // Before any touch the pointer has no place, so this move comes first and takes a frame of its
  // own.
  if (!hasPointer_) PostFinger(FingerAction::Move, Vec2(host_.GetDisplay().DrawableSize()) / 2.0F);
  Post(engine::WheelEvent{steps});
}

void Controls::Press(engine::Key key) {
  Post(engine::Keystroke{.key = key});
  Post(engine::KeyRelease{key});
}

void Controls::Type(const std::string& text) { Post(engine::Keystroke{.text = text}); }

void Controls::Shot(const std::filesystem::path& file) {
  const std::string png = engine::GetSystem<engine::RenderSystem>().CaptureDisplay().EncodePng();
  if (const auto written = host_.Files().Write(file, png); !written) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), written.Message()));
  }
}

void Controls::SetPaused(bool paused) { engine_.SetInBackground(paused); }

void Controls::PostFinger(FingerAction action, Vec2 pixel) {
  Post(engine::FingerEvent{action, engine::Screen::FromDisplay(pixel)});
  // Set after Post, so that an event refused during a pause does not count.
  hasPointer_ = true;
}

void Controls::Post(engine::InputEvent event) {
  if (engine_.IsPaused()) throw std::runtime_error("the game is paused");
  engine::Input::Post(std::move(event));
  RunFrames(1);
}

}  // namespace drive
