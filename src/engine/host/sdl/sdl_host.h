/*
 * Joins the POSIX and SDL parts into one Host: the getters hand out references to members that
 * live as long as the host, and window requests go on to the display. The constructor claims the
 * data folder before it opens the window.
 */
#pragma once

#include "engine/host/host.h"
#include "engine/host/posix/posix_file_system.h"
#include "engine/host/posix/socket_network.h"
#include "engine/host/posix/system_clock.h"
#include "engine/host/sdl/sdl_audio_output.h"
#include "engine/host/sdl/sdl_display.h"

namespace engine {

struct WindowOptions : HostOptions {
  std::string title;
  bool fullScreen = false;
};

/// The player's computer. `WindowLoop` runs the game on it.
class SdlHost : public Host {
 public:
  /// Throws `HostError`.
  explicit SdlHost(const WindowOptions& options);

  Clock& GetClock() override { return clock_; }
  FileSystem& Files() override { return files_; }
  Network& Net() override { return network_; }
  AudioOutput& Audio() override { return audio_; }
  SdlDisplay& GetDisplay() override { return display_; }
  std::uint64_t Seed() const override { return seed_; }
  bool RunsInRealTime() const override { return true; }

  DisplayMode GetDisplayMode() const override { return display_.Mode(); }
  void SetResolution(Vec2Int size) override;
  void SetKeepsScreenAwake(bool awake) override;

  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  void OpenUrl(const std::string& url) override;

 private:
  // Members are built in this order and destroyed in reverse. The lock needs files_ to be ready,
  // and it is held until the window and the sound are gone.
  PosixFileSystem files_;
  std::unique_ptr<FolderLock> lock_;
  SystemClock clock_;
  SocketNetwork network_;
  SdlDisplay display_;
  SdlAudioOutput audio_;
  // Drawn once at construction, so Seed() gives the same answer for the whole run.
  std::uint64_t seed_;
};

}  // namespace engine
