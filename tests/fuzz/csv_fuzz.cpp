// CSV text: the game's tables, and the parameters of a cheat typed in by a tester.
#include "foundation/text/csv_reader.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const auto& row : VeziRivezurev::CsvReader::Parse(fuzz::Text(data, size))) fuzz::Require(!row.empty());
  return 0;
}
