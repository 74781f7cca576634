#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The ears for sources with a spatial blend. Without one, every source is heard flat.
class AudioListener final : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
