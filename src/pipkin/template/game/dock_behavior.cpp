/*
 * Plays the dock's merge sound, or nothing while the audio controller has no clips.
 */
#include "pipkin/template/game/dock_behavior.h"

#include "pipkin/template/audio/audio_controller.h"

namespace Pipkin {

void DockBehavior::PlayMergeSound() {
  if (const auto clips = AudioController::GetAudioClips())
    AudioController::PlaySound(clips->mergeSound, 0.5F);
}

}  // namespace Pipkin
