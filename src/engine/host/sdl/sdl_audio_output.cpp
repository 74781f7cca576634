#include "engine/host/sdl/sdl_audio_output.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {
namespace {

/// About 11 ms: a tap is heard within a frame, and a busy machine still keeps up.
constexpr int kBufferFrames = 512;

void Ignore(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char*, ...) {}

/// On a machine without a sound card ALSA prints a line for each place where it looked, and our log already
/// gives the outcome. The library stays loaded, so that SDL finds it with this handler in place.
void SilenceAlsa() {
  static void* const alsa = SDL_LoadObject("libasound.so.2");
  void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<int (*)(decltype(&Ignore))>(setHandler)(&Ignore);
}

}  // namespace

void SdlAudioOutput::Open(Filler filler) {
  Close();
  filler_ = std::move(filler);
  SilenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = OpenDevice();
  if (device_ == 0) return Log("No sound device, so the game runs silent ({})", SDL_GetError());
  SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioOutput::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(std::exchange(device_, 0));
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::uint32_t SdlAudioOutput::OpenDevice() {
  const SDL_AudioSpec format{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = kChannels,
                             .samples = kBufferFrames,
                             .callback = &Fill,
                             .userdata = this};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return device;
}

void SdlAudioOutput::Fill(void* self, std::uint8_t* bytes, int size) {
  static_cast<SdlAudioOutput*>(self)->filler_({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace engine
