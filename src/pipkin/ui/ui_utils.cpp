/*
 * Measures the screen for layout, and lets code click buttons and hook pointer events. Wide means
 * the same in both checks, as they share one threshold.
 */
#include "pipkin/ui/ui_utils.h"

#include "engine/render/cameras/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/event_trigger.h"
#include "pipkin/tween/tween.h"

namespace Pipkin {
namespace {

constexpr float kPhoneAspect = 9.0F / 16;
constexpr float kSelectedSeconds = 0.2F;

void ClearSelection() {
  if (const auto eventSystem = engine::EventSystem::Current()) eventSystem->SetSelectedObject(nullptr);
}

}  // namespace

bool UIUtils::IsWideScreen(const engine::Camera& camera) { return camera.Aspect() > kPhoneAspect; }

void UIUtils::MatchSize(engine::Ref<engine::CanvasScaler> canvasScaler) {
  // A 3:4 tablet has an aspect of 0.75, above 0.5625, and matches height; a 9:19 phone has about
  // 0.47 and matches width. Exactly 9:16 counts as not wide.
  canvasScaler->matchWidthOrHeight = engine::Screen::Aspect() > kPhoneAspect ? 1 : 0;
}

float UIUtils::GetDeviceDiagonalSizeInInches() {
  // Pixels over dots per inch give inches: 1080 x 1920 at 400 dpi is 2.7 x 4.8, a diagonal of
  // about 5.5.
  return glm::length(engine::Vec2(engine::Screen::Size()) / engine::Screen::Dpi());
}

void UIExtensions::ClickButton(engine::Ref<engine::Button> button) {
  button->Select();
  Tween::NextFrame({button, [object = engine::Ref(button->GetObject())] {
                      engine::PointerEvent click;
                      engine::SendPointerEvent(object, engine::PointerEventType::PointerClick, click);
                      // The timer starts at the click, not at the selection, and clears whatever
                      // is selected by then.
                      Tween::DelayedCall(kSelectedSeconds, &ClearSelection);
                    }});
}

void UIExtensions::AddEvent(engine::SceneObject& object, engine::PointerEventType type,
                            engine::Callback<engine::PointerEvent&> callback) {
  // Calls for the same object share one trigger, so a new callback joins the earlier ones.
  object.GetOrAddComponent<engine::EventTrigger>()->Add(type, std::move(callback));
}

void UIExtensions::AddEvent(const engine::Component& component, engine::PointerEventType type,
                            engine::Callback<engine::PointerEvent&> callback) {
  AddEvent(component.GetObject(), type, std::move(callback));
}

}  // namespace Pipkin
