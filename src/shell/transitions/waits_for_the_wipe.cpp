/*
 * Answers the button's press check with waiting while the screen wipe plays and ready otherwise,
 * keeping no state.
 */
#include "shell/transitions/waits_for_the_wipe.h"

#include "shell/transitions/screen_effects_manager.h"

namespace VantorFramework::SceneManagement {

engine::Readiness::State WaitsForTheWipe::PressState() const {
  using State = engine::Readiness::State;
  return ScreenEffectsManager::IsPlaying() ? State::Waiting : State::Ready;
}

}  // namespace VantorFramework::SceneManagement
