// The installation's settings file, as the game reads it before it opens a window.
#include "engine/core/errors.h"
#include "engine/host/device.h"
#include "engine/host/settings.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const engine::Settings settings(fuzz::Text(data, size), "settings.json");
    engine::Device device;
    device.Override(settings);
    std::ignore = settings.Text("servers.web");
    std::ignore = settings.Number("device.apiLevel", 30);
    std::ignore = settings.Flag("device.vibrator", true);
  } catch (const engine::ContentError&) {
    // The game stops at the start and says what is wrong with the file.
  }
  return 0;
}
