/*
 * A pool that hands out copies of several templates, picked by index or by a weighted draw. It
 * offers its list to PoolBase through the TemplateCount and TemplateAt overrides, and gets its
 * objects from TakeCopy and AddCopy by the index of the template. The weights matter only inside
 * this class.
 */
#pragma once

#include "pipkin/pools/pool_base.h"

namespace Pipkin {

struct MultiPoolTemplate {
  static void Describe(engine::Type<MultiPoolTemplate>& type);

  engine::Ref<engine::SceneObject> Template;
  int Weight = 0;
  /// For authoring tools.
  bool isWeightLocked = false;
};

/// Several templates under one name, drawn by weight.
class PoolMultiple final : public PoolBase {
 public:
  // Negative, so it cannot be the index of a template.
  static constexpr int kByWeight = -1;

  static void Describe(engine::Type<PoolMultiple>& type);

  /// A registered pool.
  static std::shared_ptr<PoolMultiple> Create(std::vector<MultiPoolTemplate> templates, std::string name,
                                              engine::Ref<engine::Transform> container = {});

  PoolMultiple() = default;
  PoolMultiple(std::vector<MultiPoolTemplate> templates, std::string name,
               engine::Ref<engine::Transform> container)
      : PoolBase(std::move(name), container), multiPoolTemplatesList_(std::move(templates)) {}

  // An index that no template has throws `std::out_of_range`.
  ObjectRef GetPooledObject() override { return GetPooledObject(kByWeight); }
  ObjectRef GetPooledObject(int poolIndex) {
    return TakeCopy(poolIndex == kByWeight ? DrawIndex() : poolIndex);
  }
  ObjectRef AddObjectToPool(int poolIndex, bool state) { return AddCopy(poolIndex, state); }
  // Checked by at(): an index past the end throws, and so does a negative one, since it turns into
  // a huge unsigned number.
  const MultiPoolTemplate& GetTemplateByIndex(int index) const { return multiPoolTemplatesList_.at(index); }

 private:
  int TemplateCount() const override { return static_cast<int>(multiPoolTemplatesList_.size()); }
  ObjectRef TemplateAt(int index) const override { return GetTemplateByIndex(index).Template; }
  int DrawIndex() const;

  std::vector<MultiPoolTemplate> multiPoolTemplatesList_;
};

}  // namespace Pipkin
