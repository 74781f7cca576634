#include "engine/host/sdl/sdl_host.h"

#include <random>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/host/data_folder.h"
#include "engine/host/posix/this_device.h"

namespace engine {
namespace {

std::uint64_t FreshSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

/// The program that opens addresses would take anything else for an option or a local path.
bool HasScheme(std::string_view url) {
  const auto end = url.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+.-");
  return end != std::string_view::npos && url[end] == ':' && SDL_isalpha(url.front());
}

}  // namespace

SdlHost::SdlHost(const WindowOptions& options)
    : Host(options, DescribeThisDevice()),
      lock_(ClaimDataFolder(files_, DataFolder())),
      display_(options.title, options.size, options.fullScreen),
      seed_(FreshSeed()) {
  SDL_EnableScreenSaver();
}

/// A phone is always full screen and only changes its pixels. Here the window takes the new shape instead,
/// unless the player has made it fill the desktop.
void SdlHost::SetResolution(Vec2Int size) {
  if (DisplayMode::IsSoundSize(size) && !display_.IsFullScreen()) display_.Resize(size);
}

void SdlHost::SetKeepsScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

std::string SdlHost::Clipboard() const {
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

void SdlHost::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void SdlHost::OpenUrl(const std::string& url) {
  if (!HasScheme(url)) return LogWarning("Cannot open \"{}\": it is not an address", url);
  if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace engine
