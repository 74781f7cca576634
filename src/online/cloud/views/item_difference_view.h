#pragma once

#include "engine/scene/component.h"
#include "online/cloud/cloud_items.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// One item of a save: "x240 Coins".
class ItemDifferenceView : public engine::Component {
 public:
  static void Describe(engine::Type<ItemDifferenceView>& type);

  /// Replaces the children of `parent` by a copy of `row` for each of `values`, with the icon and name of the
  /// local item at the same place. Values beyond the local items are left out.
  static void List(const CloudItems& values, engine::Ref<ItemDifferenceView> row,
                   engine::Ref<engine::Transform> parent);

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> differenceValue;
};
