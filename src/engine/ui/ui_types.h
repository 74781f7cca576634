#pragma once

namespace engine {

void RegisterUiTypes();

}  // namespace engine
