#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Which components are waiting to start, and which have each of the repeating steps.
class StepLists {
 public:
  void NoteEnabled(Component& component);

  /// Also starts the components that those starts create.
  void RunStarts();
  void Run(Component::Step step);

 private:
  void List(Component& component);

  std::vector<Ref<Component>> unstarted_;
  std::array<std::vector<Ref<Component>>, Component::kStepCount> lists_;
};

}  // namespace engine
