#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"

/// Switches objects on, and then others off, at an event of an animation.
class AnimationEnd : public engine::Component {
 public:
  static void Describe(engine::Type<AnimationEnd>& type);

  std::vector<engine::Ref<engine::SceneObject>> turnOnOnEnd;
  std::vector<engine::Ref<engine::SceneObject>> turnOffOnEnd;
  bool animationEnded = false;

  void AnimationHasEnded();
};

struct MotorEventNamed {
  static void Describe(engine::Type<MotorEventNamed>& type);

  std::string eventName;
  engine::CallList<> eventCall;
};

/// Answers the events of an animation with authored calls.
class AnimationEventHandler : public engine::Component {
 public:
  using CallsByName = std::map<std::string, engine::CallList<>>;

  static void Describe(engine::Type<AnimationEventHandler>& type);

  engine::CallList<> onStartAnimationEvent;
  engine::CallList<> onFinishAnimationEvent;
  std::vector<MotorEventNamed> eventNames;

  void OnStartAnimation() { onStartAnimationEvent.Invoke(); }
  void OnFinishAnimation() { onFinishAnimationEvent.Invoke(); }
  /// Throws `std::out_of_range` for a name that is not listed.
  void OnAnimationEventByName(const std::string& eventName);
  /// Built from `eventNames` on first use, when a repeated name throws `std::invalid_argument`.
  CallsByName& DictionaryEventNames();

 private:
  CallsByName dictionaryEventNames_;
};
