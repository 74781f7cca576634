#pragma once

#include "engine/scene/component.h"
#include "engine/scene/find.h"
#include "engine/scene/lifetime.h"

namespace GlimFirebase {

/// Gives `T`, which derives from it, one instance. That does not survive scene loads.
template <class T>
class Singleton : public engine::Component {
 public:
  /// The one known, else the first in the loaded scenes, else a new one on an object named "Controller".
  static engine::Ref<T> Instance() {
    if (!instance) instance = engine::FindComponent<T>();
    if (!instance) instance = engine::SceneObject::Create("Controller")->AddComponent<T>();
    return instance;
  }

 protected:
  /// A second copy destroys its own object.
  void OnCreate() override {
    if (!instance) instance = static_cast<T*>(this);
    if (!IsInstance()) engine::Destroy(GetObject());
  }

  bool IsInstance() const { return instance.Id() == Id(); }

 private:
  // It reads as none once its world has gone, and the next world finds or makes its own.
  static inline engine::Ref<T> instance;
};

}  // namespace GlimFirebase
