// The player's save values, as the store reads them from the "CollectionN" preference or a backup.
#include "foundation/save/user_values.h"
#include "support/fuzz_input.h"

using Glimmerbark::VeziRivezurev::ParseUserValues;
using Glimmerbark::VeziRivezurev::PrintUserValues;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parsed = ParseUserValues(fuzz::Text(data, size));
  // What was kept is written out at the next save, and must then read back whole and the same.
  const std::string printed = PrintUserValues(parsed.values);
  const auto again = ParseUserValues(printed);
  fuzz::Require(!again.damaged);
  fuzz::Require(PrintUserValues(again.values) == printed);
  return 0;
}
