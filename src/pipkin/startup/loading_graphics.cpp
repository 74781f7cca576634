/*
 * Shows the loading messages and removes the screen when loading ends. It listens to `GameLoading`
 * only while enabled, and its object outlives the scene change so that it can still fade
 * afterwards.
 */
#include "pipkin/startup/loading_graphics.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "pipkin/startup/game_loading.h"
#include "pipkin/tween/shapes/ui_tween_cases.h"
#include "pipkin/ui/ui_utils.h"

namespace Pipkin {

void LoadingGraphics::Describe(engine::Type<LoadingGraphics>& type) {
  type.Field("loadingText", &LoadingGraphics::loadingText)
      .Field("backgroundImage", &LoadingGraphics::backgroundImage)
      .Field("canvasScaler", &LoadingGraphics::canvasScaler)
      .Field("loadingCamera", &LoadingGraphics::loadingCamera);
}

void LoadingGraphics::OnCreate() {
  engine::KeepAcrossScenes(GetObject());
  UIUtils::MatchSize(canvasScaler);
  OnLoading(0, "Loading..");
}

void LoadingGraphics::OnEnable() {
  GameLoading::OnLoading.Add(this, &LoadingGraphics::OnLoading);
  GameLoading::OnLoadingFinished.Add(this, &LoadingGraphics::OnLoadingFinished);
}

void LoadingGraphics::OnDisable() {
  // Undoes `OnEnable`; otherwise enabling the screen again would add each listener twice.
  GameLoading::OnLoading.RemoveAllOf(this);
  GameLoading::OnLoadingFinished.RemoveAllOf(this);
}

// The progress value is ignored; only the message is shown.
void LoadingGraphics::OnLoading(float, const std::string& message) { loadingText->text = message; }

void LoadingGraphics::OnLoadingFinished() {
  // Unscaled time lets the fade finish even if the game starts paused with a time scale of 0.
  const Timing fade = Timing::Unscaled(0.6F);
  DOFade(loadingText, 0, fade);
  // Both fades share one timing, so the end of this one can remove the whole object.
  DOFade(backgroundImage, 0, fade)->OnComplete({this, [this] { engine::Destroy(GetObject()); }});
}

}  // namespace Pipkin
