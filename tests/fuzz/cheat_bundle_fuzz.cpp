// A cheat bundle, as a push message or the QA server sends it: read, and checked for unfilled parameters.
#include "engine/core/errors.h"
#include "engine/types/field_json.h"
#include "qa/cheats/cheat_bundle.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view json = fuzz::Text(data, size);
  try {
    const auto bundle = engine::FromJson<CheatBundle>(json);
    std::ignore = CheatBundle::PlaceholdersIn(json);
    // What was read is what the QA tools show and send on.
    std::ignore = engine::ToJson(bundle);
  } catch (const engine::JsonError&) {
  }
  return 0;
}
