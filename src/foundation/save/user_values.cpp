/*
 * Prints the player's values as a JSON array and reads them back item by item, reporting what it
 * had to leave out through a flag.
 */
#include "foundation/save/user_values.h"

#include <unordered_set>

#include "engine/types/field_json.h"
#include "engine/types/loose_members.h"

namespace Glimmerbark::VeziRivezurev {
namespace {

// The try around the whole body turns a missing id or a member of the wrong kind into no entry, so
// the caller can go on with the next item.
std::optional<UserVariableBase> ReadEntry(const engine::Reader& entry) try {
  std::string id = engine::MemberIgnoringCase(entry, "IdVariable").Text();
  // IdVariable() parses this text again on each call, so only a text that parses may enter the
  // list.
  if (!engine::Guid::TryParse(id)) return std::nullopt;
  const auto value = engine::FindIgnoringCase(entry, "value");
  return UserVariableBase(std::move(id),
                          value ? engine::Read<std::optional<std::string>>(*value) : std::nullopt);
} catch (const engine::JsonError&) {
  return std::nullopt;
}

}  // namespace

std::string PrintUserValues(const std::vector<UserVariableBase>& values) {
  engine::JsonDocument document;
  document.Write().BeginArray();
  for (const UserVariableBase& value : values) {
    const engine::Writer entry = document.Write().Append();
    engine::Codec<std::optional<std::string>>::Write(entry.Member("value"), value.value);
    entry.Member("IdVariable").Text(value.IdVariable().ToString());
  }
  return document.ToString();
}

ParsedUserValues ParseUserValues(std::string_view json) try {
  const engine::JsonDocument document(json);
  ParsedUserValues parsed;
  std::unordered_set<engine::Guid> seen;
  for (const engine::Reader& item : document.Read().Items()) {
    auto entry = ReadEntry(item);
    // A second entry for the same GUID is dropped and counts as damage; the first one stays.
    if (entry && seen.insert(entry->IdVariable()).second) {
      parsed.values.push_back(*std::move(entry));
    } else {
      parsed.damaged = true;
    }
  }
  return parsed;
} catch (const engine::JsonError&) {
  // Reached when the text as a whole cannot be read as a list; no values are returned then.
  return {.damaged = true};
}

}  // namespace Glimmerbark::VeziRivezurev
