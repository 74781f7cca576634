#pragma once

#include "engine/scene/system.h"

namespace engine {

/// Gives the UI its input before the components' steps, and lays it out after them. It goes after the input
/// system, and after whatever moves cameras.
class UiSystem final : public System {
 public:
  UiSystem();

  void BeginFrame() override;
  void Settle() override;
};

}  // namespace engine
