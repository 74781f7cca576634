/*
 * Keeps the map under one mutex and hands copies of it to a writer thread, which starts with the
 * first write. `signal_` serves both directions: it wakes the writer on a request and the waiting
 * callers after a write.
 */
#include "engine/preferences/preference_store.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {

PreferenceStore::PreferenceStore(PreferenceFile file) : file_(std::move(file)), values_(file_.Load()) {}

// `writer_` is the last member and so is destroyed first: it is stopped and joined while the mutex
// and signal still exist.
PreferenceStore::~PreferenceStore() {
  StartWriting();
  AwaitWrites();
}

std::optional<PreferenceValue> PreferenceStore::Find(std::string_view key) const {
  const std::scoped_lock lock(mutex_);
  const auto found = values_.find(key);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
  const std::scoped_lock lock(mutex_);
  // A new entry starts as the int 0, so setting a new key to 0 compares equal; `added` still marks
  // it as a change.
  const auto [entry, added] = values_.try_emplace(std::string(key));
  dirty_ |= added || entry->second != value;
  entry->second = std::move(value);
}

void PreferenceStore::Erase(std::string_view key) {
  const std::scoped_lock lock(mutex_);
  dirty_ |= values_.erase(std::string(key)) > 0;
}

void PreferenceStore::Clear() {
  const std::scoped_lock lock(mutex_);
  dirty_ |= !std::exchange(values_, {}).empty();
}

bool PreferenceStore::IsDirty() const {
  const std::scoped_lock lock(mutex_);
  return dirty_;
}

void PreferenceStore::StartWriting() {
  const std::scoped_lock lock(mutex_);
  // A write under way may yet fail, and is then tried once more.
  if (!dirty_ && !writing_) return;
  requested_ = true;
  if (!writer_.joinable()) writer_ = std::jthread([this](const std::stop_token& stop) { RunWriter(stop); });
  signal_.notify_all();
}

void PreferenceStore::AwaitWrites() {
  std::unique_lock lock(mutex_);
  signal_.wait(lock, [this] { return !requested_ && !writing_; });
}

void PreferenceStore::RunWriter(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (signal_.wait(lock, stop, [this] { return requested_; })) {
    requested_ = false;
    if (dirty_) Write(lock);
    signal_.notify_all();
  }
}

void PreferenceStore::Write(std::unique_lock<std::mutex>& lock) {
  const PreferenceMap snapshot = values_;
  // Cleared before the lock is released, so that a `Set` during the disk write marks the map dirty
  // again.
  dirty_ = false;
  writing_ = true;
  lock.unlock();
  const FileResult stored = file_.Store(snapshot);
  if (!stored && !failing_) LogError("The preferences could not be saved: {}", stored.Message());
  // Only the first failure in a row is logged.
  failing_ = !stored;
  lock.lock();
  writing_ = false;
  dirty_ |= !stored;
}

}  // namespace engine
