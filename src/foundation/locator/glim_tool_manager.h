#pragma once

#include "engine/scene/component.h"

namespace Glimmerbark::RivirevarerManager {

/// A shared manager whose start-up is run by `Glim`, in a fixed order.
class GlimToolManager : public engine::Component {
 public:
  virtual void Init() = 0;
};

}  // namespace Glimmerbark::RivirevarerManager
