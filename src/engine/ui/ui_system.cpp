/*
 * Ties the UI to the frame: Input gets a probe that tells whether a raycast hits an object, and
 * the two steps drive the input module and the canvases.
 */
#include "engine/ui/ui_system.h"

#include "engine/input/input.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/input_module.h"

namespace engine {

UiSystem::UiSystem() {
  Input::SetUiProbe([](Vec2 position) { return bool(EventSystem::Raycast(position).object); });
}

void UiSystem::BeginFrame() {
  const auto events = EventSystem::Current();
  // Without an event system or a current module, the frame passes without UI input.
  if (const auto module = events ? events->CurrentInputModule() : nullptr) module->Process();
}

void UiSystem::Settle() { Canvas::UpdateAll(); }

}  // namespace engine
