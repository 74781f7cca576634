/*
 * Repeats one scale beat by starting it again whenever it completes.
 */
#include "pipkin/template/pages/pulse.h"

#include "pipkin/tween/shapes/transform_tween_cases.h"
#include "pipkin/tween/tween_extensions.h"

namespace Pipkin {

void Pulse::Start(engine::Ref<engine::Transform> target) {
  // Without this, a second Start would leave two beats running.
  Stop();
  beat_ = DOPingPongScale(target, 1, 1.05F, 0.9F, Ease::Type::QuadIn, Ease::Type::QuadOut);
  beat_->OnComplete({this, [this, target] { Start(target); }});
}

void Pulse::Stop() { KillActive(beat_); }

}  // namespace Pipkin
