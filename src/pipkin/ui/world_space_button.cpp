/*
 * Clicks buttons in the scene by casting a ray from the main camera at their box colliders.
 * Buttons join a list kept per world when enabled and leave it when disabled, so `Raycast` tests
 * only enabled ones. The hit goes to `ClickButton`, so the click itself comes a frame after
 * `Raycast` returns.
 */
#include "pipkin/ui/world_space_button.h"

#include <limits>

#include "engine/physics/box_collider.h"
#include "engine/render/cameras/camera.h"
#include "engine/ui/controls/button.h"
#include "pipkin/ui/ui_utils.h"

namespace Pipkin {

void WorldSpaceButton::Press(engine::PointerEvent& event) const { button_->OnPointerDown(event); }
void WorldSpaceButton::Release(engine::PointerEvent& event) const { button_->OnPointerUp(event); }

// Listeners may come before this object has been active.
void WorldSpaceButton::AddOnClickListener(SimpleCallback listener) {
  GetComponent<engine::Button>()->onClick.Add(std::move(listener));
}

void WorldSpaceButton::RemoveOnClickListener(const SimpleCallback& listener) {
  GetComponent<engine::Button>()->onClick.Remove(listener);
}

void WorldSpaceButton::OnCreate() {
  button_ = GetComponent<engine::Button>();
  boxCollider_ = GetComponent<engine::BoxCollider>();
}

void WorldSpaceButton::OnEnable() { WorldSpaceRaycaster::world_->buttons.push_back(this); }
void WorldSpaceButton::OnDisable() { std::erase(WorldSpaceRaycaster::world_->buttons, this); }

bool WorldSpaceRaycaster::Raycast(engine::Vec2 screenPoint) {
  // Cleared before the early return, so that a miss does not leave the previous hit in
  // `PressedButton`.
  pressedButton_ = nullptr;
  if (world_->buttons.empty()) return false;
  const engine::Ray ray = engine::Camera::Main()->ScreenPointToRay(screenPoint);
  float nearest = std::numeric_limits<float>::infinity();
  for (const auto button : world_->buttons) {
    const auto distance = button->IsInitialized() ? button->boxCollider_->Raycast(ray) : std::nullopt;
    // At equal distances the button that was enabled first wins, as a later one must be strictly
    // nearer.
    if (!distance || *distance >= nearest) continue;
    nearest = *distance;
    pressedButton_ = button;
  }
  if (pressedButton_) ClickButton(pressedButton_->button_);
  return bool(pressedButton_);
}

}  // namespace Pipkin
