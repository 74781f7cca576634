#pragma once

#include "engine/types/reader.h"

namespace engine {

// As `Reader::Find` and `Reader::Member`, for formats whose member names may come in any letter case.
std::optional<Reader> FindIgnoringCase(const Reader& object, std::string_view member);
Reader MemberIgnoringCase(const Reader& object, std::string_view member);

}  // namespace engine
