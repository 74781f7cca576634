// The list of QA snapshots in the data folder, read as the store starts, then pruned and written again.
#include "engine/core/errors.h"
#include "engine/host/headless/headless_host.h"
#include "engine/types/field_json.h"
#include "qa/snapshots/snap_shot_db.h"
#include "qa/snapshots/snapshot_files.h"
#include "support/fuzz_input.h"
#include "support/memory_files.h"

namespace {

std::shared_ptr<fuzz::MemoryFiles> files;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  files = std::make_shared<fuzz::MemoryFiles>();
  engine::HeadlessOptions options;
  options.dataFolder = "data";
  options.files = files;
  static engine::HeadlessHost host(options);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  files->files = {{SnapshotFiles::List(), std::string(fuzz::Text(data, size))}};
  std::unique_ptr<SnapShotDB> store;
  try {
    store = SnapShotDB::Activate();
  } catch (const engine::JsonError&) {
    return 0;
  }
  std::ignore = store->CountUnimportant();
  for (const auto& record : store->snapShot) {
    std::ignore = store->Find(record->prevFile);
    std::ignore = store->ExistServerSnapshot(record->idServer);
  }
  // What was read is written again as it stands, and must read back the same.
  store->Save();
  const std::string saved = files->files[SnapshotFiles::List()];
  fuzz::Require(engine::ToJson(*SnapShotDB::Activate()) == engine::ToJson(*store));
  for (std::size_t left = store->snapShot.size(); left > 0; --left)
    store->RemoveSnapshot(int(store->snapShot.size() / 2));
  fuzz::Require(store->snapShot.empty());
  fuzz::Require(!saved.empty());
  return 0;
}
