/*
 * Lets an animation's events act on the scene: AnimationEnd switches two lists of objects, and
 * AnimationEventHandler invokes authored calls, some of them found by name in a map. That map is
 * filled from the authored list at the first lookup and then kept.
 */
#include "shell/props/animation_listeners.h"

#include <stdexcept>

#include "engine/prelude.h"

using namespace engine;

void AnimationEnd::Describe(Type<AnimationEnd>& type) {
  type.Field("turnOnOnEnd", &AnimationEnd::turnOnOnEnd)
      .Field("turnOffOnEnd", &AnimationEnd::turnOffOnEnd)
      .Operation("AnimationHasEnded", &AnimationEnd::AnimationHasEnded);
}

void AnimationEnd::AnimationHasEnded() {
  // Set before the switching, so a component that wakes by it already reads true. An object in
  // both lists ends up off, as that list runs second.
  animationEnded = true;
  for (const auto object : turnOnOnEnd) object->SetActive(true);
  for (const auto object : turnOffOnEnd) object->SetActive(false);
}

void MotorEventNamed::Describe(Type<MotorEventNamed>& type) {
  type.Field("eventName", &MotorEventNamed::eventName).Field("eventCall", &MotorEventNamed::eventCall);
}

void AnimationEventHandler::Describe(Type<AnimationEventHandler>& type) {
  type.Field("onStartAnimationEvent", &AnimationEventHandler::onStartAnimationEvent)
      .Field("onFinishAnimationEvent", &AnimationEventHandler::onFinishAnimationEvent)
      .Field("eventNames", &AnimationEventHandler::eventNames)
      .Operation("OnStartAnimation", &AnimationEventHandler::OnStartAnimation)
      .Operation("OnFinishAnimation", &AnimationEventHandler::OnFinishAnimation)
      .Operation("OnAnimationEventByName", &AnimationEventHandler::OnAnimationEventByName);
}

void AnimationEventHandler::OnAnimationEventByName(const std::string& eventName) {
  const auto found = DictionaryEventNames().find(eventName);
  if (found == dictionaryEventNames_.end())
    throw std::out_of_range("There is no animation event " + eventName);
  found->second.Invoke();
}

AnimationEventHandler::CallsByName& AnimationEventHandler::DictionaryEventNames() {
  // An empty map stands for one not yet built; once it holds an entry, names added to eventNames
  // later are not found.
  if (!dictionaryEventNames_.empty()) return dictionaryEventNames_;
  for (const auto& [name, calls] : eventNames) {
    if (!dictionaryEventNames_.emplace(name, calls).second) {
      throw std::invalid_argument("The animation event " + name + " is listed twice");
    }
  }
  return dictionaryEventNames_;
}
