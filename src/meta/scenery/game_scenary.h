#pragma once

#include "engine/scene/component.h"

/// Shows and hides the shop.
class GameScenary : public engine::Component {
 public:
  static void Describe(engine::Type<GameScenary>& type) {
    type.Field("_gameScenary", &GameScenary::gameScenary);
  }

  static inline engine::Ref<GameScenary> instance;

  /// Holds all of the shop's scenery.
  engine::Ref<engine::SceneObject> gameScenary;

  void ShowGameScenary() { gameScenary->SetActive(true); }
  void HideGameScenary() { gameScenary->SetActive(false); }

 private:
  void OnCreate() override { instance = this; }
};
