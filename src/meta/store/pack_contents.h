#pragma once

#include "engine/scene/component.h"
#include "puzzle/power_ups/pu_type.h"

namespace engine {
class Label;
}

/// Writes what the pack of the `PowerUpStoreButton` beside it grants, so that its card cannot promise more.
class PackContents : public engine::Component {
 public:
  static void Describe(engine::Type<PackContents>& type);

  engine::Ref<engine::Label> coinsText;
  std::map<PUType, engine::Ref<engine::Label>> powerUpTexts;

 private:
  void OnCreate() override;
};
