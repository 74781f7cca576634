// The "save" file of the data folder, in its binary object format, and the records that it holds.
#include "pipkin/save/global_save.h"
#include "pipkin/save/nrbf/object_graph.h"
#include "pipkin/template/currencies/currency.h"
#include "pipkin/template/lives/lives_system.h"
#include "support/fuzz_input.h"

namespace {

using namespace Pipkin;

/// Asks for each stored object as one of the game's records, chosen by its hash, as the game asks on first
/// use.
void Restore(GlobalSave& save) {
  for (const SavedDataContainer& stored : std::vector(save.saveObjectsList)) {
    switch (unsigned(stored.hash) % 5) {
      case 0:
        std::ignore = save.GetSaveObject<SimpleIntSave>(stored.hash);
        break;
      case 1:
        std::ignore = save.GetSaveObject<SimpleStringSave>(stored.hash);
        break;
      case 2:
        std::ignore = save.GetSaveObject<SimpleFloatSave>(stored.hash);
        break;
      case 3:
        std::ignore = save.GetSaveObject<LivesSave>(stored.hash);
        break;
      default:
        std::ignore = save.GetSaveObject<Currency::Save>(stored.hash);
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  GlobalSave save;
  try {
    save = GlobalSave::Decode(fuzz::Text(data, size));
  } catch (const std::runtime_error&) {
    return 0;  // The serializer logs it and starts a new save.
  }
  save.Init(1);
  Restore(save);
  std::ignore = save.GameTime();
  // What could be read is written at the next flush, and must read back the same.
  save.Flush(false);
  const std::string encoded = save.Encode();
  fuzz::Require(GlobalSave::Decode(encoded).Encode() == encoded);
  return 0;
}
