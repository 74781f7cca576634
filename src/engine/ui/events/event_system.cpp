/*
 * Keeps the enabled event systems in a list whose first entry is the current one, and answers what
 * lies under a screen position. Canvases are asked before the world, so their hits come first. The
 * selection belongs to each system, and changing it sends events to the old and the new object.
 */
#include "engine/ui/events/event_system.h"

#include "engine/render/drawing/live_list.h"
#include "engine/ui/events/input_module.h"
#include "engine/ui/events/raycast.h"
#include "engine/ui/events/world_raycaster.h"

namespace engine {

Ref<EventSystem> EventSystem::Current() {
  const auto& enabled = LiveList<EventSystem>::Items();
  return enabled.empty() ? nullptr : enabled.front();
}

bool EventSystem::IsPointerOverUi(int pointerId) {
  const auto current = Current();
  const auto module = current ? current->CurrentInputModule() : nullptr;
  return module && module->IsPointerOverUi(pointerId);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 position) {
  std::vector<RaycastResult> hits;
  RaycastCanvases(position, &hits);
  std::ranges::copy(WorldRaycaster::RaycastAll(position), std::back_inserter(hits));
  return hits;
}

RaycastResult EventSystem::Raycast(Vec2 position) {
  if (const RaycastResult hit = RaycastCanvases(position); hit.object) return hit;
  const auto behind = WorldRaycaster::RaycastAll(position);
  return behind.empty() ? RaycastResult{} : behind.front();
}

void EventSystem::SetSelectedObject(Ref<SceneObject> object) {
  // Selecting the same object again sends nothing.
  if (selected_ == object) return;
  PointerEvent event;
  // The new selection is stored before the old object hears of it. If its handler selects
  // something else, the test below fails and `object` gets no select event.
  SendPointerEvent(std::exchange(selected_, object), PointerEventType::Deselect, event);
  if (selected_ == object) SendPointerEvent(object, PointerEventType::Select, event);
}

Ref<InputModule> EventSystem::CurrentInputModule() const {
  Ref<InputModule> last;
  for (const auto& component : GetObject().OwnedComponents()) {
    auto* module = dynamic_cast<InputModule*>(component.get());
    if (module && module->IsActiveAndEnabled()) last = module;
  }
  return last;
}

void EventSystem::OnEnable() { LiveList<EventSystem>::Add(*this); }

void EventSystem::OnDisable() {
  LiveList<EventSystem>::Remove(*this);
  // Without this, objects pressed or dragged at that moment would not hear the end of it. The
  // system has already left the list, so handlers no longer find it as the current one.
  if (const auto module = CurrentInputModule()) module->CancelPresses();
}

}  // namespace engine
