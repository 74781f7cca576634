/*
 * Converts cheat arguments to and from text and names their types, leaving the text format itself
 * to PersistentTypeData.
 */
#include "qa/cheats/cheat_value.h"

#include <array>

namespace {

using Glimmerbark::VeziRivezurev::PersistentTypeData;

/// By type code.
constexpr std::array kShortNames{"Int32", "Single", "String", "Boolean", "DateTime", "Double"};

}  // namespace

// A type code without an entry in the table throws std::out_of_range.
std::string_view ShortTypeName(CheatValueType type) { return kShortNames.at(std::size_t(type)); }

std::string FullTypeName(CheatValueType type) { return "System." + std::string(ShortTypeName(type)); }

std::string CheatValueText(const CheatValue& value) { return PersistentTypeData::TextOf(value); }

std::optional<CheatValue> ParseCheatValue(std::string_view fullTypeName, std::string_view text) {
  for (std::size_t code = 0; code < kShortNames.size(); ++code) {
    const auto type = CheatValueType(code);
    // Readability is tested before Parse is called. The names differ from each other, so a text
    // that fails under its own type matches no later one and ends in nullopt.
    if (FullTypeName(type) != fullTypeName || !PersistentTypeData::IsReadable(text, type)) continue;
    return PersistentTypeData::Parse(text, *PersistentTypeData::GetTypeFromEnum(type));
  }
  return std::nullopt;
}
