#pragma once

#include "engine/assets/streaming.h"
#include "engine/scene/transform.h"

namespace engine {

/// One copy of a streamed template, with the hold on that template. It is a member of the component that
/// shows the copy, which must call `Release` when it is destroyed.
class StreamedInstance {
 public:
  /// Releases what it has, and makes a copy below `parent` in a later frame. Then `owner` is called back;
  /// when the load fails, an error is logged instead.
  void Replace(Ref<Object> owner, const AssetReference& prefab, Ref<Transform> parent,
               Callback<> onMade = {});
  /// Destroys the copy; one that is still on its way is never made.
  void Release();

  /// None until the copy is made.
  Ref<SceneObject> Get() const { return instance_; }
  /// From `Replace` until its load has ended, made or failed.
  bool IsOnItsWay() const { return load_ && !load_->IsDone(); }

 private:
  AssetHandle load_;
  Ref<SceneObject> instance_;
};

}  // namespace engine
