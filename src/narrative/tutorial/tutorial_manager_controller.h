#pragma once

#include "engine/scene/component.h"

/// Records which tutorial step finished last.
class TutorialManagerController final : public engine::Component {
 public:
  static engine::Ref<TutorialManagerController> Instance() { return instance_; }
  /// Takes the scene's, or makes one that survives scene loads.
  static void CreateInstance();

 private:
  void OnCreate() override;

  // A `Ref` reads as none once its world has gone.
  static inline engine::Ref<TutorialManagerController> instance_;
};
