/*
 * Plays sounds from a pool of reusable sources, keeps a volume for each channel and looks after
 * the listener. The catalogue given to `Init` is the switch: without it, playing and `SetVolume`
 * return at once. A sound goes from `PlaySound` through `SourceFor` to an idle `AudioSourceCase`.
 * A new volume goes to the pool's sources, then into the map, then out through `VolumeChanged` to
 * whoever manages a source outside the pool.
 */
#include "pipkin/template/audio/audio_controller.h"

#include "engine/audio/audio_listener.h"
#include "engine/prelude.h"
#include "pipkin/save/save_controller.h"

namespace Pipkin {
namespace {

using engine::Ref;

struct AudioSave final : ISaveObject {
  struct VolumeData {
    static void Describe(engine::Type<VolumeData>& type) {
      type.Field("AudioType", &VolumeData::audioType).Field("Volume", &VolumeData::Volume);
    }

    AudioType audioType = AudioType::Music;
    float Volume = 1;
  };

  static void Describe(engine::Type<AudioSave>& type) { type.Field("VolumeDatas", &AudioSave::VolumeDatas); }

  // Rebuilds the list from the live volumes, so changes need no tracking here. A channel that
  // nobody has set is written as 1, which is what `GetVolume` gives for it.
  void Flush() override {
    VolumeDatas.clear();
    for (const auto& channel : engine::EnumMembers<AudioType>()) {
      VolumeDatas.push_back({channel.value, AudioController::GetVolume(channel.value)});
    }
  }

  std::vector<VolumeData> VolumeDatas;
};

}  // namespace

void AudioController::Init(Ref<AudioClips> audioClips, int poolSize) {
  if (!audioClips) {
    return engine::LogError(
        "[AudioController]: Audio Clips is NULL! Please assign audio clips scriptable on Audio Controller "
        "script.");
  }
  if (const auto save = SaveController::GetSaveObject<AudioSave>("audio")) {
    // Written straight into the map: on a first `Init`, `SetVolume` would return early because the
    // catalogue is not set yet.
    for (const auto& [type, volume] : save->VolumeDatas) world_->volumeDictionary[type] = volume;
  }
  CreateAudioListener();
  audioClips_ = audioClips;
  // Tops the pool up to the size: with 3 there and 5 asked for, 2 are made. The signed size keeps
  // a negative `poolSize` from becoming huge in the comparison, so it adds none.
  while (std::ssize(world_->audioSourcesPool) < poolSize)
    world_->audioSourcesPool.push_back(std::make_shared<AudioSourceCase>());
}

void AudioController::UnloadStatic() {
  world_->audioSourcesPool.clear();
  audioClips_ = nullptr;
  audioListener_ = nullptr;
  world_->volumeDictionary.clear();
  VolumeChanged.Clear();
}

void AudioController::OverrideDefault3DAudioSettings(float maxDistance, float spread,
                                                     engine::Curve rolloffCurve) {
  // Pool sources take these in their constructor, so a call after `Init` reaches only the sources
  // that the pool adds later.
  world_->defaults = {maxDistance, spread, std::move(rolloffCurve)};
}

void AudioController::ApplyDefaultSettings(engine::AudioSource& source) {
  source.maxDistance = world_->defaults.maxDistance;
  source.spread = world_->defaults.spread;
  // The curve is captured by value, so a later override leaves the rolloff of this source alone.
  source.rolloff = [curve = world_->defaults.rolloffCurve](float share) { return curve.Evaluate(share); };
}

void AudioController::CreateAudioListener() {
  if (audioListener_) return;
  const auto object = engine::SceneObject::Create("[AUDIO LISTENER]");
  engine::KeepAcrossScenes(object);
  audioListener_ = object->AddComponent<engine::AudioListener>();
}

Ref<engine::Transform> AudioController::AttachAudioListener(Ref<engine::Transform> parent) {
  CreateAudioListener();
  engine::Transform& listener = audioListener_->GetTransform();
  listener.SetParent(parent);
  // Zeroed after the parent is set, because local values are relative to it; the listener ends up
  // exactly where the parent is.
  listener.SetLocalPosition(engine::Vec3(0));
  listener.SetLocalEulerAngles(engine::Vec3(0));
  return listener;
}

void AudioController::ResetAudioLisenerParent() {
  if (!audioListener_) return;
  audioListener_->GetTransform().SetParent(nullptr);
  engine::KeepAcrossScenes(audioListener_->GetObject());
}

void AudioController::PlaySound(Ref<engine::AudioClip> clip, float volumePercentage, float pitch) {
  if (const auto source = SourceFor(clip, 0, pitch)) source->Play(clip, volumePercentage);
}

void AudioController::PlaySound(Ref<engine::AudioClip> clip, engine::Vec3 position, float volumePercentage,
                                float pitch) {
  const auto source = SourceFor(clip, 1, pitch);
  if (!source) return;
  source->AudioSource()->GetTransform().SetPosition(position);
  source->Play(clip, volumePercentage);
}

void AudioController::PlaySound(Ref<engine::AudioClip> AudioClips::*sound) {
  if (audioClips_) PlaySound(*audioClips_.*sound);
}

std::shared_ptr<AudioSourceCase> AudioController::SourceFor(Ref<engine::AudioClip> clip, float spatialBlend,
                                                            float pitch) {
  // Both checks come before a source is taken, so a refused sound never grows the pool.
  if (!audioClips_) return nullptr;
  if (!clip) {
    engine::LogError("[AudioController]: Audio clip is null");
    return nullptr;
  }
  auto source = GetAudioSource();
  // Set for each sound, because a reused source still has the blend and pitch of its last one.
  source->AudioSource()->spatialBlend = spatialBlend;
  source->AudioSource()->pitch = pitch;
  return source;
}

std::shared_ptr<AudioSourceCase> AudioController::GetAudioSource() {
  if (!audioClips_) return nullptr;
  // Nothing is reserved here: a source counts as idle until it plays, so two calls with no play
  // between them can return the same one.
  const auto idle = std::ranges::find_if_not(world_->audioSourcesPool, &AudioSourceCase::IsPlaying);
  return idle != world_->audioSourcesPool.end()
             ? *idle
             : world_->audioSourcesPool.emplace_back(std::make_shared<AudioSourceCase>());
}

void AudioController::ReleaseSources() {
  for (const auto& source : world_->audioSourcesPool) source->AudioSource()->Stop();
}

float AudioController::GetVolume(AudioType type) {
  const auto found = world_->volumeDictionary.find(type);
  return found == world_->volumeDictionary.end() ? 1 : found->second;
}

void AudioController::SetVolume(AudioType type, float volume) {
  if (!audioClips_) return;
  for (const auto& source : world_->audioSourcesPool) source->OverrideVolume(type, volume);
  // Stored before the event goes out, so a listener that calls `GetVolume` reads the new value.
  world_->volumeDictionary[type] = volume;
  SaveController::MarkAsSaveIsRequired();
  VolumeChanged.Invoke(type, volume);
}

}  // namespace Pipkin
