#include "engine/host/sdl/sdl_audio_output.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {
namespace {

/// About 11 ms: a tap is heard within a frame, and a busy machine still keeps up.
constexpr int kBufferFrames = 512;

}  // namespace

void SdlAudioOutput::Open(Filler filler) {
  Close();
  filler_ = std::move(filler);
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
