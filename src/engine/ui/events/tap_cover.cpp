#include "engine/ui/events/tap_cover.h"

#include <algorithm>
#include <vector>

#include "engine/scene/per_world.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/tap_guard.h"
#include "engine/ui/ui_node.h"

namespace engine {
namespace {

/// Those that are active, of the world that runs; they leave it on their disable, before they can be
/// destroyed, and a new world starts with none, whatever the last one left.
PerWorld<std::vector<const TapCover*>> active;

std::vector<const TapCover*>& Active() { return *active; }

bool IsWithin(const SceneObject& object, const SceneObject& holder) {
  for (const SceneObject* at = &object; at; at = ParentOf(*at)) {
    if (at == &holder) return true;
  }
  return false;
}

}  // namespace

bool TapCover::Covers(const SceneObject& object) {
  return std::ranges::any_of(Active(), [&](const TapCover* cover) {
    const SceneObject& own = cover->GetObject();
    return !IsWithin(object, own) && TapGuard::DrawnAt(object) <= TapGuard::DrawnAt(own);
  });
}

void TapCover::OnEnable() { Active().push_back(this); }

void TapCover::OnDisable() { std::erase(Active(), this); }

}  // namespace engine
