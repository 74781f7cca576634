// The `AudioManager`'s music channels and adaptive sources.
#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "shell/audio/audio_manager.h"

namespace Glimmerbark::AudioManagement {
namespace {

constexpr float kStopMusicDelay = 0.1F;
constexpr float kFadeExitStep = 0.01F;
constexpr float kFadeExitDelay = 0.002F;

void PlayFrom(engine::AudioSource& source, float seconds) {
  source.SetPlayTime(seconds);
  source.Play();
}

float TimeOf(const AMusicItem* item) { return item && item->Source ? item->Source->PlayTime() : 0; }

}  // namespace

SoundId AudioManager::PlayMusicWithLoop(const AudioItemConfig& config, bool forceAdditive, float decrement,
                                        float delay, float audioStartTime,
                                        const MusicItemCallback& OnGetMusicItem) {
  // A clip of 30 seconds can be asked to start at 30 but not at 31. This is checked before any
  // channel is touched, so a refused request leaves the current music playing.
  if (!CanPlay(config) || config.Clip()->Length() < audioStartTime) return 0;
  // By index, since the callback may add a channel.
  for (size_t i = 0; !forceAdditive && i < musicSources_.size(); ++i) {
    AudioPoolItem& channel = musicSources_[i];
    if (!channel.Playing || !channel.Source) continue;
    // If the channel already plays the requested clip it is silenced at once, and the fade-out
    // started below begins at volume 0 with no steps to take.
    if (channel.Source->Clip() == config.Clip()) channel.Stop();
    channel.ResetTransform();
    StartFadeOut(channel, decrement, delay);
    OnGetMusicItem(channel);
  }
  const auto channel = std::ranges::find_if(musicSources_, &AMusicItem::IsFree);
  if (channel == musicSources_.end()) return 0;
  // A fading channel counts as free and may be the one picked. Its old fade would otherwise go on
  // lowering the new music and then stop it.
  channel->Routine.Stop();
  Configure(*channel, config);
  // Set after Configure, which has just copied the request's own loop setting.
  channel->Source->loop = true;
  PlayFrom(*channel->Source, audioStartTime);
  return channel->ID;
}

void AudioManager::StopMusic() {
  for (AudioPoolItem& channel : musicSources_) {
    // Channels that are already fading are not marked as playing, so their fades are not started
    // over.
    if (channel.Playing && channel.Source) StartFadeOut(channel, kDefaultDecrement, kStopMusicDelay);
  }
}

// The channel counts as free from here on, while it can still be heard. Any earlier fade ends
// first, so that two of them do not lower the volume together.
void AudioManager::StartFadeOut(AudioPoolItem& channel, float decrement, float delay) {
  channel.Routine.Stop();
  channel.Source->loop = false;
  channel.Playing = false;
  channel.Routine = StartRoutine(FadeOut(&channel, decrement, delay));
}

// Needs a positive decrement, or the volume never gets down to 0. From 0.25 in steps of 0.1 it
// takes three steps. The load is held until the final Stop, and the source is tested after each
// wait because it may have been destroyed.
engine::Routine AudioManager::FadeOut(AudioPoolItem* channel, float decrement, float delay) {
  while (channel->Source && channel->Source->Volume() > 0) {
    channel->Source->SetVolume(channel->Source->Volume() - decrement);
    co_await engine::Seconds{delay};
  }
  channel->Stop();
}

float AudioManager::GetCurrentTimeOfMusic(SoundId musicId) const {
  // A channel keeps its id after it stops, so the id is still found until the channel is given
  // another sound.
  const auto channel = std::ranges::find(musicSources_, musicId, &AMusicItem::ID);
  return channel == musicSources_.end() ? 0 : TimeOf(&*channel);
}

SoundId AudioManager::PlayAdaptiveSound(const AudioItemConfig& config, SoundId idToChange, float startTime,
                                        bool fadeExit) {
  if (!listenerPos_) FindListener();
  if (!CanPlay(config) || config.Volume() == 0) return 0;
  if (AMusicItem* replaced = FindAdaptive(idToChange);
      replaced && replaced->Playing && replaced->FadeRoutine) {
    // The routine is moved out of the item, so a second request that names the same sound cannot
    // start its fade again.
    StartRoutine(*std::exchange(replaced->FadeRoutine, std::nullopt));
  }
  const auto item = std::ranges::find_if(adaptiveMusicSources_, &AMusicItem::IsFree);
  if (item == adaptiveMusicSources_.end()) return 0;
  // The item's previous id is dropped before Configure replaces it. Otherwise a late stop or fade
  // for the old sound would find this item and act on the new one.
  activeAdativeSources_.erase(item->ID);
  Configure(*item, config);
  activeAdativeSources_[item->ID] = &*item;
  if (!config.Loop()) item->StopRoutine = StartRoutine(StopAdativeSound(item->ID, config.Clip()->Length()));
  // Only prepared here. It waits in the item until a later request names this sound as the one to
  // change.
  item->FadeRoutine = fadeExit ? std::optional(FadeAditiveSound(item->ID, kFadeExitStep)) : std::nullopt;
  PlayFrom(*item->Source, startTime);
  return item->ID;
}

engine::Routine AudioManager::StopAdativeSound(SoundId id, float duration) {
  co_await engine::Seconds{duration};
  if (AMusicItem* item = FindAdaptive(id)) item->Stop();
}

engine::Routine AudioManager::FadeAditiveSound(SoundId id, float step) {
  // Looked up by id at each step, so the fade ends by itself once the source has been given to
  // another sound.
  while (AMusicItem* item = FindAdaptive(id)) {
    if (!item->Source || item->Source->Volume() <= 0) {
      std::exchange(item->StopRoutine, {}).Stop();
      // Unlike a music channel, an adaptive source stays busy until its fade is over, so no other
      // request takes it before that.
      item->Playing = false;
      co_return;
    }
    item->Source->SetVolume(item->Source->Volume() - step);
    co_await engine::Seconds{kFadeExitDelay};
  }
}

float AudioManager::GetCurrentTimeOfItem(SoundId itemId) const { return TimeOf(FindAdaptive(itemId)); }

// Ids handed out are above 0, so the default idToChange of 0 finds nothing and no sound is faded.
AMusicItem* AudioManager::FindAdaptive(SoundId id) const {
  const auto found = activeAdativeSources_.find(id);
  return found == activeAdativeSources_.end() ? nullptr : found->second;
}

}  // namespace Glimmerbark::AudioManagement
