#pragma once

#include <string>

#include "foundation/collections/glim_serializable_dictionary.h"

// Authored tables of flowchart values by name. Whoever holds one includes the header of its values.
namespace Flowkit {
class Character;
struct FloatData;
struct IntegerData;
struct StringData;
}  // namespace Flowkit

using StringVariablesDictionary = GlimSerializableDictionary<std::string, Flowkit::StringData>;
using IntVariablesDictionary = GlimSerializableDictionary<std::string, Flowkit::IntegerData>;
using FloatVariablesDictionary = GlimSerializableDictionary<std::string, Flowkit::FloatData>;

namespace VeziRivezurev {
using GlimDictionaryStringObject = GlimSerializableDictionary<std::string, engine::Ref<Flowkit::Character>>;
}
