#pragma once

#include "engine/scene/component.h"

namespace engine {
class GridLayoutGroup;
class LayoutElement;
}  // namespace engine

/// When it starts, makes a layout element ask for the height of this object's grandparent.
class AutoHeight : public engine::Component {
 public:
  static void Describe(engine::Type<AutoHeight>& type);

  engine::Ref<engine::LayoutElement> layoutElementComponent;

 private:
  void OnStart() override;
};

/// When it starts, sizes a grid's cells so that two fill this object's great-grandparent: side by side in
/// landscape, else one above the other.
class Calcule : public engine::Component {
 public:
  static void Describe(engine::Type<Calcule>& type);

  engine::Ref<engine::GridLayoutGroup> Grid;

 private:
  void OnStart() override;
};
