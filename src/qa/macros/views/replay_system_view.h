#pragma once

#include "engine/scene/component.h"

/// Shows and hides the replay tool when the cheats popup's page asks.
class ReplaySystemView : public engine::Component {
 public:
  static void Describe(engine::Type<ReplaySystemView>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::SceneObject> replayTool_;
};

/// Marks the panel in which a macro is named and saved.
class ReplayFileControllerView : public engine::Component {};
