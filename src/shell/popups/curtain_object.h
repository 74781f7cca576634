#pragma once

#include <string>

#include "shell/popups/navigation_item.h"

namespace Glimmerbark::RivirevarerManager {

/// A popup that covers the screen and uncovers it, by the states "Enter" and "Exit" of an animator.
class CurtainObject : public NavigationItem {
 public:
  static void Describe(engine::Type<CurtainObject>& type);

  engine::Callback<> animationEndedCallback;

  /// Unless it is authored, the first one on or below this object.
  engine::Ref<engine::Animator> CurtainAnimator();
  void RunAnimation(const std::string& stateName);
  /// Enters, and exits after that many game seconds.
  void EnterExitOnTime(float seconds);
  /// For an event at the end of a clip.
  void AnimationEnded() { animationEndedCallback(); }

 protected:
  void OnStart() override;

 private:
  engine::Ref<engine::Animator> curtainAnimation_;
};

}  // namespace Glimmerbark::RivirevarerManager
