/*
 * Creates the sources, plays one-shot sounds from a pool and sets or fades the volume of mixer
 * tracks. InitializeAudioManagement has to run first, since a request is refused while its track
 * is unknown. A one-shot goes from CanPlay to the first free item, through Configure, and into
 * activePool_ under its new id. StopAfter later takes it out by that id and, unless its clip is to
 * be kept, frees the item for the next request.
 */
#include "shell/audio/audio_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "engine/scene/scenes.h"

namespace Glimmerbark::AudioManagement {
namespace {

constexpr int kMusicChannels = 5;

}  // namespace

void AudioManager::Describe(engine::Type<AudioManager>& type) {
  type.Field("_mixer", &AudioManager::mixer_)
      .Field("_maxSounds", &AudioManager::maxSounds_)
      .Field("_maxAdaptiveSounds", &AudioManager::maxAdaptiveSounds_);
}

void AudioManager::OnEnable() { engine::Scenes::Loaded().Add(this, &AudioManager::FindListener); }

void AudioManager::OnDisable() { engine::Scenes::Loaded().Remove(this, &AudioManager::FindListener); }

void AudioManager::FindListener() {
  const auto listener = engine::FindComponent<engine::AudioListener>();
  // Null when the loaded scenes have no listener, in which case the next one-shot or adaptive
  // request searches again.
  listenerPos_ = listener ? &listener->GetTransform() : nullptr;
}

void AudioManager::InitializeAudioManagement() {
  if (!mixer_) return;
  // Configure adds one before it hands out an id, so the first sound gets 2 and 0 stays free to
  // mean that nothing was played.
  idGiver_ = 1;
  // Requests name their track by the mixer group's name. If two groups share a name, the later one
  // replaces the earlier.
  for (const auto& group : mixer_->tracks) tracks_[group->Name()] = {group->Name(), group};
  for (int i = 0; i < maxSounds_; ++i) AddOneShotSource();
  for (int i = 0; i < kMusicChannels; ++i) AddMusicChannel(i);
  for (int i = 0; i < maxAdaptiveSounds_; ++i)
    adaptiveMusicSources_.emplace_back("AdaptiveMusicItem", GetTransform());
}

void AudioManager::AddOneShotSource() {
  // The object stays inactive until Configure gives it a sound, and StopAfter makes it inactive
  // again.
  pool_.emplace_back("GlimAudioPoolItem", GetTransform()).ItemObject->SetActive(false);
}

void AudioManager::AddMusicChannel(int index) {
  musicSources_.emplace_back(fmt::format("GlimMusicItem {0}", index), GetTransform());
}

bool AudioManager::CanPlay(const AudioItemConfig& config) const {
  return tracks_.contains(config.Track()) && config.Clip();
}

// Shared by one-shots, music channels and adaptive sources. The item must have a live source,
// which IsFree has checked for the callers.
void AudioManager::Configure(AMusicItem& item, const AudioItemConfig& config) {
  item.ResetTransform();
  // This must follow ResetTransform, which would otherwise move the object back to its parent's
  // origin.
  item.ItemObject->GetTransform().SetPosition(config.Position());
  item.ItemObject->SetActive(true);
  // A new id for each play keeps a routine that still waits on an earlier sound from acting on
  // this one.
  item.ID = ++idGiver_;
  item.Playing = true;
  item.ReplaceLoad(config.OperationHandle());

  engine::AudioSource& source = *item.Source;
  source.Stop();
  source.SetClip(config.Clip());
  source.SetVolume(config.Volume());
  source.track = GetAudioGroupFromTrackName(config.Track());
  source.loop = config.Loop();
  source.spatialBlend = config.SpatialBlend();
  source.minDistance = config.MinDistance();
  source.maxDistance = config.MaxDistance();
}

SoundId AudioManager::PlayOneShotSound(const AudioItemConfig& config,
                                       const MusicItemCallback& /*OnGetMusicItem*/) {
  return StartOneShot(config, false);
}

SoundId AudioManager::NewPlayOneShotSound(const AudioItemConfig& config) {
  return StartOneShot(config, true);
}

// The request is taken by value, because the routine reads it after the wait, when the caller's
// own may be gone. It is checked only then, and the new sound's id is not passed on.
engine::Routine AudioManager::PlayOneShotSoundDelayed(AudioItemConfig config, float duration) {
  co_await engine::Seconds{duration};
  PlayOneShotSound(config);
}

SoundId AudioManager::StartOneShot(const AudioItemConfig& config, bool resetBusy) {
  if (!listenerPos_) FindListener();
  if (!CanPlay(config) || config.Volume() == 0) return 0;
  for (AudioPoolItem& item : pool_) {
    // Only the items up to the first free one are reset. If items 0 and 1 are busy and 2 is free,
    // 0 to 2 are reset and the rest stay where they are.
    if (resetBusy) item.ResetTransform();
    if (!item.IsFree()) continue;
    Configure(item, config);
    item.Source->Play();
    activePool_[item.ID] = &item;
    // A looping sound gets no timed stop, so it holds its item until StopSound is called with its
    // id.
    if (!config.Loop()) {
      item.Routine = StartRoutine(
          StopAfter(item.ID, config.Clip()->Length(), config.ClearClip(), config.FinishedCallback()));
    }
    return item.ID;
  }
  return 0;
}

// Only one-shots are in activePool_, so the id of a music channel or an adaptive sound has no
// effect here.
void AudioManager::StopSound(SoundId id, float duration) { StartRoutine(StopAfter(id, duration, true, {})); }

engine::Routine AudioManager::StopAfter(SoundId id, float seconds, bool clearClip,
                                        engine::Callback<> finished) {
  co_await engine::Seconds{seconds};
  // Taking the entry out lets just one stop act on a sound. If StopSound came first, the stop
  // planned for the clip's end finds nothing and leaves without calling back.
  const auto entry = activePool_.extract(id);
  if (!entry) co_return;
  AudioPoolItem& item = *entry.mapped();
  if (item.ItemObject) item.ItemObject->SetActive(false);
  // When the clip is kept, the item stays marked as playing and no new request gets it. Its id is
  // already out of activePool_, so StopSound no longer reaches it either.
  if (clearClip) {
    item.Stop();
    if (item.Source) item.Source->SetClip(nullptr);
  }
  finished();
}

void AudioManager::SetTrackVolume(const std::string& track, float volume, float fadeTime) {
  const auto found = tracks_.find(track);
  if (found == tracks_.end()) return;
  TrackInfo& info = found->second;
  // An older fade would go on writing the volume, so it ends before the new value or fade is
  // applied.
  info.TrackFader.Stop();
  if (fadeTime > 0) {
    info.TrackFader = StartRoutine(FadeTrack(info.Group, volume, fadeTime));
  } else {
    info.Group->decibels = volume;
  }
}

engine::Routine AudioManager::FadeTrack(engine::Ref<engine::AudioTrack> track, float decibels,
                                        float seconds) {
  const float start = track->decibels;
  for (float timer = 0; timer < seconds; timer += engine::Time::UnscaledDeltaTime()) {
    // Going from -20 to 0 decibels in 2 seconds, the track is at -15 after half a second.
    track->decibels = engine::Lerp(start, decibels, timer / seconds);
    co_await engine::NextFrame{};
  }
  // The loop ends without having written the full target, so it is set exactly here.
  track->decibels = decibels;
}

float AudioManager::GetTrackVolume(const std::string& track) const {
  const auto group = GetAudioGroupFromTrackName(track);
  return group ? group->decibels : std::numeric_limits<float>::lowest();
}

engine::Ref<engine::AudioTrack> AudioManager::GetAudioGroupFromTrackName(const std::string& name) const {
  const auto found = tracks_.find(name);
  return found == tracks_.end() ? nullptr : found->second.Group;
}

}  // namespace Glimmerbark::AudioManagement
