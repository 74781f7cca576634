#pragma once

#include "engine/scene/transform.h"

/// Receives the native plug-in's calls, and shows them by the way an object turns.
class iOSPluginCallBacks : public engine::Component {
 public:
  static void Describe(engine::Type<iOSPluginCallBacks>& type);

  engine::Ref<engine::SceneObject> rotatorObject;
  /// Degrees a second, about the world's axes.
  engine::Vec3 rotationSpeed{100, 0, 0};
  bool rotateUp = true;

  void CallBack();
  void RotateUpCallBack() { rotateUp = true; }
  void RotateDownCallBack() { rotateUp = false; }

 private:
  void OnFrame() override;
};
