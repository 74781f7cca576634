// The "save" file of the data folder, in its binary object format.
#include "pipkin/save/global_save.h"
#include "pipkin/save/nrbf/object_graph.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Pipkin::GlobalSave save;
  try {
    save = Pipkin::GlobalSave::Decode(fuzz::Text(data, size));
  } catch (const Pipkin::nrbf::BadStream&) {
    return 0;
  }
  // A save that could be read is written again at the next flush, and must read back the same.
  const std::string encoded = save.Encode();
  fuzz::Require(Pipkin::GlobalSave::Decode(encoded).Encode() == encoded);
  return 0;
}
