#include "shell/popups/curtain_object.h"

#include "engine/animation/machines/animator.h"
#include "engine/prelude.h"

namespace Glimmerbark::RivirevarerManager {

using namespace engine;

void CurtainObject::Describe(Type<CurtainObject>& type) {
  type.Base<NavigationItem>()
      .Field("curtainAnimation", &CurtainObject::curtainAnimation_)
      .Operation("RunAnimation", &CurtainObject::RunAnimation)
      .Operation("EnterExitOnTime", &CurtainObject::EnterExitOnTime)
      .Operation("AnimationEnded", &CurtainObject::AnimationEnded);
}

void CurtainObject::OnStart() {
  NavigationItem::OnStart();
  CurtainAnimator();
}

Ref<Animator> CurtainObject::CurtainAnimator() {
  if (!curtainAnimation_) curtainAnimation_ = GetComponentInChildren<Animator>();
  return curtainAnimation_;
}

void CurtainObject::RunAnimation(const std::string& stateName) {
  if (const auto animator = CurtainAnimator()) animator->Play(stateName);
}

void CurtainObject::EnterExitOnTime(float seconds) {
  RunAnimation("Enter");
  CallAfter(seconds, {this, [this] { RunAnimation("Exit"); }});
}

}  // namespace Glimmerbark::RivirevarerManager
