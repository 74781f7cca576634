/*
 * Closing steps of a splash: the routines spread scene activation and a fade over several frames,
 * while the merge is done in one call.
 */
#include "shell/boot/splash_steps.h"

#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"

namespace SplashSteps {

engine::Routine Activate(std::shared_ptr<engine::SceneLoad> load, engine::Ref<engine::Image> bar) {
  load->allowActivation = true;
  while (!load->IsDone()) {
    bar->fillAmount = load->Progress();
    co_await engine::NextFrame{};
  }
  bar->fillAmount = 1;
}

engine::Routine FadeAway(engine::Ref<engine::CanvasGroup> group) {
  constexpr float kStep = 3 * engine::Time::kFixedStep;
  // The group is tested again after each wait, since it may be destroyed between two steps.
  while (group && group->alpha > 0) {
    // Clamping lands alpha on exactly 0, which ends the loop.
    group->alpha = std::max(0.0F, group->alpha - kStep);
    co_await engine::FixedStep{};
  }
}

void MergeIntoNextScene() { engine::Scenes::Merge(engine::Scenes::At(0), engine::Scenes::At(1)); }

}  // namespace SplashSteps
