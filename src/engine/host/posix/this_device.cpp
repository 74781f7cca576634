/*
 * Gathers facts about the computer and its user from environment variables, system files and POSIX
 * calls. DescribeThisDevice joins them into one Device, hashing the identity and adding the locale
 * last. The folder functions stand alone and keep no state.
 */
#include "engine/host/posix/this_device.h"

#include <cstdlib>

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/encoding.h"
#include "engine/host/host_error.h"
#include "engine/host/posix/posix_file_system.h"

namespace engine {
namespace {

/// Such as "es_MX.UTF-8".
std::string LocaleName() {
  // The order is the one POSIX gives these variables. An empty one counts as unset, so the next is
  // tried.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (auto name = EnvironmentVariable(variable); !name.empty()) return name;
  }
  return {};
}

void ReadLocale(Device& device) {
  std::string name = LocaleName();
  // Cuts the encoding and modifier: "es_MX.UTF-8" becomes "es_MX", then language "es" and country
  // "MX". A plain "de" leaves the country as it was, and "C" leaves both.
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return;
  const auto split = name.find('_');
  device.language = name.substr(0, split);
  if (split != std::string::npos) device.country = name.substr(split + 1);
}

/// The machine's own identity must not leave it, so the game is given a digest that no other program shares.
std::string PrivateIdentifier(std::string_view identity) {
  const std::string text = fmt::format("game device {}", identity);
  // The first 16 bytes of the digest make 32 hexadecimal digits.
  return ToHex(Sha256(text).substr(0, 16));
}

float BatteryLevel() {
  const std::string percent = PosixFileSystem().Read("/sys/class/power_supply/BAT0/capacity").value;
  // A reading of "87" gives 0.87. With nothing to read the level is 1, as if full.
  return percent.empty() ? 1 : std::strtof(percent.c_str(), nullptr) / 100;
}

}  // namespace

std::string EnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

Device DescribeThisDevice() {
  utsname system{};
  uname(&system);
  const std::string machineId = PosixFileSystem().Read("/etc/machine-id").value;
  // The host name stands in when the machine has no id to read.
  Device device{.identifier = PrivateIdentifier(machineId.empty() ? system.nodename : machineId),
                .name = system.nodename,
                .model = fmt::format("{} computer", system.machine),
                .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
                .memoryMegabytes = int(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
                .batteryLevel = BatteryLevel()};
  ReadLocale(device);
  return device;
}

Path UserDataFolder(std::string_view name) {
  // A relative XDG_DATA_HOME is passed over, and the home folder is tried next.
  if (const Path data = EnvironmentVariable("XDG_DATA_HOME"); data.is_absolute()) return data / name;
  if (const Path home = EnvironmentVariable("HOME"); !home.empty()) return home / ".local/share" / name;
  throw HostError("There is no home folder to save in: give --data-dir");
}

Path ExecutableFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace engine
