#pragma once

#include "engine/scene/transform.h"
#include "pipkin/tween/tween_case.h"

namespace Pipkin {

/// Makes a button swell and shrink without end, to ask for a tap.
class Pulse final : public engine::Object {
 public:
  void Start(engine::Ref<engine::Transform> target);
  void Stop();

 private:
  TweenCasePtr beat_;
};

}  // namespace Pipkin
