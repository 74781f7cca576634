#pragma once

#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/events/readiness.h"
#include "flowkit/writer/writer.h"

namespace Flowkit {

/// Passes taps on its object to the writer above it. It takes them only while a line is written or waits
/// for its tap: between two lines, and after the last one while its dialog waits to fade, a tap would do
/// nothing, so it is caught and refused rather than looking ready.
class DialogInput final : public engine::PressCondition, public engine::IPointerClickHandler {
 public:
  engine::Readiness::State PressState() const override {
    const auto writer = GetComponentInParent<Writer>();
    return writer && writer->IsWriting() ? engine::Readiness::State::Ready
                                         : engine::Readiness::State::Waiting;
  }
  void OnPointerClick(engine::PointerEvent&) override { GetComponentInParent<Writer>()->OnNextLineEvent(); }
};

}  // namespace Flowkit
