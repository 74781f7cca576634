#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Glimmerbark::RivirevarerManager {
class ToolAudioManager;
}

/// Shows how a sound is made to come from an object.
class AudioManagerToolTest : public engine::Component {
 public:
  static void Describe(engine::Type<AudioManagerToolTest>& type);

  engine::Ref<engine::SceneObject> audio1, audio2;
  std::string SfxAudioName, MusicAudioName;

  /// Logs the name of the source's object as an error.
  void PlaceSound();
  void PlaceMusic();
  void PlayNewParentedSound1();
  void PlayNewParentedSound2();

 private:
  void OnCreate() override;

  engine::Ref<Glimmerbark::RivirevarerManager::ToolAudioManager> audio_;
};
