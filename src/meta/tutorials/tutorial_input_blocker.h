#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

/// While it is enabled, only one button of some canvases can be used.
class TutorialInputBlocker : public engine::Component {
 public:
  static void Describe(engine::Type<TutorialInputBlocker>& type);

  void SetAllowedButton(engine::Ref<engine::SceneObject> object);
  void BlockInput() { SetOthersInteractable(false); }
  /// Frees all the other buttons, also those that were unusable before.
  void UnblockInput() { SetOthersInteractable(true); }

 private:
  void OnEnable() override { BlockInput(); }
  void OnDisable() override { UnblockInput(); }
  void SetOthersInteractable(bool interactable);

  engine::Ref<engine::Button> allowedButton_;
  std::vector<engine::Ref<engine::Canvas>> windowsToBlock_;
};

/// Marks an object that keeps taps from what lies under it.
class TutorialUIBlocker : public engine::Component {};
