/*
 * Picks items at random in proportion to their weights. `GetRandomItem` makes a draw between 0 and
 * the total weight, and `ItemAt` walks the items in order, adding up weights until the sum reaches
 * the draw.
 */
#pragma once

#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "pipkin/core/collections.h"

namespace Pipkin {

template <class T>
struct WeightedItem {
  static void Describe(engine::Type<WeightedItem>& type) {
    type.Field("weight", &WeightedItem::weight).Field("item", &WeightedItem::item);
  }

  float weight = 1;
  T item{};
};

/// Items to draw from, each as likely as its share of the weights.
template <class T>
class WeightedList {
 public:
  static void Describe(engine::Type<WeightedList>& type) { type.Field("items", &WeightedList::items_); }

  void Add(WeightedItem<T> item) { items_.push_back(std::move(item)); }
  const std::vector<WeightedItem<T>>& Items() const { return items_; }
  float TotalWeight() const { return Sum(items_, &WeightedItem<T>::weight); }

  /// An empty list logs an error and gives an empty `T`.
  T GetRandomItem() const {
    if (items_.empty()) {
      engine::LogError("Weighted list can't be empty");
      return T{};
    }
    if (TotalWeight() != 0) return ItemAt(engine::Random::Range(0.0F, TotalWeight()));
    engine::LogWarning("All weights are 0. Returning element with index 0.");
    return items_.front().item;
  }

 private:
  const T& ItemAt(float draw) const {
    float sum = 0;
    for (const auto& [weight, item] : items_) {
      // With weights 1 and 3 the sums are 1 and 4, so a draw of 0.6 gives the first item and 2.5
      // the second. A draw equal to a sum goes to the earlier item.
      if ((sum += weight) >= draw) return item;
    }
    return items_.front().item;
  }

  std::vector<WeightedItem<T>> items_;
};

using WeightedTemplateList = WeightedList<engine::Ref<engine::SceneObject>>;

}  // namespace Pipkin
