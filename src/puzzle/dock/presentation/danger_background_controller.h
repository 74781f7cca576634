#pragma once

#include "engine/scene/component.h"
#include "puzzle/dock/presentation/free_slots_watch.h"

/// Shows the danger background while few dock slots are free.
class DangerBackgroundController : public engine::Component {
 public:
  static void Describe(engine::Type<DangerBackgroundController>& type);

  engine::Ref<engine::SceneObject> DangerBackground;
  int SlotsAvailableToTrigger = 6;

 private:
  void OnStart() override;
  /// Undo, a revive and the extra slot free slots without adding anything, so it also follows the count.
  void OnLateFrame() override;
  void CheckFreeSlots();
  void Hide() { DangerBackground->SetActive(false); }

  FreeSlotsWatch freeSlots_;
};
