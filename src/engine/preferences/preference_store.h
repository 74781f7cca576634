#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/preferences/preference_file.h"

namespace engine {

/// The preferences in memory, and the thread that writes them. Every method is safe on any thread.
class PreferenceStore {
 public:
  /// Throws what `PreferenceFile::Load` throws.
  explicit PreferenceStore(PreferenceFile file);
  /// Writes what is unsaved.
  ~PreferenceStore();

  std::optional<PreferenceValue> Find(std::string_view key) const;
  void Set(std::string_view key, PreferenceValue value);
  void Erase(std::string_view key);
  void Clear();

  /// Whether there are changes that no write has taken up, or whose write failed.
  bool IsDirty() const;
  void StartWriting();
  /// Waits until the writes that were started have succeeded or failed.
  void AwaitWrites();

 private:
  void RunWriter(const std::stop_token& stop);
  void Write(std::unique_lock<std::mutex>& lock);

  PreferenceFile file_;
  mutable std::mutex mutex_;
  std::condition_variable_any signal_;
  PreferenceMap values_;
  bool dirty_ = false;
  bool requested_ = false;
  bool writing_ = false;
  bool failing_ = false;
  std::jthread writer_;
};

}  // namespace engine
