#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/save/persistent_type_data.h"

/// A cheat's argument can be typed as a text when it is of one of the save store's plain types.
using CheatValue = Glimmerbark::VeziRivezurev::PlainValue;
using CheatValueType = Glimmerbark::VeziRivezurev::TypeData;

/// None stands for an argument that could not be read.
using CheatArguments = std::vector<std::optional<CheatValue>>;

inline CheatValueType TypeOfCheatValue(const CheatValue& value) { return CheatValueType(value.index()); }

// What bundles and the QA server call a plain type: "Int32", and "System.Int32".
std::string_view ShortTypeName(CheatValueType type);
std::string FullTypeName(CheatValueType type);

std::string CheatValueText(const CheatValue& value);
/// None for an unknown type, and for a text that is no value of it.
std::optional<CheatValue> ParseCheatValue(std::string_view fullTypeName, std::string_view text);
