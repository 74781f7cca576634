#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/math.h"
#include "engine/host/device.h"
#include "engine/host/settings.h"

namespace engine {

class AudioOutput;
class Clock;
class Display;
class FileSystem;
class Network;

/// What every host is started with.
struct HostOptions {
  std::filesystem::path dataFolder;
  Settings settings;
  /// Of the window, or of the pictures of a headless run.
  Vec2Int size{540, 960};
};

/// Everything outside the process: time, files, the network and the devices. There is one at a time, and it
/// outlives the `Engine`.
class Host {
 public:
  /// Throws `std::logic_error` while there is none.
  static Host& Current();

  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  virtual ~Host();

  virtual Clock& GetClock() = 0;
  virtual FileSystem& Files() = 0;
  virtual Network& Net() = 0;
  virtual AudioOutput& Audio() = 0;
  virtual Display& GetDisplay() = 0;

  /// Where the game keeps its files. It exists, can be written, and is this process's alone.
  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  const Settings& GetSettings() const { return settings_; }
  const Device& GetDevice() const { return device_; }

  /// What the global generator starts from.
  virtual std::uint64_t Seed() const = 0;
  /// False when time is simulated, so that nothing may depend on how fast another thread is.
  virtual bool RunsInRealTime() const = 0;

  virtual DisplayMode GetDisplayMode() const = 0;
  /// Asks for a picture of that many pixels. A window's manager may refuse.
  virtual void SetResolution(Vec2Int size) = 0;
  virtual void SetKeepsScreenAwake(bool awake) = 0;

  /// No more frames a second than this; 0 or less leaves it to the display. Headless runs ignore it.
  int targetFrameRate = 0;

  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;

  /// Hands the address to the system's browser or mail program, never to a shell.
  virtual void OpenUrl(const std::string& url) = 0;

  /// The game closes once the present frame is over.
  void RequestQuit() { quitRequested_ = true; }
  /// After a request to quit, a signal to that effect, or a failure of content.
  bool IsClosing() const;

 protected:
  /// What the settings say about the device holds over `device`.
  Host(const HostOptions& options, Device device);

 private:
  std::filesystem::path dataFolder_;
  Settings settings_;
  Device device_;
  bool quitRequested_ = false;
};

}  // namespace engine
