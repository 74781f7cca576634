/*
 * Turns an object a little on each frame and lets the plug-in's calls choose the direction, by
 * setting a flag that the next frame reads. Without an object the frame does nothing.
 */
#include "qa/samples/ios_plugin_call_backs.h"

#include "engine/scene/time.h"
#include "shell/platform/ios/ios_plugin.h"

void iOSPluginCallBacks::Describe(engine::Type<iOSPluginCallBacks>& type) {
  using T = iOSPluginCallBacks;
  type.Field("rotatorObject", &T::rotatorObject)
      .Field("rotationSpeed", &T::rotationSpeed)
      .Field("rotateUp", &T::rotateUp)
      .Operation("CallBack", &T::CallBack)
      .Operation("RotateUpCallBack", &T::RotateUpCallBack)
      .Operation("RotateDownCallBack", &T::RotateDownCallBack);
}

void iOSPluginCallBacks::CallBack() { iOSPlugin::ShowAlert("CallBack", "Callback Executed..."); }

void iOSPluginCallBacks::OnFrame() {
  if (!rotatorObject) return;
  // rotateUp flips the x part alone. With the default speed and a frame of 0.02 seconds the turn
  // is 2 degrees about x, or -2 after RotateDownCallBack.
  const engine::Vec3 turn =
      rotationSpeed * engine::Vec3(rotateUp ? 1 : -1, 1, 1) * float(engine::Time::DeltaTime());
  engine::Transform& transform = rotatorObject->GetTransform();
  // With the turn on the left it applies about the world's axes; on the right it would follow the
  // object's own.
  transform.SetRotation(engine::FromEulerAngles(turn) * transform.Rotation());
}
