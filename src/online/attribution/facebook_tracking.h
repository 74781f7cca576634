#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"

/// The callbacks that a social network's client would be given. They only log.
class FacebookTracking : public engine::Component {
 public:
  void OnInit() {
    engine::Log("FB INITIALIZED AND analitics will be activated");
    engine::Log("FB INITIALIZED");
  }

  void OnHide(bool isGameShown) { engine::Log("FB: the game is {}", isGameShown ? "shown" : "hidden"); }
};
