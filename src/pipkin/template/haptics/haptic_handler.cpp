/*
 * Plays a component's configured vibration through `Haptic`, which still applies the saved switch
 * and drops durations that are not above zero. The handler's own streak limits how often it plays
 * and how strong quick repeats get.
 */
#include "pipkin/template/haptics/haptic_handler.h"

#include "engine/scene/time.h"
#include "pipkin/template/haptics/haptic.h"

namespace Pipkin {

void HapticHandler::Describe(engine::Type<HapticHandler>& type) {
  type.Field("duration", &HapticHandler::duration)
      .Field("intensity", &HapticHandler::intensity)
      .Field("advancedSettings", &HapticHandler::advancedSettings)
      .Field("minDelay", &HapticHandler::minDelay)
      .Field("dynamicIntensity", &HapticHandler::dynamicIntensity)
      .Field("intensityRange", &HapticHandler::intensityRange)
      .Field("intensitySteps", &HapticHandler::intensitySteps)
      .Field("intensityResetTime", &HapticHandler::intensityResetTime);
}

void HapticHandler::Play() {
  if (!advancedSettings) return Haptic::Play(duration, intensity);
  const double now = engine::Time::SinceSceneLoad();
  // A refused call ends here, before `Climb`, so it neither vibrates nor asks for a next step of
  // intensity.
  if (!streak_.TryPlay(now, minDelay)) return;
  if (!dynamicIntensity) return Haptic::Play(duration, intensity);
  // The climbing value replaces `intensity`, which is not read in this mode; the duration stays
  // the same.
  Haptic::Play(duration, intensityRange.Lerp(streak_.Climb(now, intensitySteps, intensityResetTime)));
}

// Only `PlayLong` goes through the handler and its settings. The others call `Haptic` directly,
// and `PlayPattern` relies on `Haptic::Init` having registered the light pattern.
void HapticTestController::Describe(engine::Type<HapticTestController>& type) {
  using Self = HapticTestController;
  // clang-format off
  type.Field("longHapticHandler", &Self::longHapticHandler)
      .Operation("PlayFull", +[](Self&) { Haptic::Play(0.3F, 1); })
      .Operation("PlayLong", +[](Self& self) { self.longHapticHandler.Play(); })
      .Operation("PlayLight", +[](Self&) { Haptic::Play(Haptic::HAPTIC_LIGHT); })
      .Operation("PlayMedium", +[](Self&) { Haptic::Play(Haptic::HAPTIC_MEDIUM); })
      .Operation("PlayHard", +[](Self&) { Haptic::Play(Haptic::HAPTIC_HARD); })
      .Operation("PlayPattern", +[](Self&) { Haptic::Play(Haptic::PATTERN_LIGHT); });
  // clang-format on
}

}  // namespace Pipkin
