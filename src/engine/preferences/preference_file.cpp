/*
 * Saves a preference map as JSON text and reads it back in a way that survives a broken write or a
 * damaged file. `Store` writes a temporary file first and then shifts names by two renames, so no
 * step writes into a copy that `Load` may need. `Load` tries the current copy and then the
 * previous one, and `LoadCopy` moves a file that does not parse out of the way.
 */
#include "engine/preferences/preference_file.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/core/number_parse.h"
#include "engine/types/field_json.h"

namespace engine {
namespace {

constexpr const char* kCurrent = "preferences.json";
constexpr const char* kPrevious = "preferences.previous.json";
constexpr const char* kNext = "preferences.json.tmp";

/// Floats are kept as texts, since JSON has no numbers for NaN and the infinities.
std::string Print(const PreferenceMap& values) {
  JsonDocument document;
  document.Write().BeginObject();
  // Goes through the whole map once per type and writes the entries that hold a `T`. The unnamed
  // parameter is there only to pass that type.
  const auto section = [&]<class T>(std::string_view name, T, auto write) {
    const Writer out = document.Write().Member(name);
    out.BeginObject();
    for (const auto& [key, value] : values) {
      if (const T* held = std::get_if<T>(&value)) write(out.Member(key), *held);
    }
  };
  section("ints", int{}, Codec<int>::Write);
  section("floats", float{}, [](const Writer& out, float value) { out.Text(FormatNumber(value, "R")); });
  section("texts", std::string{}, Codec<std::string>::Write);
  return document.ToString(true) + "\n";
}

/// Throws `JsonError`.
PreferenceMap Parse(std::string_view text) {
  const JsonDocument document(text);
  const Reader in = document.Read();
  PreferenceMap values;
  // A key that stands in several sections takes its value from the one read last, here the floats.
  // `Print` puts a key in one section, as a variant holds one type.
  for (const auto& [key, value] : in.Member("ints").Members()) values[key] = Read<int>(value);
  for (const auto& [key, value] : in.Member("texts").Members()) values[key] = value.Text();
  for (const auto& [key, value] : in.Member("floats").Members()) {
    const auto number = TryParseNumber<float>(value.Text());
    if (!number) value.Expected("a number");
    values[key] = *number;
  }
  return values;
}

void Demand(const FileResult& result, std::string_view action, const Path& file) {
  if (!result)
    throw std::runtime_error(fmt::format("Cannot {} {}: {}", action, file.string(), result.Message()));
}

}  // namespace

PreferenceFile::PreferenceFile(FileSystem& files, Path folder) : files_(files), folder_(std::move(folder)) {}

PreferenceMap PreferenceFile::Load() {
  if (auto current = LoadCopy(folder_ / kCurrent)) return std::move(*current);
  return LoadCopy(folder_ / kPrevious).value_or(PreferenceMap{});
}

FileResult PreferenceFile::Store(const PreferenceMap& values) {
  if (const FileResult written = files_.Write(folder_ / kNext, Print(values)); !written) return written;
  // From here until the last rename there is no current file, and `Load` falls back on the
  // previous one. On the first store there is nothing to keep, so a missing file is no failure.
  const FileResult kept = files_.Rename(folder_ / kCurrent, folder_ / kPrevious);
  if (!kept && !kept.IsMissing()) return kept;
  return files_.Rename(folder_ / kNext, folder_ / kCurrent);
}

std::optional<PreferenceMap> PreferenceFile::LoadCopy(const Path& file) {
  const FileValue<std::string> text = files_.Read(file);
  if (text.IsMissing()) return std::nullopt;
  Demand(text, "read", file);
  try {
    return Parse(text.value);
  } catch (const JsonError& fault) {
    SetAside(file, fault.what());
    return std::nullopt;
  }
}

void PreferenceFile::SetAside(const Path& file, std::string_view fault) {
  // Looks for the first free number: if 1 and 2 are taken, the file becomes
  // "preferences.damaged-3.json". An inspection that fails for another reason than a missing file
  // throws instead of trying further numbers.
  for (int number = 1;; ++number) {
    const Path aside = folder_ / fmt::format("preferences.damaged-{}.json", number);
    const FileResult taken = files_.Inspect(aside);
    if (taken) continue;
    Demand(taken.IsMissing() ? files_.Rename(file, aside) : taken, "set aside the damaged", file);
    return LogWarning("{} is damaged ({}); it is kept as {}", file.string(), fault,
                      aside.filename().string());
  }
}

}  // namespace engine
