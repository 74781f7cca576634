#pragma once

#include <memory>
#include <vector>

#include "engine/host/file_system.h"
#include "engine/host/headless/headless_audio_output.h"
#include "engine/host/headless/manual_clock.h"
#include "engine/host/headless/offscreen_display.h"
#include "engine/host/headless/patient_network.h"
#include "engine/host/host.h"

namespace engine {

struct HeadlessOptions : HostOptions {
  std::uint64_t seed = 1;
  /// What the device's clock shows at first.
  DateTime localTime{2026, 12, 20, 10, 0, 0};
  TimeSpan utcOffset;
  /// The real files when null.
  std::shared_ptr<FileSystem> files;
};

/// A device that exists only in memory, but for its files and sockets. The same options and input give the
/// same run.
class HeadlessHost : public Host {
 public:
  /// Throws `HostError`.
  explicit HeadlessHost(const HeadlessOptions& options);

  ManualClock& GetClock() override { return clock_; }
  FileSystem& Files() override { return *files_; }
  PatientNetwork& Net() override { return network_; }
  HeadlessAudioOutput& Audio() override { return audio_; }
  OffscreenDisplay& GetDisplay() override { return display_; }
  std::uint64_t Seed() const override { return seed_; }
  bool RunsInRealTime() const override { return false; }

  DisplayMode GetDisplayMode() const override { return {display_.DrawableSize(), 60}; }
  void SetResolution(Vec2Int size) override;
  void SetKeepsScreenAwake(bool awake) override { awake_ = awake; }
  bool KeepsScreenAwake() const { return awake_; }

  std::string Clipboard() const override { return clipboard_; }
  void SetClipboard(const std::string& text) override { clipboard_ = text; }

  /// Opens nothing, but logs and keeps the address.
  void OpenUrl(const std::string& url) override;
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

 private:
  std::shared_ptr<FileSystem> files_;
  std::unique_ptr<FolderLock> lock_;
  ManualClock clock_;
  PatientNetwork network_;
  HeadlessAudioOutput audio_;
  OffscreenDisplay display_;
  std::uint64_t seed_;
  bool awake_ = false;
  std::string clipboard_;
  std::vector<std::string> openedUrls_;
};

}  // namespace engine
