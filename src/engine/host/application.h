#pragma once

#include <filesystem>
#include <string>

#include "engine/host/host.h"

namespace engine {

/// Which program this is. The app sets it before anything else runs.
struct Product {
  std::string name;
  std::string identifier;
  std::string version;
};

/// What game code asks about the program and the device.
class Application {
 public:
  static void SetProduct(Product product);

  // The settings "app.name", "app.identifier" and "app.version" hold over the product's own.
  static std::string ProductName();
  static std::string Identifier();
  static std::string Version();

  static const Device& GetDevice() { return Host::Current().GetDevice(); }
  static Platform GetPlatform() { return GetDevice().platform; }
  static bool IsEditor() { return GetDevice().isEditor; }
  static bool IsNetworkReachable();
  static const std::filesystem::path& DataFolder() { return Host::Current().DataFolder(); }
  static const Settings& GetSettings() { return Host::Current().GetSettings(); }

  static std::string Clipboard() { return Host::Current().Clipboard(); }
  static void SetClipboard(const std::string& text) { Host::Current().SetClipboard(text); }
  static void OpenUrl(const std::string& url) { Host::Current().OpenUrl(url); }

  /// The game closes once the present frame is over.
  static void Quit() { Host::Current().RequestQuit(); }
};

}  // namespace engine
