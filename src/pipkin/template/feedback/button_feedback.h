#pragma once

#include "pipkin/template/audio/audio_controller.h"
#include "pipkin/template/haptics/haptic.h"

namespace Pipkin {

inline void PlayButtonSound() { AudioController::PlaySound(&AudioClips::buttonSound); }

/// What the template's buttons feel and sound like.
inline void PlayButtonFeedback() {
  Haptic::Play(Haptic::HAPTIC_LIGHT);
  PlayButtonSound();
}

}  // namespace Pipkin
