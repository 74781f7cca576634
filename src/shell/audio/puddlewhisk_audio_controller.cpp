/*
 * Passes the game's sound calls on to the shared audio manager and sets the two mixer tracks from
 * the player's switches. The component that holds `Instance` starts a routine, which applies both
 * switches once and then follows their changes through events. The manager and the settings are
 * fetched anew at each use, so a replaced manager is picked up.
 */
#include "shell/audio/puddlewhisk_audio_controller.h"

#include "engine/prelude.h"
#include "engine/scene/sole_instance.h"
#include "foundation/locator/glim.h"
#include "shell/audio/tool_audio_manager.h"
#include "shell/settings/settings_controller.h"

namespace {

using Glimmerbark::AudioManagement::ACollectionGroup;

// Both are levels in decibels: -5 is a gain of about 0.56, and -80 one of 0.0001.
constexpr float kOnDecibels = -5;
constexpr float kOffDecibels = -80;

void SwitchTrack(ACollectionGroup track, bool on) {
  Glim::AudioManager()->SetVolumeLevelForTrack(track, on ? kOnDecibels : kOffDecibels);
}

// Reads the current switches, so `SettingsController::Instance` must be set before this runs.
void SwitchTracks() {
  SwitchTrack(ACollectionGroup::SFX, SettingsController::Instance->SfxEnabled());
  SwitchTrack(ACollectionGroup::MUSIC, SettingsController::Instance->MusicEnabled());
}

}  // namespace

void PuddlewhiskAudioController::Describe(engine::Type<PuddlewhiskAudioController>& type) {
  type.Operation("PlaySFX", &PuddlewhiskAudioController::PlaySFX)
      .Operation("PlayMainMenuMusic", &PuddlewhiskAudioController::PlayMainMenuMusic)
      .Operation("PlayInGameMusic", &PuddlewhiskAudioController::PlayInGameMusic)
      .Operation("StopMainMusic", &PuddlewhiskAudioController::StopMainMusic);
}

void PuddlewhiskAudioController::PlaySFX(const std::string& key) {
  Glim::AudioManager()->PlaySoundOneShotByName(key);
}

void PuddlewhiskAudioController::PlayMainMenuMusic() {
  Glim::AudioManager()->PlaySoundWithLoopByName(MusicKeys::MainMenuMusic);
}

void PuddlewhiskAudioController::PlayInGameMusic() {
  Glim::AudioManager()->PlaySoundWithLoopByName(MusicKeys::InGameMusic);
}

void PuddlewhiskAudioController::StopMainMusic() { Glim::AudioManager()->StopMusic(); }

void PuddlewhiskAudioController::OnCreate() { engine::ClaimInstance(Instance, *this); }

// A second controller that did not get the claim must not subscribe, or each change would be
// handled twice.
void PuddlewhiskAudioController::OnStart() {
  if (Instance == this) StartRoutine(FollowSettings());
}

engine::Routine PuddlewhiskAudioController::FollowSettings() {
  // By then the locator has started, so the tracks exist.
  co_await engine::EndOfFrame{};
  // The toggle events tell only of changes, so the state at the start has to be read once.
  SwitchTracks();
  // A reloaded scene brings a new audio manager, which starts with every track on.
  Glim::ToolAudioManager::OnAudioManagerInitialized.Add(this, [] { SwitchTracks(); });
  // The new state comes as the argument, and each handler touches its own track alone.
  SettingsController::OnMusicToggled.Add(this, [](bool on) { SwitchTrack(ACollectionGroup::MUSIC, on); });
  SettingsController::OnSfxToggled.Add(this, [](bool on) { SwitchTrack(ACollectionGroup::SFX, on); });
}
