// What the `AudioManager` does to a sound that it finds by its name in the catalogue.
#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "foundation/assets/glim_fetchables.h"
#include "shell/audio/audio_database.h"
#include "shell/audio/audio_manager.h"

namespace Glimmerbark::AudioManagement {
namespace {

constexpr float kUpwardRate = 0.3F;

// Compares the clip's own name, with case, and skips items whose source was destroyed or has no
// clip. The pointer stays valid while the deque grows at its end.
AMusicItem* FindHolding(auto& items, const std::string& clipName) {
  const auto found = std::ranges::find_if(items, [&](const AMusicItem& item) {
    return item.Source && item.Source->Clip() && item.Source->Clip()->Name() == clipName;
  });
  return found == items.end() ? nullptr : &*found;
}

// Compares addresses, since an item does not record which of the deques it belongs to.
bool IsAmong(const auto& items, const AMusicItem* wanted) {
  return std::ranges::any_of(items, [&](const AMusicItem& item) { return &item == wanted; });
}

}  // namespace

// The catalogue ignores case, and the authored spelling it returns is then matched with the clip's
// name: THEME finds the entry Theme, and then a source whose clip is named Theme. An entry whose
// clip has another name is therefore not found. Music channels come before adaptive sources, and
// one-shots come last.
AMusicItem* AudioManager::GetAMusicItemOfCurrentAudioPlayingByName(const std::string& audioName) {
  const auto entry = AudioDatabase::GetAudioByAudioName(audioName);
  if (!entry) {
    engine::LogError("NO AUDIO WITH NAME {} WAS FOUND", audioName);
    return nullptr;
  }
  if (AMusicItem* item = FindHolding(musicSources_, entry->DataName())) return item;
  if (AMusicItem* item = FindHolding(adaptiveMusicSources_, entry->DataName())) return item;
  return FindHolding(pool_, entry->DataName());
}

float AudioManager::GetCurrentTimeOfMusic(const std::string& audioName) {
  // Checked first because the lookup below logs an error for a name that is not in the catalogue.
  if (!AudioDatabase::GetAudioByAudioName(audioName)) return 0;
  const AMusicItem* item = GetAMusicItemOfCurrentAudioPlayingByName(audioName);
  return item ? item->Source->PlayTime() : 0;
}

void AudioManager::PlayParentedSound(const std::string& clipName) {
  const AMusicItem* item = GetAMusicItemOfCurrentAudioPlayingByName(clipName);
  if (!item) return engine::LogError("AudioSource with audio {} was not found", clipName);
  // A one-shot that kept its clip was made inactive when it ended, so its object has to be active
  // again before it plays. The sound keeps its old id and settings.
  item->ItemObject->SetActive(true);
  item->Source->Play();
}

void AudioManager::ChangeAudioObjectParentByName(const std::string& audioName,
                                                 engine::Ref<engine::Transform> transform) {
  const AMusicItem* item = GetAMusicItemOfCurrentAudioPlayingByName(audioName);
  if (!item) return;
  // The item stays in its deque after the move, so it can still be found by name. An adaptive
  // source is moved without a new one being added.
  item->ItemObject->GetTransform().SetParent(transform);
  if (IsAmong(musicSources_, item)) {
    item->ItemObject->GetTransform().SetLocalPosition(engine::Vec3(0));
    AddMusicChannel(0);
  } else if (IsAmong(pool_, item)) {
    AddOneShotSource();
  }
}

void AudioManager::ResetAudioSourceWithAudioProperties(const std::string& audioName) {
  const AMusicItem* item = GetAMusicItemOfCurrentAudioPlayingByName(audioName);
  if (!item) return;
  // Not null, since the item above was found through the same entry.
  const auto entry = AudioDatabase::GetAudioByAudioName(audioName);
  item->Source->spatialBlend = entry->SpatialBlend();
  item->Source->pitch = entry->Pitch();
  item->Source->loop = entry->IsLoop();
  item->Source->priority = entry->Priority();
  item->Source->SetVolume(entry->Volume());
}

engine::Routine AudioManager::ChangeVolumeByTime(bool isUpward, engine::Ref<engine::AudioSource> source,
                                                 float volumeTarget, float fadeTime) {
  const float target = engine::Clamp01(volumeTarget);
  // Falling, the rate is the starting volume, so any volume would reach 0 in one fadeTime. From
  // 0.8 over 2 seconds it loses 0.4 a second, and with a target of 0.2 it stops after about 1.5
  // seconds. Rising to 0.6 with the same fadeTime takes about 4 seconds.
  const float rate = isUpward ? kUpwardRate : -source->Volume();
  if (isUpward) {
    source->SetVolume(0);
    source->Play();
  }
  // A fadeTime of 0 skips the loop, and with it the division, and goes straight to the end state.
  // The source is tested again at each step because it may be destroyed between frames.
  while (fadeTime > 0 && source && (isUpward ? source->Volume() < target : source->Volume() > target)) {
    source->SetVolume(source->Volume() + rate * engine::Time::DeltaTime() / fadeTime);
    co_await engine::NextFrame{};
  }
  if (!source) co_return;
  if (!isUpward) source->Stop();
  // The last step can overshoot, so a rise ends exactly on its target. A fall ends at 0 whatever
  // its target was, as the source has been stopped.
  source->SetVolume(isUpward ? target : 0);
}

engine::Routine AudioManager::ChangeAudioWithInterpolation(std::string currentMusic, std::string newMusic,
                                                           float fadeTime) {
  AMusicItem* item = GetAMusicItemOfCurrentAudioPlayingByName(currentMusic);
  if (!item) co_return;
  // Waiting for the ramp itself, its last step cannot stop the new clip.
  const auto fadeDown = StartRoutine(ChangeVolumeByTime(false, item->Source, 0, fadeTime));
  co_await engine::Seconds{fadeTime};
  co_await fadeDown;
  const auto entry = AudioDatabase::GetAudioByAudioName(newMusic);
  // With an unknown new name the item stays silent, since the old music has already been faded
  // out.
  if (!entry) co_return;
  const auto swapIn = [this, item, fadeTime](engine::Ref<engine::AudioClip> clip, engine::AssetHandle load) {
    // The item takes over the new load and releases the one it held. It keeps its id, so times
    // asked for by that id now refer to the new clip.
    item->ReplaceLoad(std::move(load));
    item->Source->SetClip(clip);
    // The rise is a routine of its own, and the swap does not wait for it to finish.
    StartRoutine(ChangeVolumeByTime(true, item->Source, 1, fadeTime));
  };
  auto load =
      VeziRivezurev::GlimFetchables::LoadFetchableAudioClipWithHandle(entry->AudioPath(), {this, swapIn});
  co_await load;
}

}  // namespace Glimmerbark::AudioManagement
