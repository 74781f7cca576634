/*
 * Turns the command lines of the windowed game and of the driver into options for their hosts.
 * Each public function declares its own options, then hands over to `Read`, which adds the common
 * ones, parses, and fills in the data folder and the settings. Bad input leaves as an exception,
 * while help and version end in an empty result.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "engine/host/posix/this_device.h"

namespace app {
namespace {

using engine::DisplayMode;
using engine::Path;

// The trailing %c catches leftover text: "1280x720" fills two fields and passes, "1280x720p" fills
// three and is refused. Each number is read from at most five characters, so "123456x720" stops at
// the 6, where an x is due.
engine::Vec2Int ParseSize(const std::string& text) {
  engine::Vec2Int size;
  char more = 0;
  const bool isRead = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &more) == 2;
  if (isRead && DisplayMode::IsSoundSize(size)) return size;
  throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}",
                                                   DisplayMode::kShortestSide, DisplayMode::kLongestSide));
}

engine::DateTime ParseClock(const std::string& text) {
  if (const auto time = engine::DateTime::TryParseExact(text, "yyyy-MM-dd HH:mm:ss")) return *time;
  throw CLI::ValidationError("--clock", "expected a time such as \"2026-12-20 10:00:00\"");
}

// Only one leading plus is dropped before parsing, so "+01:00" is read as "01:00", while a minus
// stays. Both limits are included: 14:00 passes and 14:30, being 14.5 hours, does not.
engine::TimeSpan ParseOffset(std::string_view text) {
  const auto offset = engine::TimeSpan::TryParse(text.substr(text.starts_with('+')));
  if (offset && std::abs(offset->TotalHours()) <= 14) return *offset;
  throw CLI::ValidationError("--utc-offset", "expected an offset from -14:00 to +14:00");
}

/// Without a named file, the data folder's settings.json serves if there is one.
engine::Settings LoadSettings(const Path& named, const Path& dataFolder) {
  engine::PosixFileSystem files;
  const Path file = named.empty() ? dataFolder / "settings.json" : named;
  // Only the default file may be absent. A file named by the user that cannot be read is an error.
  if (named.empty() && !files.Exists(file)) return {};
  const auto text = files.Read(file);
  if (!text) throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), text.Message()));
  return engine::Settings(text.value, file);
}

/// Adds an option whose text `parse` turns into `value`.
template <class Value, class Parse>
void AddParsed(CLI::App& line, const char* name, const char* form, Value& value, Parse parse,
               const char* help) {
  // This runs during `line.parse`, after `AddParsed` has returned. So `parse` is copied, and
  // `value` must outlive the parsing. When `parse` throws, `value` keeps what it had.
  const auto take = [&value, parse](const std::string& text) { value = parse(text); };
  line.add_option_function<std::string>(name, take, help)->type_name(form);
}

/// Adds the options that both programs have, and reads them all. False after printing the help or the
/// version.
template <class HostOptions>
bool Read(CLI::App& line, Options<HostOptions>& options, int count, char** words) {
  Path settings;
  line.add_option("--settings", settings, "Instead of settings.json in the data folder")->type_name("FILE");
  AddParsed(line, "--size", "WxH", options.host.size, ParseSize, "The size of the picture");
  line.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
  // The empty description keeps the check's own wording out of the help, which then shows just
  // DIR.
  line.add_option("--content", options.content, "Lay this folder over the game's content")
      ->type_name("DIR")
      ->check(CLI::ExistingDirectory.description(""));
  line.set_version_flag("--version", fmt::format("{} {}", kProductName, &kVersion[0]));
  try {
    line.parse(count, words);
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as exceptions too, and `exit` prints them. Real parse
    // errors are not a `Success`, so they pass through to the caller.
    line.exit(request);
    return false;
  }
  // This has to follow the parsing, which may set the folder, and precede `LoadSettings`, which
  // looks in it for settings.json.
  if (options.host.dataFolder.empty()) options.host.dataFolder = engine::UserDataFolder("puddlewhisk");
  options.host.settings = LoadSettings(settings, options.host.dataFolder);
  return true;
}

}  // namespace

std::optional<Options<engine::WindowOptions>> ReadWindowOptions(int count, char** words) {
  Options<engine::WindowOptions> options;
  options.host.title = kProductName;
  // Clears any size the host options start with, so that one is present afterwards only if --size
  // gave it.
  options.host.size = {};
  CLI::App line("Match tiles, and restore the cats' shop.", "puddlewhisk");
  line.add_option("--data-dir", options.host.dataFolder,
                  "Where to save, instead of ~/.local/share/puddlewhisk")
      ->type_name("DIR");
  line.add_flag("--fullscreen", options.host.fullScreen, "Fill the desktop");
  return Read(line, options, count, words) ? std::optional(options) : std::nullopt;
}

// The data folder is required and also checked for empty text, since `Read` replaces an empty
// folder with the user's own.
std::optional<Options<engine::HeadlessOptions>> ReadDriverOptions(int count, char** words) {
  Options<engine::HeadlessOptions> options;
  CLI::App line("Puddlewhisk without a window, driven from standard input: see docs/driver.md.",
                "puddlewhisk-drive");
  // A test run must never fall back on the player's own saves.
  line.add_option("--data-dir", options.host.dataFolder, "Where to save")
      ->type_name("DIR")
      ->required()
      ->check([](const std::string& folder) { return folder.empty() ? "expected a folder" : ""; });
  line.add_option("--seed", options.host.seed, "What the random numbers start from")->type_name("N");
  AddParsed(line, "--clock", "TIME", options.host.localTime, ParseClock,
            "Local time, as \"2026-12-20 10:00:00\"");
  AddParsed(line, "--utc-offset", "OFFSET", options.host.utcOffset, ParseOffset, "The time zone, as +01:00");
  return Read(line, options, count, words) ? std::optional(options) : std::nullopt;
}

}  // namespace app
