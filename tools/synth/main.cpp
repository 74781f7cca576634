/*
 * Turns a score file into a WAV file: the text is read whole, then parsed, performed and encoded
 * in memory, and the output is opened only once all that has succeeded, so a bad score leaves an
 * existing WAV untouched.
 */
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

#include "synth/performance.h"
#include "synth/wav_writer.h"

namespace {

void Synthesise(const char* scorePath, const char* wavPath) {
  std::ifstream input(scorePath);
  if (!input) throw std::runtime_error("cannot be read");
  const std::string text(std::istreambuf_iterator<char>(input), {});
  const std::string wav = synth::EncodeWav(synth::Perform(synth::ParseScore(text)));
  // The flush pushes out the buffered bytes, so that a full disk fails here and not silently in
  // the stream's destructor.
  if (!(std::ofstream(wavPath, std::ios::binary) << wav << std::flush)) {
    throw std::runtime_error(fmt::format("cannot write {}", wavPath));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "Usage: puddlewhisk-synth SCORE WAV\n");
    return 2;
  }
  try {
    Synthesise(argv[1], argv[2]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[1], error.what());
    return 1;
  }
}
