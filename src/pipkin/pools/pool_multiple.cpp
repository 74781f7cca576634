/*
 * Describes the weighted pool's fields to the engine, creates registered pools and picks a
 * template at random in proportion to its weight.
 */
#include "pipkin/pools/pool_multiple.h"

#include "engine/core/random.h"

namespace Pipkin {

void MultiPoolTemplate::Describe(engine::Type<MultiPoolTemplate>& type) {
  type.Field("Template", &MultiPoolTemplate::Template)
      .Field("Weight", &MultiPoolTemplate::Weight)
      .Field("isWeightLocked", &MultiPoolTemplate::isWeightLocked);
}

void PoolMultiple::Describe(engine::Type<PoolMultiple>& type) {
  type.Base<PoolBase>().Field("multiPoolTemplatesList", &PoolMultiple::multiPoolTemplatesList_);
}

std::shared_ptr<PoolMultiple> PoolMultiple::Create(std::vector<MultiPoolTemplate> templates, std::string name,
                                                   engine::Ref<engine::Transform> container) {
  return MakeRegistered<PoolMultiple>(std::move(templates), std::move(name), container);
}

// Draws a number and takes weights off it until nothing is left. With weights 2, 0 and 3, a draw
// of 3 leaves 1, 1, then -2, so index 2 is returned.
int PoolMultiple::DrawIndex() const {
  int total = 0;
  for (const MultiPoolTemplate& entry : multiPoolTemplatesList_) total += entry.Weight;
  int left = engine::Random::Range(1, total + 1);
  for (int index = 0; index < TemplateCount(); ++index) {
    if ((left -= GetTemplateByIndex(index).Weight) <= 0) return index;
  }
  // The fallback when the weights do not use up the draw.
  return 0;
}

}  // namespace Pipkin
