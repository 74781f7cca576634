/*
 * Averages the frame rate over short periods and writes it, with the display mode, into a label.
 * OnStart measures the canvas, hides the object and publishes the component as Instance. SetActive
 * and Toggle work through Instance, so they need OnStart to have run.
 */
#include "qa/overlays/pointer_input.h"

#include "engine/core/format.h"
#include "engine/core/rounding.h"
#include "engine/host/host.h"
#include "engine/prelude.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas.h"

void PointerInput::Describe(engine::Type<PointerInput>& type) {
  type.Field("CrossPointer", &PointerInput::CrossPointer)
      .Field("txtFps", &PointerInput::txtFps)
      .Field("updateRateSeconds", &PointerInput::updateRateSeconds);
}

void PointerInput::SetActive(bool Status, bool OnlyPointers) {
  engine::Log(Instance->LogName());
  Instance->txtFps->GetObject().SetActive(true);
  Instance->GetObject().SetActive(Status);
  Instance->OnlyPointers = OnlyPointers;
}

void PointerInput::Toggle(bool OnlyPointers) { SetActive(!Instance->GetObject().ActiveSelf(), OnlyPointers); }

void PointerInput::OnStart() {
  GetObject().SetActive(false);
  canvas = GetTransform().Parent()->GetComponentInParent<engine::Canvas>();
  canvas->Fit();
  const engine::Vec2 size = canvas->GetRectTransform()->Size();
  screenW = size.x / 2;
  screenH = size.y / 2;
  // A canvas 1080 units high on a screen of 2160 pixels gives 0.5.
  Base = size.y / float(engine::Screen::Height());
  engine::Log("Canvas height: {}, screen height: {}", size.y, engine::Screen::Height());
  Instance = this;
}

void PointerInput::OnFrame() {
  ++frameCount;
  // Unscaled time keeps the reading true when the game's time is slowed or paused.
  dt += engine::Time::UnscaledDeltaTime();
  measured_ += engine::Time::UnscaledDeltaTime();
  // At a rate of 4 the period is 0.25 s. With frames of 0.1 s the third brings dt to 0.3, so fps
  // is 3 / 0.3 = 10 and dt keeps 0.05 for the next period.
  if (const float period = 1 / updateRateSeconds; dt > period) {
    fps = float(std::exchange(frameCount, 0)) / std::exchange(measured_, 0);
    dt -= period;
  }
  txtFps->text =
      engine::Format("{0} {1:0.0} FPS", engine::Host::Current().GetDisplayMode(), engine::Round(fps, 1));
}
