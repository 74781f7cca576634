#pragma once

#include "engine/scene/component.h"

namespace Glimmerbark::VeziRivezurev {

/// Starts the save store with its scene, and then removes its own object.
class SaveManagerInitializator : public engine::Component {
 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace Glimmerbark::VeziRivezurev
