#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/per_world.h"
#include "pipkin/template/audio/audio_source_case.h"

namespace engine {
class AudioListener;
}

namespace Pipkin {

/// The template's sounds, on two channels whose volumes are saved. Until `Init` has been given a catalogue,
/// playing and setting volumes do nothing.
class AudioController {
 public:
  /// How a placed sound carries.
  struct Settings3D {
    float maxDistance = 30;
    float spread = 180;
    /// The gain at each share of `maxDistance`.
    engine::Curve rolloffCurve = engine::Curve::Linear(0, 1, 1, 0);
  };

  // Listeners go with their owners, and so with their world.
  static inline engine::Event<AudioType, float> VolumeChanged;

  static void Init(engine::Ref<AudioClips> audioClips, int poolSize);
  static void UnloadStatic();
  static engine::Ref<AudioClips> GetAudioClips() { return audioClips_; }

  static void OverrideDefault3DAudioSettings(float maxDistance, float spread, engine::Curve rolloffCurve);
  static void ApplyDefaultSettings(engine::AudioSource& source);

  static engine::Ref<engine::AudioListener> AudioListener() { return audioListener_; }
  static void CreateAudioListener();
  static engine::Ref<engine::Transform> AttachAudioListener(engine::Ref<engine::Transform> parent);
  static void ResetAudioLisenerParent();

  static void PlaySound(engine::Ref<engine::AudioClip> clip, float volumePercentage = 1, float pitch = 1);
  static void PlaySound(engine::Ref<engine::AudioClip> clip, engine::Vec3 position,
                        float volumePercentage = 1, float pitch = 1);
  /// One of the catalogue: `PlaySound(&AudioClips::buttonSound)`.
  static void PlaySound(engine::Ref<engine::AudioClip> AudioClips::*sound);
  /// One that is not playing; the pool grows when all are. Null without a catalogue.
  static std::shared_ptr<AudioSourceCase> GetAudioSource();
  static void ReleaseSources();

  static float GetVolume(AudioType type);
  static void SetVolume(AudioType type, float volume);
  /// Only at full volume.
  static bool IsAudioTypeActive(AudioType type) { return GetVolume(type) == 1; }

 private:
  static std::shared_ptr<AudioSourceCase> SourceFor(engine::Ref<engine::AudioClip> clip, float spatialBlend,
                                                    float pitch);

  /// What it keeps of the world that runs.
  struct World {
    std::vector<std::shared_ptr<AudioSourceCase>> audioSourcesPool;
    std::map<AudioType, float> volumeDictionary;
    Settings3D defaults;
  };
  static engine::PerWorld<World> world_;
  // Handles, which read as none once their world has gone.
  // Handles that read as none once their world has gone; `Init` sets them again.
  static inline engine::Ref<AudioClips> audioClips_;
  static inline engine::Ref<engine::AudioListener> audioListener_;
};

inline engine::PerWorld<AudioController::World> AudioController::world_;

}  // namespace Pipkin
