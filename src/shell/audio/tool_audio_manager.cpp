/*
 * Stands between callers and the audio manager, turning groups into track names, gains into
 * decibels and sound names into playing items. Calls that need the manager do nothing without one,
 * and the getters then give a fallback value. `Init` starts the manager, sets the track levels and
 * announces it, in that order. Nothing here assigns `aManager_`; it is a described field.
 */
#include "shell/audio/tool_audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "shell/audio/audio_manager.h"

namespace Glimmerbark::RivirevarerManager {
namespace {

constexpr float kSilent = engine::AudioTrack::kSilent;

}  // namespace

void ToolAudioManager::Describe(engine::Type<ToolAudioManager>& type) {
  type.Field("_aManager", &ToolAudioManager::aManager_)
      .Operation("PlaySFXByName", &ToolAudioManager::PlaySFXByName)
      .Operation("StopMusic", &ToolAudioManager::StopMusic);
}

void ToolAudioManager::Init() {
  if (!aManager_) return;
  aManager_->InitializeAudioManagement();
  for (const auto group : {ACollectionGroup::MUSIC, ACollectionGroup::SFX}) {
    // The saved level runs from 0 to 1 and is spread evenly over decibels: 1 gives 0 dB, 0 gives
    // `kSilent`, and 0.5 lands halfway in decibels, not at half the gain. A missing preference
    // counts as 1.
    SetVolumeLevelForTrack(
        group, engine::Lerp(kSilent, 0.0F, engine::Preferences::GetFloat(engine::EnumName(group), 1)));
  }
  // Comes last, so that handlers find the manager started and can override the levels just set, as
  // `PuddlewhiskAudioController` does with its switches.
  OnAudioManagerInitialized.Invoke();
}

void ToolAudioManager::StopAdaptiveSound(SoundId audioId, float duration) {
  if (!aManager_) return;
  // The id may be of either kind, and each stop ignores the other's.
  aManager_->StartRoutine(aManager_->StopAdativeSound(audioId, duration));
  aManager_->StopSound(audioId, duration);
}

// Does nothing when no item is found, and logs an error when the item has no source.
void ToolAudioManager::StopCurrentAudioPlaying(const std::string& audioName, bool clearClip) {
  AudioManagement::AMusicItem* item = FindItem(audioName);
  if (!item) return;
  if (!item->Source) return engine::LogError("NO SFX NAMED {} IS NOT PLAYING", audioName);
  item->ReplaceLoad(nullptr);
  item->Source->Stop();
  // Playing sounds are found by their clip's name, so a caller that still needs to find this
  // source by name passes false, as `MoveOnReport` does.
  if (clearClip) item->Source->SetClip(nullptr);
}

// Leaves `clearClip` at its default, so the source loses its clip too. The sound's group is not
// checked.
void ToolAudioManager::StopCurrentSFXPlaying(const std::string& audioName) {
  StopCurrentAudioPlaying(audioName);
}

void ToolAudioManager::StopMusic() {
  if (aManager_) aManager_->StopMusic();
}

void ToolAudioManager::SetVolumeLevelForTrack(ACollectionGroup group, float volume, float fadeTime) {
  if (aManager_) aManager_->SetTrackVolume(engine::EnumName(group), volume, fadeTime);
}

// A gain of 1 becomes 0 dB, 0.5 about -6 dB and 0.1 -20 dB. The logarithm has no finite value at
// 0, so 0 and below become `kSilent`. Gains above 1 are not capped here.
void ToolAudioManager::SetNormalizedVolumeLevelForTrack(ACollectionGroup group, float volume,
                                                        float fadeTime) {
  SetVolumeLevelForTrack(group, volume > 0 ? 20 * std::log10(volume) : kSilent, fadeTime);
}

// Reads the preference and not the mixer, so it works without a manager and is not in decibels.
float ToolAudioManager::GetVolumeLevelForTrack(ACollectionGroup group) const {
  return engine::Preferences::GetFloat(engine::EnumName(group), 0);
}

// Without a manager this gives the lowest float, since 0 would read as full level.
float ToolAudioManager::GetVolumeForTrack(ACollectionGroup group) const {
  return aManager_ ? aManager_->GetTrackVolume(engine::EnumName(group))
                   : std::numeric_limits<float>::lowest();
}

engine::Ref<engine::AudioSource> ToolAudioManager::GetAudioSourceOfAudioPlayingByName(
    const std::string& audioName) const {
  const AudioManagement::AMusicItem* item = FindItem(audioName);
  return item ? item->Source : nullptr;
}

void ToolAudioManager::ChangeVolumeOfCurrentAudioPlaying(const std::string& audioName, bool isUpward,
                                                         float volume, float fadeTime) {
  const auto source = GetAudioSourceOfAudioPlayingByName(audioName);
  // A source can only have come through `FindItem`, which needs the manager, so `aManager_` is not
  // tested again.
  if (source) StartRoutine(aManager_->ChangeVolumeByTime(isUpward, source, volume, fadeTime));
}

void ToolAudioManager::ResetAudioSourceWithAudioProperties(const std::string& audioName) {
  if (aManager_) aManager_->ResetAudioSourceWithAudioProperties(audioName);
}

void ToolAudioManager::ChangeMusicWithInterpolation(const std::string& currentMusic,
                                                    const std::string& newMusic, float fadeTime) {
  if (aManager_) StartRoutine(aManager_->ChangeAudioWithInterpolation(currentMusic, newMusic, fadeTime));
}

void ToolAudioManager::ChangeAudioObjectParentByName(const std::string& audioName,
                                                     engine::Ref<engine::Transform> transform) {
  if (aManager_) aManager_->ChangeAudioObjectParentByName(audioName, transform);
}

void ToolAudioManager::PlayNewParentedSound(const std::string& clipName) {
  if (aManager_) aManager_->PlayParentedSound(clipName);
}

// A result of 0 can also mean that there is no manager, not just that the music is at its start.
float ToolAudioManager::GetCurrentTimeForMusic(const std::string& name) const {
  return aManager_ ? aManager_->GetCurrentTimeOfMusic(name) : 0;
}

float ToolAudioManager::GetCurrentTimeForAdaptiveAudio(SoundId id) const {
  return aManager_ ? aManager_->GetCurrentTimeOfItem(id) : 0;
}

// Null means either no manager or no item for the name. The callers here use the pointer at once
// and do not store it.
AudioManagement::AMusicItem* ToolAudioManager::FindItem(const std::string& audioName) const {
  return aManager_ ? aManager_->GetAMusicItemOfCurrentAudioPlayingByName(audioName) : nullptr;
}

}  // namespace Glimmerbark::RivirevarerManager
