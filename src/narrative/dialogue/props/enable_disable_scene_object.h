#pragma once

#include <string>

#include "engine/scene/component.h"

/// Lets flowcharts and scene events show and hide an object, and play its sounds.
class EnableDisableSceneObject final : public engine::Component {
 public:
  static void Describe(engine::Type<EnableDisableSceneObject>& type);

  // Each is optional.
  engine::Ref<engine::SceneObject> objectToChange;
  std::string openSFX;
  std::string closeSFX;

  void EnableGO() { SetShown(true); }
  void DisableGO() { SetShown(false); }
  void EnterSound() { Play(openSFX); }
  void ExitSound() { Play(closeSFX); }

 private:
  void SetShown(bool shown);
  static void Play(const std::string& sound);
};
