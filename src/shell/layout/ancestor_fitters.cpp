#include "shell/layout/ancestor_fitters.h"

#include "engine/prelude.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "shell/layout/orientation_layouts.h"

using namespace engine;

namespace {

/// The size of the first rectangle at or above the ancestor that many generations up.
Vec2 SizeOfAncestor(Ref<Transform> transform, int generations) {
  while (generations-- > 0) transform = transform->Parent();
  return transform->GetComponentInParent<RectTransform>()->Size();
}

}  // namespace

void AutoHeight::Describe(Type<AutoHeight>& type) {
  type.Field("layoutElementComponent", &AutoHeight::layoutElementComponent);
}

void AutoHeight::OnStart() { layoutElementComponent->preferredHeight = SizeOfAncestor(GetTransform(), 2).y; }

void Calcule::Describe(Type<Calcule>& type) { type.Field("Grid", &Calcule::Grid); }

void Calcule::OnStart() {
  const Vec2 cells = IsLandscape() ? Vec2(2, 1) : Vec2(1, 2);
  const Padding& padding = Grid->padding;
  const Vec2 gaps = Grid->spacing + Vec2(padding.left + padding.right, padding.top + padding.bottom);
  Grid->cellSize = SizeOfAncestor(GetTransform(), 3) / cells - gaps;
}
