// How the `ToolAudioManager` gets from a name to a playing sound.
#include "engine/assets/asset_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/prelude.h"
#include "shell/audio/audio_database.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/tool_audio_manager.h"

namespace Glimmerbark::RivirevarerManager {
namespace {

using AudioManagement::AudioDatabase;
using AudioManagement::AudioItemConfig;
using Request = ToolAudioManager::Request;

// A loose clip has no catalogue entry to take these from. The reach equals the default
// `maxDistance_` of an entry.
constexpr float kLooseClipVolume = 0.6F;
constexpr float kLooseClipReach = 500;

/// A clip stays in memory after its first load. The next tap then sounds at once, and a source that has
/// released its load can still be found by name and replayed.
engine::Ref<engine::AudioClip> Retained(const engine::AssetLoad& load) {
  // The second load goes by the clip's own path and is separate from the streamed one, so
  // releasing the stream does not take the clip away. A load without a clip gives none.
  const auto clip = load.Result<engine::AudioClip>();
  return clip ? engine::Assets::Load<engine::AudioClip>(clip->Path()) : nullptr;
}

}  // namespace

// The shared path of every catalogue sound: it streams the clip, builds the config once the load
// is done, lets `play` start the sound and completes the request with the id. The callers differ
// only in the `play` they hand in.
Request ToolAudioManager::LoadAndPlay(Entry entry, Player play, bool clearClip, engine::Callback<> finished) {
  auto request = std::make_shared<AudioManagement::SoundRequest>();
  // An unknown name arrives here as an empty entry. The request comes back already done, with id 0
  // and no error text, and `finished` is not called.
  if (!entry || !aManager_) {
    request->Complete(0);
    return request;
  }
  const engine::AssetHandle load = entry->AudioClip().Stream();
  // Waiting is kept to clips that are already loaded, where it lets the sound start inside this
  // call. For others it would hold up the caller until the load ended. The request may thus be
  // done before it is returned.
  if (engine::GetSystem<engine::AssetLibrary>().IsLoaded(entry->AudioClip().key)) load->WaitForCompletion();
  // Held weakly, or a load that the quit cuts short would keep itself alive.
  load->WhenDone(
      {this,
       [=, this, play = std::move(play), finished = std::move(finished), weakLoad = std::weak_ptr(load)] {
         const engine::AssetHandle load = weakLoad.lock();
         // The config is filled by position, so volume, blend, minimum and maximum distance must
         // keep this order. The sound is placed where this component is when the load ends, not at
         // the entry's `AudioPosition`. A load without a clip still reaches `play`, with none in
         // its place.
         const SoundId id =
             play({engine::EnumName(entry->CollectionGroup()), Retained(*load), GetTransform().Position(),
                   entry->Volume(), entry->SpatialBlend(), entry->MinDistance(), entry->MaxDistance(),
                   AudioItemConfig::kDefaultPriority, false, clearClip, finished, load});
         // Id 0 means that no sound started, so nothing will play from this load and it is let go
         // here. Otherwise it stays with the config given to `play`.
         if (id == 0) load->Release();
         request->Complete(id, load->Error());
       }});
  return request;
}

Request ToolAudioManager::PlayOneShot(Entry entry, bool clearClip, MusicItemCallback onItem,
                                      engine::Callback<> finished) {
  // `LoadAndPlay` returns early without a manager, so the `play` functions use `aManager_`
  // directly.
  const auto play = [this, onItem = std::move(onItem)](const AudioItemConfig& config) {
    return aManager_->PlayOneShotSound(config, onItem);
  };
  return LoadAndPlay(entry, play, clearClip, std::move(finished));
}

Request ToolAudioManager::PlayMusic(Entry entry, bool forceAdditive, MusicItemCallback onItem) {
  // The entry is captured by value because a first load can end long after this call has returned.
  return LoadAndPlay(entry, [=, this, onItem = std::move(onItem)](const AudioItemConfig& config) {
    // A step of 0 or less would never bring the old music down, so the default replaces it. With a
    // decrement of 0.1 and a delay of 0.05, a volume of 1 fades out in ten steps, about half a
    // second.
    const float decrement =
        entry->Decrement() > 0 ? entry->Decrement() : AudioManagement::AudioManager::kDefaultDecrement;
    return aManager_->PlayMusicWithLoop(config, forceAdditive, decrement, entry->Delay(), entry->StartTime(),
                                        onItem);
  });
}

Request ToolAudioManager::PlaySoundOneShotByName(const std::string& clipName, bool clearClip,
                                                 MusicItemCallback OnGetMusicItem) {
  return PlayOneShot(AudioDatabase::GetAudioByAudioName(clipName), clearClip, std::move(OnGetMusicItem), {});
}

// Drops the request, so the caller learns neither the id nor a load error.
void ToolAudioManager::PlaySFXByName(const std::string& clipName) { PlaySoundOneShotByName(clipName); }

void ToolAudioManager::PlaySoundOneShotByNameAndFolder(const std::string& folderName,
                                                       const std::string& clipName) {
  PlayOneShot(AudioDatabase::GetAudioByFolderNameAndAudioName(folderName, clipName), true, {}, {});
}

// The callback is not called for an unknown name. A caller that waits on it should also look at
// the request, whose id is then 0.
Request ToolAudioManager::PlaySoundWithCallback(const std::string& clipName, engine::Callback<> callback) {
  return PlayOneShot(AudioDatabase::GetAudioByAudioName(clipName), true, {}, std::move(callback));
}

// There is nothing to load, so the id is returned directly and no request is needed. It is 0
// without a manager.
ToolAudioManager::SoundId ToolAudioManager::PlayAudioClip(engine::Ref<engine::AudioClip> clip) {
  if (!aManager_) return 0;
  // "SFX" must stay the same text as the enumerator's name, which is what the track is called
  // elsewhere. The two 1s are the spatial blend and the minimum distance.
  return aManager_->PlayOneShotSound(
      {"SFX", clip, GetTransform().Position(), kLooseClipVolume, 1, 1, kLooseClipReach});
}

Request ToolAudioManager::PlaySoundWithLoopByName(const std::string& musicName, bool forceAdditive,
                                                  MusicItemCallback OnGetMusicItem) {
  return PlayMusic(AudioDatabase::GetAudioByAudioName(musicName), forceAdditive, std::move(OnGetMusicItem));
}

Request ToolAudioManager::PlaySoundWithLoopByNameAndFolder(const std::string& folderName,
                                                           const std::string& musicName, bool forceAdditive) {
  return PlayMusic(AudioDatabase::GetAudioByFolderNameAndAudioName(folderName, musicName), forceAdditive, {});
}

// The default 0 is also the id of a request that started nothing, so it names no sound.
Request ToolAudioManager::PlayAdaptiveSound(const std::string& audioName, SoundId audioToReplace) {
  const Entry entry = AudioDatabase::GetAudioByAudioName(audioName);
  // An empty entry is safely captured here, since `LoadAndPlay` returns before this could read
  // from it.
  return LoadAndPlay(entry, [=, this](const AudioItemConfig& config) {
    return aManager_->PlayAdaptiveSound(config, audioToReplace, entry->StartTime(), entry->FadeExit());
  });
}

Request ToolAudioManager::SetMusicAudioObjectInNewParent(const std::string& audioName,
                                                         engine::Ref<engine::Transform> transform,
                                                         MusicItemCallback OnGetMusicItem,
                                                         bool forceAdditive) {
  return PlaySoundWithLoopByName(audioName, forceAdditive,
                                 MoveOnReport(audioName, transform, std::move(OnGetMusicItem)));
}

Request ToolAudioManager::SetSFXAudioObjectInNewParent(const std::string& audioName,
                                                       engine::Ref<engine::Transform> transform,
                                                       MusicItemCallback OnGetMusicItem) {
  // False keeps the clip on the source, so that the sound can still be found by name when it is to
  // be moved.
  return PlaySoundOneShotByName(audioName, false,
                                MoveOnReport(audioName, transform, std::move(OnGetMusicItem)));
}

// Builds a callback that acts on the sound called `audioName`, which it looks up again at each
// report; the reported item is only handed on to `next`. It holds its own copies of the name and
// of `next`, as it can run after the call that made it has returned.
ToolAudioManager::MusicItemCallback ToolAudioManager::MoveOnReport(std::string audioName,
                                                                   engine::Ref<engine::Transform> transform,
                                                                   MusicItemCallback next) {
  return {this, [this, audioName = std::move(audioName), transform,
                 next = std::move(next)](AudioManagement::AMusicItem& item) {
            // The stop must leave the clip in place, because the move on the next line finds the
            // sound by name. `next` runs last, after both steps.
            StopCurrentAudioPlaying(audioName, false);
            ChangeAudioObjectParentByName(audioName, transform);
            next(item);
          }};
}

}  // namespace Glimmerbark::RivirevarerManager
