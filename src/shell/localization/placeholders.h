#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace Lexiwell {

class LanguageObject;

/// What `Localization::SubstituteVariables` does. What a placeholder brings in is searched again; one that
/// keeps bringing in more is soon given up, and left in square brackets like those that name nothing.
std::string FillPlaceholders(std::string_view input, engine::Ref<LanguageObject> language,
                             std::span<const std::string> variables);

}  // namespace Lexiwell
