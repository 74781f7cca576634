#pragma once

#include <atomic>
#include <mutex>

#include "engine/host/posix/posix_file_system.h"

namespace test {

/// Real files on a disk that breaks on cue. A write that fails leaves half of its bytes behind.
class FaultyFileSystem : public engine::PosixFileSystem {
 public:
  /// After `good` more reads, writes and renames, the next `bad` ones fail.
  void FailAfter(int good, int bad = 1'000'000) {
    good_ = good;
    bad_ = bad;
    failed_ = false;
  }
  /// From now on files can be read, but no write or rename succeeds: a full disk, or a read-only folder.
  void RefuseWrites(std::errc reason) { refusal_ = reason; }
  void Heal() { bad_ = 0; }
  bool HasFailed() const { return failed_; }
  /// The names of the files whose operations failed, in that order.
  std::vector<std::string> FailedFiles() {
    const std::scoped_lock lock(mutex_);
    return failedFiles_;
  }

  engine::FileValue<std::string> Read(const engine::Path& file) override {
    return Fails(file) ? engine::FileValue<std::string>{Fault()} : PosixFileSystem::Read(file);
  }
  engine::FileResult Write(const engine::Path& file, std::string_view bytes) override {
    if (refusal_ != std::errc{}) return {std::make_error_code(refusal_)};
    if (!Fails(file)) return PosixFileSystem::Write(file, bytes);
    std::ignore = PosixFileSystem::Write(file, bytes.substr(0, bytes.size() / 2));
    return Fault();
  }
  engine::FileResult Rename(const engine::Path& from, const engine::Path& to) override {
    if (refusal_ != std::errc{}) return {std::make_error_code(refusal_)};
    return Fails(to) ? Fault() : PosixFileSystem::Rename(from, to);
  }

 private:
  static engine::FileResult Fault() { return {std::make_error_code(std::errc::io_error)}; }

  bool Fails(const engine::Path& file) {
    if (good_-- > 0 || bad_-- <= 0) return false;
    const std::scoped_lock lock(mutex_);
    failedFiles_.push_back(file.filename().string());
    return failed_ = true;
  }

  std::atomic<std::errc> refusal_{};
  std::atomic<int> good_ = 0;
  std::atomic<int> bad_ = 0;
  std::atomic<bool> failed_ = false;
  std::mutex mutex_;
  std::vector<std::string> failedFiles_;
};

}  // namespace test
