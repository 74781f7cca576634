/*
 * Declares the two volume channels and the asset that holds the template's shared sounds, which
 * `AudioController::PlaySound` can pick by member pointer.
 */
#pragma once

#include "engine/assets/asset.h"

namespace engine {
class AudioClip;
}

namespace Pipkin {

// Keys the stored volumes; a volume change carries one, and sources of the other channel ignore
// it.
enum class AudioType { Music, Sound };

/// The template's sounds.
class AudioClips final : public engine::Asset {
 public:
  static void Describe(engine::Type<AudioClips>& type) {
    type.Field("buttonSound", &AudioClips::buttonSound)
        .Field("levelComplete", &AudioClips::levelComplete)
        .Field("levelFailed", &AudioClips::levelFailed)
        .Field("tileClick", &AudioClips::tileClick)
        .Field("tileClickBlocked", &AudioClips::tileClickBlocked)
        .Field("mergeSound", &AudioClips::mergeSound)
        .Field("iceCrackSound", &AudioClips::iceCrackSound)
        .Field("crateCrackSound", &AudioClips::crateCrackSound)
        .Field("rubberSound", &AudioClips::rubberSound);
  }

  // A handle left empty shows up at play time: `AudioController` logs an error and plays nothing.
  engine::Ref<engine::AudioClip> buttonSound;
  engine::Ref<engine::AudioClip> levelComplete;
  engine::Ref<engine::AudioClip> levelFailed;
  engine::Ref<engine::AudioClip> tileClick;
  engine::Ref<engine::AudioClip> tileClickBlocked;
  engine::Ref<engine::AudioClip> mergeSound;
  engine::Ref<engine::AudioClip> iceCrackSound;
  engine::Ref<engine::AudioClip> crateCrackSound;
  engine::Ref<engine::AudioClip> rubberSound;
};

}  // namespace Pipkin
