#pragma once

#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_component.h"

namespace engine {

/// Overrules the size that its object asks of layout. Negative values overrule nothing.
class LayoutElement final : public UiComponent {
 public:
  static void Describe(Type<LayoutElement>& type);

  LayoutElement() : UiComponent(Role::LayoutElement) {}

  /// The layout group above leaves this object alone.
  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;

  LayoutSize Overrule(LayoutSize size, Axis axis) const;
};

}  // namespace engine
