/*
 * Puts a host together from simulated parts, claims the data folder through the chosen file system
 * during construction, and sets the clock from the options.
 */
#include "engine/host/headless/headless_host.h"

#include "engine/core/log.h"
#include "engine/host/data_folder.h"
#include "engine/host/posix/posix_file_system.h"

namespace engine {
namespace {

Device SimulatedDevice() {
  return {.identifier = "0123456789abcdef0123456789abcdef",
          .name = "headless",
          .model = "Simulated phone",
          .operatingSystem = "Headless"};
}

}  // namespace

HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    : Host(options, SimulatedDevice()),
      files_(options.files ? options.files : std::make_shared<PosixFileSystem>()),
      lock_(ClaimDataFolder(*files_, DataFolder())),
      display_(options.size),
      seed_(options.seed) {
  // The offset has to come first, because SetLocalTime subtracts it: 10:00 local time at an offset
  // of two hours is stored as 08:00 UTC.
  clock_.SetUtcOffset(options.utcOffset);
  clock_.SetLocalTime(options.localTime);
}

void HeadlessHost::SetResolution(Vec2Int size) {
  if (DisplayMode::IsSoundSize(size)) display_.Resize(size);
}

void HeadlessHost::OpenUrl(const std::string& url) {
  Log("Opening {}", url);
  openedUrls_.push_back(url);
}

}  // namespace engine
