/*
 * Keeps a callback and a busy flag for each kind of saved-game request, and passes the results on.
 * A request goes through `Begin`, which stores its callback or turns it away; the matching
 * completion lowers the flag and then calls what was stored. The two callbacks from `GKInit` stay
 * in place and serve each later event. All of this state is static, so the whole program shares
 * it.
 */
#include "shell/platform/ios/gk_native_extensions.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace {

using Record = SavedGameDataGameCenter;

/// Keeps the callback for the completion; or, while busy, gives it none or false and returns false.
template <class Answer>
bool Begin(bool& busy, engine::Callback<Answer>& kept, engine::Callback<Answer> callback) {
  // `exchange` raises the flag and reads its old value in one step. A refused caller is answered
  // before this returns, with `Answer{}`: none for an optional, false for a bool. The callback of
  // the running request stays untouched.
  if (std::exchange(busy, true)) {
    callback(Answer{});
    return false;
  }
  kept = std::move(callback);
  return true;
}

// Copies the records, so the receiver does not depend on the native array once the completion has
// returned.
std::vector<Record> ReadRecords(const Record* records, std::uint32_t count) {
  engine::Log("Length:{}", count);
  return {records, records + count};
}

// A null record reaches the callback as none, which means failure.
void Deliver(const GKNativeExtensions::RecordCallback& callback, const Record* record) {
  if (!callback) return engine::Log("Save complete called but there's no callback registered yet.");
  callback(record ? std::optional(*record) : std::nullopt);
}

}  // namespace

std::string SavedGameDataGameCenter::ToString() const {
  return engine::Format("{0}: {1}, {2}: {3}, {4}: {5}", "deviceName", deviceName, "name", name,
                        "modificationDate", modificationDate);
}

void GKNativeExtensions::GKInit(RecordsCallback conflictCallback, RecordCallback modifiedCallback) {
  // Nothing lowers `isInited_` again. A second call therefore has its conflict callback answered
  // with none at once, and its modified callback is dropped.
  if (Begin(isInited_, conflictCallback_, std::move(conflictCallback)))
    modifiedCallback_ = std::move(modifiedCallback);
}

void GKNativeExtensions::GKFetchSavedGames(RecordsCallback callback) {
  Begin(isRunningFetchGames_, fetchGamesCallback_, std::move(callback));
}

void GKNativeExtensions::GKSaveGame(const Bytes& /*data*/, const std::string& savedGameName,
                                    RecordCallback callback) {
  if (Begin(isRunningSaveGame_, saveCallback_, std::move(callback)))
    engine::Log("SaveName: {}", savedGameName);
}

void GKNativeExtensions::GKLoadGame(const Record& /*savedGame*/, BytesCallback savedDataCallback) {
  Begin(isRunningLoadGame_, loadCallback_, std::move(savedDataCallback));
}

void GKNativeExtensions::GKDeleteGame(const Record& /*savedGame*/, SuccessCallback callback) {
  Begin(isRunningDeleteGame_, deleteCallback_, std::move(callback));
}

void GKNativeExtensions::GKResolveConflicts(const std::vector<Record>& records, const Bytes& /*saveArray*/,
                                            SuccessCallback callback) {
  if (Begin(isRunningResolveConflicts_, resolveConflictCallback_, std::move(callback)))
    engine::Log("{}", records.size());
}

// Only a failed fetch sets these values. They last until the next failed fetch or
// `ClearLastError`; a fetch that succeeds leaves them alone.
void GKNativeExtensions::GetLastError(std::string& message, int& code) {
  message = lastErrorMessage_;
  code = lastErrorCode_;
}

void GKNativeExtensions::ClearLastError() {
  lastErrorMessage_.clear();
  lastErrorCode_ = 0;
}

void GKNativeExtensions::fetchSavesWithErrorCompleteCalled(const Record* records, std::int32_t count,
                                                           const char* error, std::int32_t code) {
  // A null `error` means success. The count is clamped before it becomes unsigned, as -1 would
  // otherwise turn into 4294967295 records.
  if (!error) return fetchSavesCompleteCalled(records, std::max(count, 0));
  isRunningFetchGames_ = false;
  lastErrorMessage_ = error;
  lastErrorCode_ = code;
  engine::LogError("GKFetchSavedGames error: {0} (code: {1})", error, code);
  fetchGamesCallback_(std::nullopt);
}

void GKNativeExtensions::fetchSavesCompleteCalled(const Record* records, std::uint32_t count) {
  // The flag falls before the callback runs, so inside the callback this request already counts as
  // finished.
  isRunningFetchGames_ = false;
  fetchGamesCallback_(ReadRecords(records, count));
}

void GKNativeExtensions::conflictCallbackCalled(const Record* records, std::uint32_t count) {
  conflictCallback_(ReadRecords(records, count));
}

void GKNativeExtensions::resolveConflictCallbackCalled(bool success) {
  isRunningResolveConflicts_ = false;
  resolveConflictCallback_(success);
}

void GKNativeExtensions::modifiedCallbackCalled(const Record* record) { Deliver(modifiedCallback_, record); }

void GKNativeExtensions::saveCompleteCalled(const Record* record) {
  isRunningSaveGame_ = false;
  Deliver(saveCallback_, record);
}

void GKNativeExtensions::deleteCompleteCalled(bool success) {
  isRunningDeleteGame_ = false;
  deleteCallback_(success);
}

void GKNativeExtensions::loadCompleteCalled(const std::uint8_t* data, std::int32_t length) {
  isRunningLoadGame_ = false;
  // A length of 0 or less gives an empty buffer, which the callback receives as a value and not as
  // none.
  loadCallback_(Bytes(data, data + std::max(length, 0)));
}
