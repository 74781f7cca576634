/*
 * Covers and uncovers the screen through the transition controller, or calls straight back when
 * there is none, so the caller's next step needs no second path.
 */
#include "narrative/scenes/scene_fades.h"

#include "foundation/locator/glim.h"
#include "shell/transitions/transition_controller.h"

void CoverScene(float seconds, engine::Callback<> onCovered) {
  const auto wipe = Glim::Transitions();
  wipe ? wipe->FadeIn(seconds, std::move(onCovered)) : onCovered();
}

void UncoverScene(engine::Callback<> onUncovered) {
  constexpr float kSeconds = 0.5F;
  const auto wipe = Glim::Transitions();
  wipe ? wipe->FadeOut(kSeconds, std::move(onUncovered)) : onUncovered();
}
