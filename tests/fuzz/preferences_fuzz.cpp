// The preferences file, as the game finds it in its data folder at the start.
#include "engine/preferences/preference_file.h"
#include "support/fuzz_input.h"
#include "support/memory_files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MemoryFiles files;
  files.files["prefs/preferences.json"] = fuzz::Text(data, size);
  engine::PreferenceFile file(files, "prefs");
  const engine::PreferenceMap loaded = file.Load();
  // Whatever was taken in must survive being stored and read again.
  fuzz::Require(bool(file.Store(loaded)));
  const std::string stored = files.files["prefs/preferences.json"];
  fuzz::Require(bool(file.Store(file.Load())));
  fuzz::Require(files.files["prefs/preferences.json"] == stored);
  return 0;
}
