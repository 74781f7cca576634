#pragma once

#include "engine/ui/events/pointer_handlers.h"
#include "flowkit/writer/writer.h"

namespace Flowkit {

/// Passes taps on its object to the writer above it.
class DialogInput final : public engine::Component, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEvent&) override { GetComponentInParent<Writer>()->OnNextLineEvent(); }
};

}  // namespace Flowkit
