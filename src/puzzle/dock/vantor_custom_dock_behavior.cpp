/*
 * Adds pair detection, events and the merge sound to the base dock. Init leaves the row emptied
 * and hidden, to be shown later by the appear animation. Pairs are looked for after an arrival has
 * been checked and after a triple combines.
 */
#include "puzzle/dock/vantor_custom_dock_behavior.h"

#include "engine/core/log.h"
#include "shell/audio/puddlewhisk_audio_controller.h"
#include "shell/audio/sound_keys.h"

void VantorCustom_DockBehavior::Init(engine::Ref<ILevelController> levelController) {
  instance_ = this;
  DockBase::Init(levelController);
  DisposeQuickly();
  HideSlots();
}

void VantorCustom_DockBehavior::CheckMatchHelp() {
  if (Slots().empty()) return engine::LogError("Slots list is null or empty. Cant check match help.");
  const auto cases = Cases();
  // Starting at 1 compares neighbours and skips rows of fewer than two elements. For kinds A A B
  // B, index 1 reports the first A, the extra step leads to index 3, and that reports the first B.
  for (std::size_t index = 1; index < cases.size(); ++index) {
    const Element first = cases[index - 1]->Behavior;
    if (!cases[index]->IsResting() || !cases[index]->Behavior->IsSameType(first)) continue;
    MatchHelpFound.Invoke(first);
    ++index;  // The pair's second starts no other.
  }
}

void VantorCustom_DockBehavior::OnMatchCombined(const SlotableList& elements) {
  // Listeners go first: MatchHelperController drops its current help here, so a pair found
  // afterwards can start a new wait. In the other order that wait would be cancelled at once.
  MatchCombined.Invoke(elements);
  CheckMatchHelp();
}

void VantorCustom_DockBehavior::PlayMergeSound() {
  PuddlewhiskAudioController::Instance->PlaySFX(SFXKeys::MergeSound);
}
