#pragma once

#include "engine/scene/routine.h"

namespace engine {
class CanvasGroup;
class Image;
class SceneLoad;
}  // namespace engine

/// What the splashes do alike.
namespace SplashSteps {

/// Lets the scene activate, and shows the load's progress until the bar is full.
engine::Routine Activate(std::shared_ptr<engine::SceneLoad> load, engine::Ref<engine::Image> bar);

/// Takes a third of a second, in fixed steps. A group that is gone counts as faded.
engine::Routine FadeAway(engine::Ref<engine::CanvasGroup> group);

/// Moves what is left of the first loaded scene into the second.
void MergeIntoNextScene();

}  // namespace SplashSteps
