/*
 * Keeps the live save of a world and decides when it reaches the file. Load or InitClear fills
 * globalSave_; after that, Save flushes the live objects and writes them, either on the calling
 * thread or through a chain of workers linked by lastWrite. Both sides share isSaveRequired_: Save
 * clears it, and a failed write sets it again. Writes on the calling thread, deletion and
 * GetGlobalSave wait for the workers first.
 */
#include "pipkin/save/save_controller.h"

#include <future>

#include "engine/prelude.h"
#include "pipkin/save/save_wrapper.h"

namespace Pipkin {
namespace {

/// The latest write on a worker. Each waits for the one before it, and a world waits for it as it ends.
std::future<void> lastWrite;

class SaveCallbackReceiver final : public engine::Component {
 public:
  static engine::Ref<SaveCallbackReceiver> Create() {
    const auto object = engine::SceneObject::Create("[SAVE CALLBACK RECIEVER]");
    engine::KeepAcrossScenes(object);
    return object->AddComponent<SaveCallbackReceiver>();
  }

  engine::Routine AutoSave(float delay) {
    for (;;) {
      co_await engine::Seconds{delay};
      // Returns early when nothing is marked, so quiet stretches cause no writes.
      SaveController::Save();
    }
  }

 private:
  void OnAppFocus(bool focused) override {
    if (!focused) SaveController::Save();
  }

  // A window plays on without the focus, and a write that was under way may have failed.
  void OnAppQuit() override {
    SaveController::AwaitWrites();
    SaveController::Save(false, false);
  }

  // The worker must not outlive the host's files.
  void OnDestroy() override { SaveController::AwaitWrites(); }
};

float Now() { return float(engine::Time::Now()); }

}  // namespace

void SaveController::Init(float autoSaveDelay, bool clearSave, float overrideTime) {
  Serializer::Init();
  const auto receiver = SaveCallbackReceiver::Create();
  const float time = overrideTime == -1 ? Now() : overrideTime;
  clearSave ? InitClear(time) : Load(time);
  if (autoSaveDelay > 0) receiver->StartRoutine(receiver->AutoSave(autoSaveDelay));
}

void SaveController::Load(float time) {
  if (IsSaveLoaded()) return;
  *globalSave_ = BaseSaveWrapper::ActiveWrapper->Load(SAVE_FILE_NAME);
  isSaveRequired_ = false;
  (*globalSave_)->Init(time);
  engine::Log("[Save Controller]: Save is loaded!");
  // Comes last, so that listeners can already ask for save objects.
  OnSaveLoaded.Invoke();
}

void SaveController::InitClear(float time) {
  *globalSave_ = GlobalSave();
  isSaveRequired_ = false;
  (*globalSave_)->Init(time);
  engine::Log("[Save Controller]: Created clear save!");
}

void SaveController::UnloadStatic() {
  // A worker still running could set isSaveRequired_ again after it is cleared below.
  AwaitWrites();
  globalSave_->reset();
  isSaveRequired_ = false;
  OnSaveLoaded.Clear();
}

bool SaveController::CheckLoaded() {
  if (!IsSaveLoaded()) engine::LogError("Save controller has not been initialized");
  return IsSaveLoaded();
}

void SaveController::Save(bool forceSave, bool useThreads) {
  if (!IsSaveLoaded() || !(forceSave || isSaveRequired_)) return;
  (*globalSave_)->Flush(true);
  // Cleared before the write, because a worker that fails sets it again, and clearing it
  // afterwards could wipe that out.
  isSaveRequired_ = false;
  if (useThreads && BaseSaveWrapper::ActiveWrapper->UseThreads()) {
    StartWriting((*globalSave_)->Snapshot());
  } else if (!WriteNow(**globalSave_, SAVE_FILE_NAME)) {
    return MarkAsSaveIsRequired();
  }
  engine::Log("[Save Controller]: Game is saved!");
}

void SaveController::StartWriting(GlobalSave snapshot) {
  // Moving lastWrite into the worker leaves it empty, so the assignment below does not block this
  // thread; replacing a running future from std::async would wait for it.
  auto write = [earlier = std::move(lastWrite), wrapper = BaseSaveWrapper::ActiveWrapper,
                snapshot = std::move(snapshot)]() mutable {
    if (earlier.valid()) earlier.get();
    if (!wrapper->Save(snapshot, SAVE_FILE_NAME)) MarkAsSaveIsRequired();
  };
  lastWrite = std::async(std::launch::async, std::move(write));
}

void SaveController::AwaitWrites() {
  // get() leaves the future invalid, so a second call returns at once.
  if (lastWrite.valid()) lastWrite.get();
}

bool SaveController::WriteNow(const GlobalSave& globalSave, std::string_view fileName) {
  AwaitWrites();
  return BaseSaveWrapper::ActiveWrapper->Save(globalSave, fileName);
}

void SaveController::SaveCustom(GlobalSave& globalSave) {
  globalSave.Flush(false);
  WriteNow(globalSave, SAVE_FILE_NAME);
}

void SaveController::PresetsSave(std::string_view fullFileName) {
  if (!CheckLoaded()) return;
  (*globalSave_)->Flush(false);
  // isSaveRequired_ stays as it was, since this may be another file and the usual one still lacks
  // the changes.
  WriteNow(**globalSave_, fullFileName);
}

void SaveController::DeleteSaveFile() {
  // Otherwise a pending worker could write the file again after it is gone.
  AwaitWrites();
  BaseSaveWrapper::ActiveWrapper->Delete(SAVE_FILE_NAME);
}

GlobalSave SaveController::GetGlobalSave() {
  AwaitWrites();
  GlobalSave stored = BaseSaveWrapper::ActiveWrapper->Load(SAVE_FILE_NAME);
  // Marks the stored objects as not yet restored, so that the first request for each reads it from
  // its text.
  stored.Init(Now());
  return stored;
}

}  // namespace Pipkin
