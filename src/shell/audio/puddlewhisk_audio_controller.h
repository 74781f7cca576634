#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shell/audio/sound_keys.h"

/// The game's shortcuts to its sounds. It also keeps the mixer's tracks in step with the player's switches.
class PuddlewhiskAudioController : public engine::Component {
 public:
  static void Describe(engine::Type<PuddlewhiskAudioController>& type);

  static inline engine::Ref<PuddlewhiskAudioController> Instance;

  /// Takes a key of `SFXKeys`.
  void PlaySFX(const std::string& key);
  void PlayMainMenuMusic();
  void PlayInGameMusic();
  void StopMainMusic();

 private:
  void OnCreate() override;
  void OnStart() override;
  engine::Routine FollowSettings();
};
