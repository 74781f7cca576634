#pragma once

#include "puzzle/dock/dock_base.h"

namespace Pipkin {

/// The template's dock.
class DockBehavior final : public DockBase {
 public:
  // Listeners go with their owners, and so with their world.
  /// Once an element has its slot, before the dock looks for a triple.
  static inline engine::Event<Element> ElementAdded;
  // Listeners go with their owners, and so with their world.
  /// As a triple starts to vanish.
  static inline engine::Event<const SlotableList&> MatchCombined;

 private:
  void OnElementAdded(Element element) override { ElementAdded.Invoke(element); }
  void OnMatchCombined(const SlotableList& elements) override { MatchCombined.Invoke(elements); }
  void PlayMergeSound() override;
};

}  // namespace Pipkin
