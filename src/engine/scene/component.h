#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

class RectTransform;

/// One behaviour of a scene object. Override the steps that you need; a component is visited only for those.
/// Its constructor must not use the scene: it has no object yet, and templates are constructed too.
class Component : public Object {
 public:
  SceneObject& GetObject() const { return *object_; }
  Transform& GetTransform() const { return object_->GetTransform(); }
  /// None when the object has a plain transform.
  Ref<RectTransform> GetRectTransform() const;
  const std::string& Name() const { return object_->Name(); }
  std::string LogName() const override;

  bool Enabled() const { return enabled_; }
  /// The enable or disable step runs inside the call. Routines go on either way.
  void SetEnabled(bool enabled);
  /// True from the enable step to the disable step.
  bool IsActiveAndEnabled() const { return live_; }

  template <class T>
  Ref<T> GetComponent() const {
    return object_->GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return object_->GetComponentInChildren<T>(inactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return object_->GetComponentsInChildren<T>(inactive);
  }

  /// Runs `routine` to its first wait. It ends silently when this component is destroyed or its object is
  /// deactivated; on an object that is not active it is refused, with an error.
  RoutineHandle StartRoutine(Routine routine);
  /// Calls back after that many game seconds. It is a routine, and ends as one does.
  RoutineHandle CallAfter(double seconds, Callback<> callback);
  void StopAllRoutines();

 private:
  friend class Hierarchy;
  friend class StepLists;
  friend class World;

  enum Step : std::uint8_t { kFixed, kFrame, kLate, kEndOfFrame, kStepCount };

  /// Once, when the object first becomes active, even if this component is disabled. Fields are filled by
  /// then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, after all pending creations and before this component's first frame.
  virtual void OnStart() {}
  virtual void OnFixedStep() { Lack(kFixed); }
  virtual void OnFrame() { Lack(kFrame); }
  /// After every frame step, the routines and the animations.
  virtual void OnLateFrame() { Lack(kLate); }
  /// After the picture is drawn.
  virtual void OnEndOfFrame() { Lack(kEndOfFrame); }
  virtual void OnDisable() {}
  /// Only for a component that has had its create step.
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

  /// A step that is not overridden reports so on its first call, and is never called again.
  void Lack(Step step) { lacked_[step] = true; }
  /// Runs whichever of the create, enable and disable steps the present state calls for.
  void CatchUp();

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool dying_ = false;
  bool hostedRoutines_ = false;
  bool lacked_[kStepCount] = {};
  bool listed_[kStepCount] = {};
};

}  // namespace engine
