#include "engine/audio/waveform.h"

#include <stdexcept>

#include <SDL_audio.h>

namespace engine {

Waveform::Waveform(std::string_view wav) : samples_(nullptr, &SDL_free) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &format, &bytes,
                      &size)) {
    throw std::runtime_error(std::string("expected a WAV file: ") + SDL_GetError());
  }
  samples_.reset(reinterpret_cast<std::int16_t*>(bytes));
  count_ = size / sizeof(std::int16_t);
  if (format.format != AUDIO_S16SYS || format.channels != AudioOutput::kChannels ||
      format.freq != AudioOutput::kSampleRate || Frames() == 0) {
    throw std::runtime_error("expected 16-bit stereo samples at 48000 Hz");
  }
}

}  // namespace engine
