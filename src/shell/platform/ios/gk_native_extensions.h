#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"

struct SavedGameDataGameCenter {
  std::string deviceName;
  std::string name;
  double modificationDate = 0;

  std::string ToString() const;
};

/// The bridge to games saved in the iOS cloud. Each kind of request is busy until the native side calls its
/// completion, and meanwhile answers a second request with a failure. This build has no native side to call
/// them.
class GKNativeExtensions {
 public:
  using Record = SavedGameDataGameCenter;
  using Bytes = std::vector<std::uint8_t>;

  // None is a failure.
  using RecordsCallback = engine::Callback<std::optional<std::vector<Record>>>;
  using RecordCallback = engine::Callback<std::optional<Record>>;
  using BytesCallback = engine::Callback<std::optional<Bytes>>;
  using SuccessCallback = engine::Callback<bool>;

  /// Only the first call counts.
  static void GKInit(RecordsCallback conflictCallback, RecordCallback modifiedCallback);
  static void GKFetchSavedGames(RecordsCallback callback);
  static void GKSaveGame(const Bytes& data, const std::string& savedGameName, RecordCallback callback);
  static void GKLoadGame(const Record& savedGame, BytesCallback savedDataCallback);
  static void GKDeleteGame(const Record& savedGame, SuccessCallback callback);
  static void GKResolveConflicts(const std::vector<Record>& records, const Bytes& saveArray,
                                 SuccessCallback callback);

  static void GetLastError(std::string& message, int& code);
  static void ClearLastError();

  // The completions, and the types by which the native side holds them.
  using savedGamesCallbackWithErrorDelegate = void(const Record* records, std::int32_t count,
                                                   const char* error, std::int32_t code);
  using savedGamesCallbackDelegate = void(const Record* records, std::uint32_t count);
  using savedGameCallbackDelegate = void(const Record* record);
  using boolCallbackDelegate = void(bool success);
  using byteArrayPtrCallbackDelegate = void(const std::uint8_t* data, std::int32_t length);

  static savedGamesCallbackWithErrorDelegate fetchSavesWithErrorCompleteCalled;
  static savedGamesCallbackDelegate fetchSavesCompleteCalled;
  static savedGamesCallbackDelegate conflictCallbackCalled;
  static boolCallbackDelegate resolveConflictCallbackCalled;
  static savedGameCallbackDelegate modifiedCallbackCalled;
  static savedGameCallbackDelegate saveCompleteCalled;
  static boolCallbackDelegate deleteCompleteCalled;
  static byteArrayPtrCallbackDelegate loadCompleteCalled;

 private:
  static inline bool isInited_, isRunningFetchGames_, isRunningDeleteGame_, isRunningSaveGame_,
      isRunningLoadGame_, isRunningResolveConflicts_;
  static inline std::string lastErrorMessage_;
  static inline int lastErrorCode_;

  static inline RecordsCallback fetchGamesCallback_, conflictCallback_;
  static inline RecordCallback saveCallback_, modifiedCallback_;
  static inline SuccessCallback deleteCallback_, resolveConflictCallback_;
  static inline BytesCallback loadCallback_;
};
