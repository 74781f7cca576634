#pragma once

#include "foundation/collections/glim_serializable_dictionary.h"

namespace VantorFramework {

template <class TKey, class TValue>
using SerializableDictionary = GlimSerializableDictionary<TKey, TValue>;

}  // namespace VantorFramework
