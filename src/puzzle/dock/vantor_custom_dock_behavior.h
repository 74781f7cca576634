#pragma once

#include "puzzle/dock/dock_base.h"

/// The game's dock. It also notices pairs.
class VantorCustom_DockBehavior final : public DockBase {
 public:
  /// None before the first play.
  static engine::Ref<VantorCustom_DockBehavior> Instance() { return instance_; }

  /// Once an element has its slot, before the dock looks for a triple.
  static inline engine::Event<Element> ElementAdded;
  /// As a triple starts to vanish, 0.4 s before it leaves its slots.
  static inline engine::Event<const SlotableList&> MatchCombined;
  /// With the first of each resting pair.
  static inline engine::Event<Element> MatchHelpFound;

  void Init(engine::Ref<ILevelController> levelController) override;
  bool IsAlmostFull() const { return GetSlotsAvailable() <= 1; }
  void CheckMatchHelp();

 private:
  void OnElementAdded(Element element) override { ElementAdded.Invoke(element); }
  void OnMatchCombined(const SlotableList& elements) override;
  void OnArrivalChecked() override { CheckMatchHelp(); }
  void PlayMergeSound() override;

  static inline engine::Ref<VantorCustom_DockBehavior> instance_;
};
