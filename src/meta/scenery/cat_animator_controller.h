#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

/// Has a cat do one thing after another, at random, while a level is played. Otherwise the cat holds still.
class CatAnimatorController : public engine::Component {
 public:
  static void Describe(engine::Type<CatAnimatorController>& type);

  engine::Ref<engine::Animator> animator;
  /// In seconds.
  float delayBetweenAnimations = 1;
  /// Of states. None is played twice running, unless it is the only one.
  std::vector<std::string> animationClipNames;

  void StartLoop();
  void StopLoop();

 private:
  void OnCreate() override;

  engine::Routine Loop();
  int DrawIndex() const;
  float LengthOf(const std::string& clipName) const;

  engine::RoutineHandle loop_;
  int lastIndex_ = -1;
};
