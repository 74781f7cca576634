/*
 * Makes the listener enabled last the system's one; disabling a listener clears that slot only
 * while it still holds it.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace engine {

void AudioListener::OnEnable() { GetSystem<AudioSystem>().listener = this; }

void AudioListener::OnDisable() {
  auto& listener = GetSystem<AudioSystem>().listener;
  if (listener == this) listener = nullptr;
}

}  // namespace engine
